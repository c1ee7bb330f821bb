#pragma once
// The frame's routines on values: a field or parameter value as a number,
// a typed number read back, the value of a condition or in place of a null.
//
// The routines on texts, dates, rounding, check digits and encodings have
// headers of their own (RotinasTexto.h, RotinasDatas.h, RotinasNumeros.h,
// RotinasDigitos.h, RotinasCodificacao.h); TelaIndisponivel.h answers the
// screens this version does not carry. None of them touches the database or
// a form.
#include <string>

#include "platform/core/Variant.h"

namespace vorta {

// With "," as the decimal separator, drops every "." (thousands marks) and
// converts; any failure, or another decimal separator, gives Padrao.
double TextoParaValor(const std::string& Texto, double Padrao);
// A number as the screen shows it under the workstation's settings: their
// thousands separator dropped, their decimal separator read; Padrao when the
// text is no number.
double ValorMostrado(const std::string& Texto, double Padrao);
// A field or parameter value as a number; 0 when it is null or not a number.
double ValorOuZero(const Variant& Valor);

Variant IIf(const Variant& Condicao, const Variant& Verdadeiro, const Variant& Falso);
Variant Nvl(const Variant& Valor, const Variant& Substituto);

}  // namespace vorta
