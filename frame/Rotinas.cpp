#include "frame/Rotinas.h"

namespace vorta {

// A date is its day number, as the screens compare and subtract dates read
// through here.
double ValorOuZero(const Variant& Valor) {
  return Valor.IsNumeric() || Valor.Type() == VarType::DateTime ? Valor.AsFloat() : 0;
}

Variant IIf(const Variant& Condicao, const Variant& Verdadeiro, const Variant& Falso) {
  return Condicao.AsBool() ? Verdadeiro : Falso;
}

Variant Nvl(const Variant& Valor, const Variant& Substituto) {
  return Valor.IsNull() ? Substituto : Valor;
}

}  // namespace vorta
