#include "platform/core/Decimal.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace vorta {

namespace {

// Powers of ten a double holds exactly (10^22 is the last).
constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kExactPower = 22;

struct Powers {
  Int128 Of[39];
  constexpr Powers() : Of{} {
    Int128 p = 1;
    for (int i = 0; i < 39; ++i) {
      Of[i] = p;
      if (i < 38) p *= 10;
    }
  }
};
constexpr Powers kPowers;
// Digits an operand may carry into a sum: two of them add without overflow.
constexpr Int128 kLimit = kPowers.Of[37];
constexpr Int128 kTwo53 = Int128(1) << 53;
// kLimit / 10^n: the largest digits that may be scaled up n places.
struct Limits {
  Int128 Of[38];
  constexpr Limits() : Of{} {
    for (int i = 0; i < 38; ++i) Of[i] = kLimit / kPowers.Of[i];
  }
};
constexpr Limits kLimits;

int DigitCount(Int128 m) {
  int d = 1;
  if (m < kPowers.Of[18]) {  // the usual case, in 64 bits
    const long long n = static_cast<long long>(m);
    for (long long p = 10; d < 19 && n >= p; p *= 10) ++d;
    return d;
  }
  d = 19;
  while (d < 39 && m >= kPowers.Of[d]) ++d;
  return d;
}

// Trailing zeros of m x 10^-k dropped while k stays above 0.
template <typename T>
void DropTrailingZeros(T& m, int& k) {
  while (k >= 8 && m % 100000000 == 0) m /= 100000000, k -= 8;
  while (k >= 2 && m % 100 == 0) m /= 100, k -= 2;
  if (k >= 1 && m % 10 == 0) m /= 10, --k;
}

std::string DigitsText(Int128 m) {
  if (m == 0) return "0";
  std::string s;
  for (; m > 0; m /= 10) s += static_cast<char>('0' + static_cast<int>(m % 10));
  std::reverse(s.begin(), s.end());
  return s;
}

// x rounded to a whole number, halves to even: exact for 0 <= x < 2^52,
// where adding 2^52 leaves no fraction to keep; above that x is whole.
inline double RoundWhole(double x) { return x < 0x1p52 ? (x + 0x1p52) - 0x1p52 : x; }

// A positive fraction below 10^15 as m x 10^-k with m of exactly 15 digits
// (the nearest, halves away from zero), when 10^k is exact.
bool Scaled15(double a, long long& m, int& k) {
  // a lies in [2^(e2-1), 2^e2); its decimal exponent is within one of
  // (e2 - 1) x log10(2).
  const int e2 = static_cast<int>((std::bit_cast<uint64_t>(a) >> 52) & 0x7ff) - 1022;
  k = 14 - (((e2 - 1) * 78913) >> 18);
  for (int tries = 0; tries < 3; ++tries) {
    if (k < 0 || k > kExactPower) return false;
    // The product in extended precision is off by far less than the
    // distance of any tie that matters, so halves go away from zero.
    const long double exact = static_cast<long double>(a) * kPow10[k];
    double r = RoundWhole(static_cast<double>(exact));
    const long double left = exact - r;
    if (left >= 0.5L)
      r += 1;
    else if (left < -0.5L)
      r -= 1;
    if (r >= 1e15) {
      --k;
    } else if (r < 1e14) {
      ++k;
    } else {
      m = static_cast<long long>(r);
      return true;
    }
  }
  return false;
}

// The same through the C library, for fractions too small for the powers:
// "%.14e" writes the 15 digits and the exponent.
void Scaled15Text(double a, long long& m, int& k) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.14e", a);
  std::string digits;
  const char* p = buf;
  for (; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') digits += *p;
  m = std::atoll(digits.c_str());
  k = 14 - (*p == 'e' ? std::atoi(p + 1) : 0);
}

bool Rescale(const Decimal& d, int scale, Int128& out) {
  const int shift = scale - d.Scale;
  if (shift < 0 || shift > 37) return false;
  const Int128 m = d.Digits < 0 ? -d.Digits : d.Digits;
  if (m > kLimits.Of[shift]) return false;
  out = d.Digits * kPowers.Of[shift];
  return true;
}

// The digits of a positive fraction below 10^9 with at most 6 decimals
// (amounts, quantities and rates), when it is the double of such a
// decimal: the quotient of two exact doubles is the double nearest to it,
// and a decimal of at most 15 digits is the only one of them that near.
bool SixDecimals(double a, long long& m) {
  if (!(a < 1e9)) return false;
  const double r = RoundWhole(a * 1e6);
  if (r / 1e6 != a) return false;
  m = static_cast<long long>(r);
  return true;
}

}  // namespace

double Decimal15(double value) {
  const double a = std::fabs(value);
  if (!(a < 1e15) || a == std::trunc(a)) return value;
  long long six;
  if (SixDecimals(a, six)) return value;
  long long m;
  int k;
  if (Scaled15(a, m, k)) {
    // Both exact, so the quotient is the double nearest the decimal.
    const double r = static_cast<double>(m) / kPow10[k];
    return value < 0 ? -r : r;
  }
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.15g", value);
  return std::strtod(buf, nullptr);
}

bool Decimal::From(double value, Decimal& out) {
  const double a = std::fabs(value);
  if (!std::isfinite(a)) return false;
  if (a == std::trunc(a)) {
    if (a >= 1e30) return false;
    out.Digits = static_cast<Int128>(value);
    out.Scale = 0;
    return true;
  }
  if (a >= 1e15) return false;
  // Amounts, quantities and rates all take the scale of 6 decimals: sums
  // of them need no rescaling.
  long long m;
  int k = 6;
  if (!SixDecimals(a, m)) {
    if (Scaled15(a, m, k)) {
      if (static_cast<double>(m) / kPow10[k] != a) return false;
    } else {
      Scaled15Text(a, m, k);
      char buf[48];
      std::snprintf(buf, sizeof buf, "%llde-%d", m, k);
      if (std::strtod(buf, nullptr) != a) return false;
    }
    DropTrailingZeros(m, k);
  }
  out.Digits = value < 0 ? -m : m;
  out.Scale = k;
  return true;
}

double Decimal::ToDouble() const {
  const bool negative = Digits < 0;
  Int128 m = negative ? -Digits : Digits;
  int k = Scale;
  if (m == 0) return 0.0;
  if (k > 0) {
    const int drop = std::min(DigitCount(m) - 15, k);
    if (drop > 0) {
      const Int128 p = kPowers.Of[drop];
      const Int128 r = m % p;
      m /= p;
      if (r >= p - r) ++m;  // halves away from zero
      k -= drop;
    }
    if (m < kPowers.Of[18]) {
      long long n = static_cast<long long>(m);
      DropTrailingZeros(n, k);
      m = n;
    } else {
      DropTrailingZeros(m, k);
    }
  }
  double r;
  if (k >= 0 && k <= kExactPower && m < kTwo53) {
    r = static_cast<double>(static_cast<long long>(m)) / kPow10[k];
  } else if (k <= 0 && -k <= 37 && m <= kLimits.Of[-k]) {
    r = static_cast<double>(m * kPowers.Of[-k]);
  } else {
    r = std::strtod((DigitsText(m) + "e" + std::to_string(-k)).c_str(), nullptr);
  }
  return negative ? -r : r;
}

bool DecimalAdd(const Decimal& a, const Decimal& b, Decimal& out) {
  if (a.Scale == b.Scale) {
    out.Scale = a.Scale;
    return !__builtin_add_overflow(a.Digits, b.Digits, &out.Digits);
  }
  const int scale = std::max(a.Scale, b.Scale);
  Int128 x, y;
  if (!Rescale(a, scale, x) || !Rescale(b, scale, y)) return false;
  out.Digits = x + y;
  out.Scale = scale;
  return true;
}

bool DecimalSubtract(const Decimal& a, const Decimal& b, Decimal& out) {
  Decimal negated = b;
  negated.Digits = -b.Digits;
  return DecimalAdd(a, negated, out);
}

bool DecimalMultiply(const Decimal& a, const Decimal& b, Decimal& out) {
  Int128 p;
  constexpr Int128 k62 = Int128(1) << 62;
  if (a.Digits < k62 && a.Digits > -k62 && b.Digits < k62 && b.Digits > -k62)
    p = a.Digits * b.Digits;  // no overflow: two factors of 62 bits
  else if (__builtin_mul_overflow(a.Digits, b.Digits, &p))
    return false;
  out.Digits = p;
  out.Scale = a.Scale + b.Scale;
  return true;
}

bool DecimalDivide(const Decimal& a, const Decimal& b, Decimal& out) {
  if (b.Digits == 0) return false;
  const Int128 x = a.Digits < 0 ? -a.Digits : a.Digits;
  const Int128 y = b.Digits < 0 ? -b.Digits : b.Digits;
  if (x == 0) {
    out = Decimal{};
    return true;
  }
  // Enough digits that rounding the quotient to 15 of them decides as the
  // exact quotient would: a truncated quotient rounds halves away from zero
  // alike.
  const int shift = std::max(0, 18 + DigitCount(y) - DigitCount(x));
  if (DigitCount(x) + shift > 38) return false;
  const Int128 q = x * kPowers.Of[shift] / y;
  out.Digits = (a.Digits < 0) != (b.Digits < 0) ? -q : q;
  out.Scale = a.Scale - b.Scale + shift;
  return true;
}

bool DecimalRemainder(const Decimal& a, const Decimal& b, Decimal& out) {
  if (b.Digits == 0) return false;
  const int scale = std::max(a.Scale, b.Scale);
  Int128 x, y;
  if (!Rescale(a, scale, x) || !Rescale(b, scale, y)) return false;
  out.Digits = x % y;
  out.Scale = scale;
  return true;
}

namespace {
Decimal Shorten(const Decimal& a, int decimals, bool round) {
  if (a.Scale <= decimals) return a;
  const int drop = a.Scale - decimals;
  if (drop > 38) return Decimal{0, 0};
  const bool negative = a.Digits < 0;
  Int128 m = negative ? -a.Digits : a.Digits;
  const Int128 p = kPowers.Of[drop];
  const Int128 r = m % p;
  m /= p;
  if (round && r >= p - r) ++m;
  return Decimal{negative ? -m : m, decimals};
}
}  // namespace

Decimal DecimalRound(const Decimal& a, int decimals) { return Shorten(a, decimals, true); }
Decimal DecimalTrunc(const Decimal& a, int decimals) { return Shorten(a, decimals, false); }

}  // namespace vorta
