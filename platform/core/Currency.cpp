/*
 * Turns doubles into scaled integers and routes scaling by a factor or divisor through that same
 * checked conversion.
 */
#include "platform/core/Currency.h"

#include <cmath>

#include "platform/core/Exceptions.h"

namespace vorta {

Currency Currency::FromDouble(double value) {
  long double scaled = static_cast<long double>(value) * kScale;
  // Keeps llround within int64, whose maximum is about 9.22e18; NaN and infinity are refused here
  // too.
  if (!std::isfinite(static_cast<double>(scaled)) || std::fabs(static_cast<double>(scaled)) > 9.2e18)
    throw EConvertError("Valor fora da faixa de moeda");
  return FromRaw(static_cast<int64_t>(std::llround(scaled)));
}

Currency Currency::operator*(double factor) const { return FromDouble(ToDouble() * factor); }

Currency Currency::operator/(double divisor) const {
  if (divisor == 0) throw EConvertError("Divisão por zero");
  return FromDouble(ToDouble() / divisor);
}

}  // namespace vorta
