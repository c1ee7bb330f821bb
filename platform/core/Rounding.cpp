#include "platform/core/Rounding.h"

#include <cmath>

namespace vorta {

namespace {
long double power10(int decimals) {
  long double p = 1;
  for (int i = 0; i < (decimals < 0 ? -decimals : decimals); ++i) p *= 10;
  return decimals < 0 ? 1 / p : p;
}
}  // namespace

double RoundHalfEven(double value, int decimals) {
  long double p = power10(decimals);
  long double scaled = static_cast<long double>(value) * p;
  long double r = std::nearbyint(scaled);  // default mode: halves to even
  return static_cast<double>(r / p);
}

double RoundHalfAwayFromZero(double value, int decimals) {
  long double p = power10(decimals);
  long double r = std::round(static_cast<long double>(value) * p);
  return static_cast<double>(r / p);
}

double RoundHalfUp(double value, int decimals) {
  long double p = power10(decimals);
  long double r = std::floor(static_cast<long double>(value) * p + 0.5L);
  return static_cast<double>(r / p);
}

}  // namespace vorta
