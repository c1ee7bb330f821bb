#include "database/packages/NFSePackages.h"

#include <cmath>
#include <string>

#include "database/packages/PackageHelpers.h"

namespace vorta {

namespace {

// 1 to 999 in words.
std::string Centena(int n) {
  static const char* unidades[] = {"",       "um",        "dois",      "três",    "quatro",
                                   "cinco",  "seis",      "sete",      "oito",    "nove",
                                   "dez",    "onze",      "doze",      "treze",   "quatorze",
                                   "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
  static const char* dezenas[] = {"",          "",         "vinte",   "trinta",  "quarenta",
                                  "cinquenta", "sessenta", "setenta", "oitenta", "noventa"};
  static const char* centenas[] = {
      "",           "cento",      "duzentos",   "trezentos",  "quatrocentos",
      "quinhentos", "seiscentos", "setecentos", "oitocentos", "novecentos"};
  if (n == 100) return "cem";
  std::string r;
  auto junta = [&r](const std::string& parte) {
    if (parte.empty()) return;
    r += (r.empty() ? "" : " e ") + parte;
  };
  junta(centenas[n / 100]);
  const int resto = n % 100;
  if (resto < 20) {
    junta(unidades[resto]);
  } else {
    junta(dezenas[resto / 10]);
    junta(unidades[resto % 10]);
  }
  return r;
}

std::string Inteiro(long long n) {
  const long long milhoes = n / 1000000, milhares = (n / 1000) % 1000, resto = n % 1000;
  std::string r;
  auto junta = [&r](const std::string& parte, bool comE) {
    if (parte.empty()) return;
    r += (r.empty() ? "" : (comE ? " e " : " ")) + parte;
  };
  if (milhoes > 0)
    junta(Centena(static_cast<int>(milhoes)) + (milhoes == 1 ? " milhão" : " milhões"), false);
  if (milhares > 0)
    junta(milhares == 1 ? std::string("mil") : Centena(static_cast<int>(milhares)) + " mil", false);
  // "mil e quinhentos", but "mil cento e dez".
  if (resto > 0) junta(Centena(static_cast<int>(resto)), resto < 100 || resto % 100 == 0);
  return r;
}

Variant Extenso(Connection&, Args& args) {
  CheckArity(args, 1, 1, "EXTENSO");
  if (args[0].Value.IsNull()) return Variant();
  const long long centavosTotal = std::llround(std::fabs(args[0].Value.AsFloat()) * 100);
  const long long reais = centavosTotal / 100, centavos = centavosTotal % 100;
  std::string r;
  if (reais > 0)
    r = Inteiro(reais) + (reais == 1 ? " real" : (reais % 1000000 == 0 ? " de reais" : " reais"));
  if (centavos > 0)
    r += (r.empty() ? "" : " e ") + Inteiro(centavos) + (centavos == 1 ? " centavo" : " centavos");
  return Variant(r.empty() ? std::string("zero reais") : r);
}

}  // namespace

void RegisterNFSePackages(PackageRegistry& registry) {
  RegisterStandIns(registry, {Function("VORTA.EXTENSO", ftString, Extenso)});
}

}  // namespace vorta
