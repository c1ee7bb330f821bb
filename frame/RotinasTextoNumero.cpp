#include "frame/RotinasTextoNumero.h"

#include <string>

#include "platform/core/Format.h"

namespace vorta {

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

}  // namespace vorta
