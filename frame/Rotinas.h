#pragma once
// The frame's routines on values: a field or parameter value as a number,
// the value of a condition or in place of a null.
//
// The routines on texts, dates, rounding and typed numbers read back, check
// digits and encodings have headers of their own (RotinasTexto.h,
// RotinasDatas.h, RotinasNumeros.h, RotinasDigitos.h, RotinasCodificacao.h);
// TelaIndisponivel.h answers the screens this version does not carry. None
// of them touches the database or a form.
#include "platform/core/Variant.h"

namespace vorta {

// A field or parameter value as a number (a date as its day number); 0 when
// it is null or not a number.
double ValorOuZero(const Variant& Valor);

Variant IIf(const Variant& Condicao, const Variant& Verdadeiro, const Variant& Falso);
Variant Nvl(const Variant& Valor, const Variant& Substituto);

}  // namespace vorta
