#include "frame/RotinasTextoNumero.h"

#include <cmath>
#include <string>

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

bool SoDigitos(const std::string& t, size_t de, size_t ate) {
  for (size_t i = de; i < ate; ++i)
    if (t[i] < '0' || t[i] > '9') return false;
  return true;
}

// Whether every point of the text is a thousands mark: one to three digits
// (not a lone zero's group) and then groups of exactly three, all before the
// decimal comma. The keypad's point typed as the decimal ("12.50", "0.500",
// "1295.40") is no such mark, and reading it as one would multiply the amount.
bool PontosSaoMilhares(const std::string& t) {
  const size_t virgula = t.find(',');
  if (virgula != std::string::npos && t.find('.', virgula) != std::string::npos) return false;
  const size_t fimInteira = virgula == std::string::npos ? t.size() : virgula;
  size_t ponto = t.find('.');
  if (ponto == std::string::npos || ponto > fimInteira) return true;
  const size_t inicio = (t[0] == '-' || t[0] == '+') ? 1 : 0;
  const size_t primeiro = ponto - inicio;
  if (primeiro < 1 || primeiro > 3 || t[inicio] == '0' || !SoDigitos(t, inicio, ponto))
    return false;
  while (ponto != std::string::npos && ponto < fimInteira) {
    size_t proximo = t.find('.', ponto + 1);
    if (proximo > fimInteira) proximo = std::string::npos;
    const size_t fimGrupo = proximo == std::string::npos ? fimInteira : proximo;
    if (fimGrupo - ponto - 1 != 3 || !SoDigitos(t, ponto + 1, fimGrupo)) return false;
    ponto = proximo;
  }
  return true;
}

}  // namespace

double TextoParaValor(const std::string& Texto, double Padrao) {
  if (DefaultFormatSettings().DecimalSeparator != ',') return Padrao;
  const std::string texto = Trim(Texto);
  if (!PontosSaoMilhares(texto)) return Padrao;
  std::string t;
  for (char c : texto)
    if (c != '.') t += c;
  return StrToFloatDef(t, Padrao);
}

double TextoParaNumero(const std::string& Texto) {
  const std::string texto = Trim(Texto);
  const char decimal = DefaultFormatSettings().DecimalSeparator;
  std::string t;
  for (char c : texto)
    if (c != '.') t += c == ',' ? decimal : c;
  double valor = 0;
  if (!PontosSaoMilhares(texto) || !TryStrToFloat(t, valor))
    throw EConvertError("'" + texto + "' não é um número válido");
  return valor;
}

double ValorDigitado(const std::string& Texto, double Padrao) {
  const std::string texto = Trim(Texto);
  if (texto.empty()) return Padrao;
  if (DefaultFormatSettings().DecimalSeparator == ',') return TextoParaNumero(texto);
  const double valor = ValorMostrado(texto, std::nan(""));
  // The conversion's own refusal, in its own words.
  return std::isnan(valor) ? StrToFloat(texto) : valor;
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
