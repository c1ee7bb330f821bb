#pragma once
// The numbers a clerk typed or a screen shows, read back from their text.
// Apart from Rotinas.h: few units read a number from a text, and they should
// not recompile with every unit that reads a field's value.
#include <string>

namespace vorta {

// With "," as the decimal separator, drops every "." (thousands marks) and
// converts; any failure, or another decimal separator, gives Padrao.
double TextoParaValor(const std::string& Texto, double Padrao);
// A number as the screen shows it under the workstation's settings: their
// thousands separator dropped, their decimal separator read; Padrao when the
// text is no number.
double ValorMostrado(const std::string& Texto, double Padrao);

}  // namespace vorta
