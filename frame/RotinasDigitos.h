#pragma once
// Check digits: modulus 10 and 11, boleto bar codes and digitable lines,
// the account digit of bank 237. Positions and lengths count UTF-16 code
// units, as the strings of the original did.
#include <string>

namespace vorta {

// Modulo11, ValidaCodigoBarras, ValidaLinhaDigitavel and DigitoContaBradesco
// raise EConvertError on a character that is not a digit.

// Weights 2, 3 .. PesoMaximo, back to 2, from the rightmost digit. With
// RestoBruto the answer is sum mod 11; otherwise 0 for remainders 0 and 1,
// else 11 - remainder. PesoMaximo 9 gives the NF-e access-key digit.
std::string Modulo11(const std::string& Numero, int PesoMaximo, bool RestoBruto);
// Modulus 10 (weights 2,1 from the right, digit sums of the products) or 11
// (weights 2..9); characters that are not digits are skipped. Any other
// modulus gives 0.
int CalculaDigitoVerificador(const std::string& Numero, int Modulo);
// The 44-position bar code of a boleto: the digit at position 5 against the
// other 43. Texts shorter than 5 or longer than 44 are not valid; missing
// positions count as 0.
bool ValidaCodigoBarras(const std::string& CodigoBarras);
// The three field digits (positions 10, 21 and 32) of the 47-position
// digitable line; the general digit is not examined. Texts shorter than 32 or
// longer than 47 are not valid; missing positions count as 0.
bool ValidaLinhaDigitavel(const std::string& Linha);
// Bills and taxes paid by bar code (the collection layout): 44 positions,
// the general digit at position 4, checked modulus 10 when position 3 is
// "6" or "7" and modulus 11 otherwise (a position 3 that is no digit counts
// as 0, so 11), over positions 1-3 and 5-44 as CalculaDigitoVerificador
// weighs them. The line has 48 positions: four blocks of the bar code's 11
// positions, each followed by its own digit of the same modulus.
int ModuloArrecadacao(const std::string& Codigo);
// Texts longer than 44 are not valid; a shorter one stands or falls by its
// digit.
bool ValidaCodigoBarrasArrecadacao(const std::string& CodigoBarras);
// The four 12-position blocks of the bar code's line, joined (48 positions).
std::string LinhaDigitavelArrecadacao(const std::string& CodigoBarras);
// Whether a 48-position line's four block digits match (its modulus taken
// from its third position); any other length is not valid.
bool ValidaLinhaDigitavelArrecadacao(const std::string& Linha);
// The 44-position bar code of a 48-position line: the blocks without their
// digits. Nothing is checked.
std::string CodigoBarrasDaLinhaArrecadacao(const std::string& Linha);
// The 44-position bar code of a boleto's 47-position digitable line: bank and
// currency, the general digit, factor and value, then the free field without
// the field digits. Nothing is checked.
std::string CodigoBarrasDaLinhaDigitavel(const std::string& Linha);
// Whether the check digits of a CPF (11 digits) or a CNPJ (14 digits) are
// right; punctuation is skipped, any other count of digits is not valid, nor
// is a number of one repeated digit.
bool ValidaDigitosCPF(const std::string& CPF);
bool ValidaDigitosCNPJ(const std::string& CNPJ);
// Branch or account digit of bank 237: up to 7 digits, left-padded with
// zeros, weights 2,7,6,5,4,3,2. More than 7 digits raise EConvertError
// rather than give a digit of some other number.
std::string DigitoContaBradesco(const std::string& Numero);

}  // namespace vorta
