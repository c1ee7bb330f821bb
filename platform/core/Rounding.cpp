#include "platform/core/Rounding.h"

#include <cmath>

namespace vorta {

namespace {
long double power10(int decimals) {
  long double p = 1;
  for (int i = 0; i < (decimals < 0 ? -decimals : decimals); ++i) p *= 10;
  return decimals < 0 ? 1 / p : p;
}

// The rounded whole number r divided back by 10^decimals: the double nearest
// the decimal, the one the database keeps for it (a quotient taken in
// extended precision and then shortened to a double can miss it by one
// unit in the last place).
double scaledBack(long double r, int decimals) {
  if (decimals >= 0 && decimals <= 22 && std::fabs(r) < 0x1p53L) {
    double p = 1;
    for (int i = 0; i < decimals; ++i) p *= 10;
    return static_cast<double>(r) / p;
  }
  return static_cast<double>(r / power10(decimals));
}
}  // namespace

double RoundHalfEven(double value, int decimals) {
  long double p = power10(decimals);
  long double scaled = static_cast<long double>(value) * p;
  long double r = std::nearbyint(scaled);  // default mode: halves to even
  return scaledBack(r, decimals);
}

double RoundHalfAwayFromZero(double value, int decimals) {
  long double p = power10(decimals);
  long double r = std::round(static_cast<long double>(value) * p);
  return scaledBack(r, decimals);
}

double RoundHalfUp(double value, int decimals) {
  long double p = power10(decimals);
  long double r = std::floor(static_cast<long double>(value) * p + 0.5L);
  return scaledBack(r, decimals);
}

}  // namespace vorta
