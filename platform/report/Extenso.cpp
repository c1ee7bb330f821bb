/*
 * Writes an amount of money in Portuguese words. GetExtenso rounds the value to whole centavos and
 * splits it into reais and centavos; Inteiro cuts the reais into groups of three digits, and Grupo
 * words each group and the centavos. Everything after the rounding is integer arithmetic, and the
 * currency words come from the component's own fields.
 */
#include "platform/report/Extenso.h"

#include <cctype>
#include <cmath>
#include <cstdint>

#include "platform/core/Exceptions.h"

namespace vorta {

namespace {

// The index is the number itself; the empty entry 0 is not reached, because Grupo skips zero
// digits.
const char* const kUnidades[] = {"",       "um",        "dois",      "três",    "quatro",
                                 "cinco",  "seis",      "sete",      "oito",    "nove",
                                 "dez",    "onze",      "doze",      "treze",   "quatorze",
                                 "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
// Entries 0 and 1 stay empty since remainders below 20 are worded from kUnidades.
const char* const kDezenas[] = {"",          "",         "vinte",   "trinta",  "quarenta",
                                "cinquenta", "sessenta", "setenta", "oitenta", "noventa"};
const char* const kCentenas[] = {
    "",           "cento",      "duzentos",   "trezentos",  "quatrocentos",
    "quinhentos", "seiscentos", "setecentos", "oitocentos", "novecentos"};

// 1..999, joined with "e".
std::string Grupo(int n) {
  // Only the exact hundred is "cem"; 123 goes on to "cento e vinte e três".
  if (n == 100) return "cem";
  std::string texto;
  auto junta = [&](const std::string& parte) {
    if (!texto.empty()) texto += " e ";
    texto += parte;
  };
  if (n >= 100) junta(kCentenas[n / 100]);
  int resto = n % 100;
  if (resto >= 20) {
    junta(kDezenas[resto / 10]);
    if (resto % 10) junta(kUnidades[resto % 10]);
  } else if (resto > 0) {
    junta(kUnidades[resto]);
  }
  return texto;
}

// Whole number in words, groups of thousands from the highest: a lower group
// follows with "e" when it is below a hundred or whole hundreds, else with a
// comma ("mil e quinhentos", "mil, duzentos e trinta").
std::string Inteiro(int64_t n) {
  struct Escala {
    int64_t fator;
    const char* singular;
    const char* plural;
  };
  static const Escala kEscalas[] = {{1000000000LL, "bilhão", "bilhões"},
                                    {1000000LL, "milhão", "milhões"},
                                    {1000LL, "mil", "mil"},
                                    {1LL, "", ""}};
  std::string texto;
  for (const Escala& e : kEscalas) {
    // Picks the three digits of this scale: 1234 gives 1 for the thousands and 234 for the units.
    int grupo = static_cast<int>(n / e.fator % 1000);
    if (grupo == 0) continue;
    std::string parte;
    // "hum mil" is used only where it opens the text; 1 001 000 reads "um milhão e mil".
    if (e.fator == 1000 && grupo == 1) {
      parte = texto.empty() ? "hum mil" : "mil";
    } else {
      parte = Grupo(grupo);
      if (e.fator > 1) parte += std::string(" ") + (grupo == 1 ? e.singular : e.plural);
    }
    if (!texto.empty()) texto += (grupo < 100 || grupo % 100 == 0) ? " e " : ", ";
    texto += parte;
  }
  return texto;
}

}  // namespace

std::string TExtenso::GetExtenso(double value) const {
  // Rounding matters because 0.29 * 100 falls just under 29 in a double and a plain cast would
  // lose a centavo.
  double centavosTotais = std::llround(std::fabs(value) * 100.0);
  // 1e14 centavos are 1e12 reais, the first amount with a digit above the billions group, which
  // Inteiro would drop.
  if (centavosTotais >= 1e14) throw EConvertError("Valor muito grande para escrever por extenso");
  auto total = static_cast<int64_t>(centavosTotais);
  int64_t reais = total / 100;
  int centavos = static_cast<int>(total % 100);

  std::string texto;
  if (reais > 0) {
    texto = Inteiro(reais);
    // Whole millions and billions take "de": "um milhão de reais".
    if (reais % 1000000 == 0) texto += " de";
    texto += " " + (reais == 1 ? Real : Reais);
  }
  if (centavos > 0) {
    // With no whole reais the centavos stand alone: 0.05 gives "Cinco centavos".
    if (!texto.empty()) texto += " e ";
    texto += Grupo(centavos) + " " + (centavos == 1 ? Centavo : Centavos);
  }
  // Also reached by amounts that round to nothing, such as 0.004. It leaves the text non-empty for
  // the line below.
  if (texto.empty()) texto = "zero " + Reais;
  texto[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(texto[0])));
  return texto;
}

}  // namespace vorta
