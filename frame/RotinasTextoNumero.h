#pragma once
// The numbers a clerk typed or a screen shows, read back from their text.
// Apart from Rotinas.h: few units read a number from a text, and they should
// not recompile with every unit that reads a field's value.
#include <string>

namespace vorta {

// With "," as the decimal separator, drops the thousands marks ("1.295,40",
// "1.295") and converts. A point that is no thousands mark ("12.50",
// "1.2.3", "1,5.0"), any other failure, or another decimal separator, gives
// Padrao: such a text is no number, as "abc" is.
double TextoParaValor(const std::string& Texto, double Padrao);
// A number written with "," as the decimal and "." as the thousands marks
// ("1.295,40", "1295,40", "1.295"), whatever the workstation's settings, as
// the files of the plant's stations write them. A text that is no such
// number (blank, "12.50", "1.2.3", "abc") raises the run-time's conversion
// error ("'12.50' não é um número válido").
double TextoParaNumero(const std::string& Texto);
// A number the clerk typed into a box: a blank box gives Padrao; otherwise
// the number as TextoParaNumero reads it (in the workstation's settings when
// they take another decimal separator). A text that is no number raises the
// conversion error, so that it is refused instead of taken as Padrao.
double ValorDigitado(const std::string& Texto, double Padrao);
// A number as the screen shows it under the workstation's settings: their
// thousands separator dropped, their decimal separator read; Padrao when the
// text is no number.
double ValorMostrado(const std::string& Texto, double Padrao);

}  // namespace vorta
