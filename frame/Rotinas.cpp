#include "frame/Rotinas.h"

#include <string>

#include "platform/core/Format.h"

namespace vorta {

double ValorOuZero(const Variant& Valor) { return Valor.IsNumeric() ? Valor.AsFloat() : 0; }

double TextoParaValor(const std::string& Texto, double Padrao) {
  if (DefaultFormatSettings().DecimalSeparator != ',') return Padrao;
  std::string t;
  for (char c : Texto)
    if (c != '.') t += c;
  return StrToFloatDef(t, Padrao);
}

double ValorMostrado(const std::string& Texto, double Padrao) {
  const char milhar = DefaultFormatSettings().ThousandSeparator;
  std::string t;
  for (char c : Texto)
    if (c != milhar) t += c;
  double valor;
  return TryStrToFloat(t, valor) ? valor : Padrao;
}

Variant IIf(const Variant& Condicao, const Variant& Verdadeiro, const Variant& Falso) {
  return Condicao.AsBool() ? Verdadeiro : Falso;
}

Variant Nvl(const Variant& Valor, const Variant& Substituto) {
  return Valor.IsNull() ? Substituto : Valor;
}

}  // namespace vorta
