#include "frame/Rotinas.h"

namespace vorta {

double ValorOuZero(const Variant& Valor) { return Valor.IsNumeric() ? Valor.AsFloat() : 0; }

Variant IIf(const Variant& Condicao, const Variant& Verdadeiro, const Variant& Falso) {
  return Condicao.AsBool() ? Verdadeiro : Falso;
}

Variant Nvl(const Variant& Valor, const Variant& Substituto) {
  return Valor.IsNull() ? Substituto : Valor;
}

}  // namespace vorta
