/*
 * Rounds amounts held as doubles, currency values or decimal text, without shared state. The
 * double-based routines depend on the stored binary value, while the text and percentage routines
 * finish in integers, where a decimal half is exact.
 */
#include "frame/RotinasNumeros.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/core/Currency.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"

namespace vorta {

double Arredonda(int Decimais, double Valor) { return RoundHalfEven(Valor, Decimais); }

int64_t ArredondaInteiro(Currency Valor) {
  int64_t raw = Valor.Raw();
  int64_t inteiro = raw / Currency::kScale;  // truncates towards zero
  // The rest of the division is the fraction: 2.5 is raw 25000, leaves 5000 and gives 3, while
  // 2.4999 leaves 4999 and stays 2.
  if (raw >= 0 && raw % Currency::kScale >= Currency::kScale / 2) ++inteiro;
  return inteiro;
}

int64_t ArredondaInteiro(double Valor) { return ArredondaInteiro(Currency::FromDouble(Valor)); }

double ArredondaFormato(double Valor) { return StrToFloat(FormatFloat("0.00", Valor)); }

double ArredondaBanco(int Decimais, double Valor) { return RoundHalfAwayFromZero(Valor, Decimais); }

int64_t Centavos(double Valor) {
  return static_cast<int64_t>(RoundHalfAwayFromZero(Valor * 100.0, 0));
}

int64_t Milesimos(double Valor) {
  return static_cast<int64_t>(RoundHalfAwayFromZero(Valor * 1000.0, 0));
}

int64_t CentavosTextoXML(const std::string& Texto) {
  auto ponto = Texto.find('.');
  std::string inteiros = Texto.substr(0, ponto);
  std::string decimais = ponto == std::string::npos ? std::string{} : Texto.substr(ponto + 1);
  auto digitos = [](const std::string& t) {
    return std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  // Fifteen whole digits still fit in 64 bits after the multiplication by 100. Signs, "12." and
  // ".5" are refused.
  if (inteiros.empty() || inteiros.size() > 15 || !digitos(inteiros) || !digitos(decimais) ||
      (ponto != std::string::npos && decimais.empty()))
    throw EConvertError("'" + Texto + "' não é um valor válido");
  int64_t centavos = std::stoll(inteiros) * 100;
  // Padding guarantees the three digits read below: "7.5" becomes 500 and gives 750 cents.
  decimais.resize(std::max<size_t>(decimais.size(), 3), '0');
  centavos += (decimais[0] - '0') * 10 + (decimais[1] - '0');
  // The third decimal alone settles the rounding: 1.005 gives 101, 1.0049 gives 100.
  if (decimais[2] >= '5') ++centavos;
  return centavos;
}

int64_t CentavosPercentual(double Percentual, int64_t TotalCentavos) {
  // Percent at four decimals times cents, over 100 x 10^4; 128 bits hold the
  // product of any percentage and any currency amount.
  const __int128 produto =
      static_cast<__int128>(Currency::FromDouble(Percentual).Raw()) * TotalCentavos;
  const __int128 divisor = 100 * static_cast<__int128>(Currency::kScale);
  __int128 centavos = produto / divisor;
  const __int128 resto = produto % divisor;
  // Doubling the rest avoids halving the divisor. For 1 % of 40450 the quotient is 404 and the
  // rest 500000 of 1000000, an exact half, so the result is 405.
  if (2 * (resto < 0 ? -resto : resto) >= divisor) centavos += produto < 0 ? -1 : 1;
  return static_cast<int64_t>(centavos);
}

}  // namespace vorta
