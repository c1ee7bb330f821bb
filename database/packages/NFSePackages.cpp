/*
 * Writes amounts in words in Spanish, English or the national currency, for SQL that calls the
 * registered functions. The Spanish and English functions share ExtensoNaMoeda, which rounds the
 * amount to cents, has a language's function spell the whole part, then adds the currency's
 * description and the cents as a fraction. Those spelling functions split the number into groups
 * below one thousand and join the groups' words. The version in reais leaves the whole text to
 * TExtenso.
 */
#include "database/packages/NFSePackages.h"

#include <cmath>
#include <string>
#include <utility>

#include "database/packages/PackageHelpers.h"
#include "platform/report/Extenso.h"

namespace vorta {

namespace {

const char* const kSqlMoedaDoIndice = R"sql(
SELECT DESCRICAO FROM VORTA_FIN.INDICE WHERE CODIGO_INDICE = :INDICE
)sql";

// Spanish words of 0..999 999; `apocope` shortens a final "uno" as a noun
// follows it ("veintiún mil", "un guaraní").
std::string Espanhol999(int n) {
  // Spanish has one word for each number up to 29, so the table runs that far and the index is the
  // number itself.
  static const char* const kAte29[] = {
      "cero",         "uno",         "dos",        "tres",        "cuatro",     "cinco",
      "seis",         "siete",       "ocho",       "nueve",       "diez",       "once",
      "doce",         "trece",       "catorce",    "quince",      "dieciséis",  "diecisiete",
      "dieciocho",    "diecinueve",  "veinte",     "veintiuno",   "veintidós",  "veintitrés",
      "veinticuatro", "veinticinco", "veintiséis", "veintisiete", "veintiocho", "veintinueve"};
  static const char* const kDezenas[] = {"",          "",        "",        "treinta", "cuarenta",
                                         "cincuenta", "sesenta", "setenta", "ochenta", "noventa"};
  static const char* const kCentenas[] = {
      "",           "ciento",      "doscientos",  "trescientos", "cuatrocientos",
      "quinientos", "seiscientos", "setecientos", "ochocientos", "novecientos"};
  // Exactly one hundred is "cien", while 101 to 199 start with "ciento"; it has to be caught
  // before the hundreds table is used.
  if (n == 100) return "cien";
  std::string s;
  if (n >= 100) {
    s = kCentenas[n / 100];
    n %= 100;
    // Stops here for round hundreds, or the table below would add its entry for zero: 200 would
    // read "doscientos cero".
    if (n == 0) return s;
    s += ' ';
  }
  if (n < 30) return s + kAte29[n];
  s += kDezenas[n / 10];
  // The "y" joins tens and units only from 31 up: 45 gives "cuarenta y cinco", 40 just "cuarenta".
  if (n % 10) s += std::string(" y ") + kAte29[n % 10];
  return s;
}

std::string Apocope(std::string s) {
  // Tested before the plain "uno", which "veintiuno" also ends with: cutting one letter would give
  // "veintiun" without its accent. "treinta y uno" falls to the next line and becomes "treinta y
  // un".
  if (s.ends_with("veintiuno")) return s.substr(0, s.size() - 3) + "ún";
  if (s.ends_with("uno")) return s.substr(0, s.size() - 1);
  return s;
}

// Splits into millions, thousands and units, and spells the millions by calling itself. 21 001 500
// gives 21, 1 and 500: "veintiún millones mil quinientos".
std::string InteiroEspanhol(long long n) {
  if (n == 0) return "cero";
  std::string s;
  const long long milhoes = n / 1000000, resto = n % 1000000;
  if (milhoes == 1)
    s = "un millón";
  else if (milhoes > 1)
    s = Apocope(InteiroEspanhol(milhoes)) + " millones";
  const int mil = static_cast<int>(resto / 1000), unidades = static_cast<int>(resto % 1000);
  if (mil > 0) {
    if (!s.empty()) s += ' ';
    // One thousand is plain "mil", without "un" before it.
    s += mil == 1 ? "mil" : Apocope(Espanhol999(mil)) + " mil";
  }
  if (unidades > 0) {
    if (!s.empty()) s += ' ';
    s += Espanhol999(unidades);
  }
  return s;
}

std::string Ingles999(int n) {
  static const char* const kAte19[] = {"zero",    "one",     "two",       "three",    "four",
                                       "five",    "six",     "seven",     "eight",    "nine",
                                       "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                       "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
  static const char* const kDezenas[] = {"",      "",      "twenty",  "thirty", "forty",
                                         "fifty", "sixty", "seventy", "eighty", "ninety"};
  std::string s;
  if (n >= 100) {
    s = std::string(kAte19[n / 100]) + " hundred";
    n %= 100;
    if (n == 0) return s;
    s += ' ';
  }
  if (n < 20) return s + kAte19[n];
  s += kDezenas[n / 10];
  // Tens and units are hyphenated: 342 gives "three hundred forty-two".
  if (n % 10) s += std::string("-") + kAte19[n % 10];
  return s;
}

std::string InteiroIngles(long long n) {
  if (n == 0) return "zero";
  // Largest scale first, since the groups are appended in this order; the last entry, with an
  // empty name, is for the units.
  static const std::pair<long long, const char*> kEscalas[] = {
      {1000000000LL, " billion"}, {1000000LL, " million"}, {1000LL, " thousand"}, {1LL, ""}};
  std::string s;
  for (const auto& [escala, nome] : kEscalas) {
    const int grupo = static_cast<int>(n / escala % 1000);
    // An empty group is skipped along with its scale name: 1 000 015 gives "one million fifteen",
    // with no "thousand".
    if (grupo == 0) continue;
    if (!s.empty()) s += ' ';
    s += Ingles999(grupo) + nome;
  }
  return s;
}

// "<amount in words> <the index's currency>[ <conj> NN/100]"; the currency is
// named as the index's description has it, and an amount without cents
// carries no fraction.
Variant ExtensoNaMoeda(Connection& c, Args& args, const char* rotina,
                       std::string (*inteiro)(long long), const char* conjuncao, bool apocope) {
  CheckArity(args, 2, 2, rotina);
  if (args[0].Value.IsNull()) return Variant();
  // Rounding to whole cents before splitting lets the carry reach the words: 0.999 becomes 100
  // cents, so one unit and no fraction. The sign is dropped, so -5 reads as 5.
  const long long total = std::llround(std::fabs(args[0].Value.AsFloat()) * 100);
  std::string texto = inteiro(total / 100);
  // The currency noun follows the number, so a final "uno" is shortened here; InteiroEspanhol
  // leaves the units in full.
  if (apocope) texto = Apocope(texto);
  const Variant moeda =
      args[1].Value.IsNull() ? Variant() : One(c, kSqlMoedaDoIndice, {{"INDICE", args[1].Value}});
  if (!moeda.IsNull() && !moeda.AsString().empty()) texto += " " + moeda.AsString();
  if (total % 100) {
    const int centavos = static_cast<int>(total % 100);
    // The fraction keeps two digits: 5 cents are written "05/100".
    texto += std::string(" ") + conjuncao + " " + (centavos < 10 ? "0" : "") +
             std::to_string(centavos) + "/100";
  }
  return Variant(texto);
}

Variant ExtensoEspanhol(Connection& c, Args& args) {
  return ExtensoNaMoeda(c, args, "EXTENSO_ESPANHOL", InteiroEspanhol, "con", true);
}

Variant ExtensoIngles(Connection& c, Args& args) {
  return ExtensoNaMoeda(c, args, "EXTENSO_INGLES", InteiroIngles, "and", false);
}

// The amount in reais, optionally of a currency index (the settlement's
// prints pass their note's); the words are the national currency's.
Variant Extenso(Connection&, Args& args) {
  CheckArity(args, 1, 2, "EXTENSO");
  if (args[0].Value.IsNull()) return Variant();
  // The database writes an amount in words as the reports do.
  return Variant(TExtenso(nullptr).GetExtenso(args[0].Value.AsFloat()));
}

}  // namespace

void RegisterNFSePackages(PackageRegistry& registry) {
  RegisterStandIns(registry, {Function("VORTA.EXTENSO", ftString, Extenso),
                              Function("VORTA.EXTENSO_ESPANHOL", ftString, ExtensoEspanhol),
                              Function("VORTA.EXTENSO_INGLES", ftString, ExtensoIngles)});
}

}  // namespace vorta
