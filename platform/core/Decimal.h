#pragma once
// Numbers as the database holds them. Oracle's NUMBER is decimal; the
// engine's number is a binary double. A double here stands for the decimal
// of at most 15 significant digits nearest to it (every such decimal comes
// back from its double unchanged, which a 16th digit no longer does), and
// arithmetic on those decimals is exact, so that 0.1 + 0.2 is 0.3 and a
// total less its parts is 0 as Oracle answers.
//
// The system's figures fit: amounts up to 10^12 with their cents are 15
// digits; quantities with 3 decimals up to 10^12, rates and unit prices with
// 4 to 6 decimals up to 10^9 likewise. What a double cannot hold at all (an
// amount of 10^12 with 6 decimals has 19 digits) comes back to 15 digits.
#include <cstdint>

namespace vorta {

__extension__ typedef __int128 Int128;

// The double nearest the decimal of at most 15 significant digits nearest
// to `value`: a binary residue (333.34000000000003, 0.30000000000000004)
// becomes the decimal it stands for (333.34, 0.3). Whole numbers, values of
// 10^15 or more, infinities and NaN come back as they are. Applying it again
// changes nothing.
double Decimal15(double value);

// A decimal number: Digits x 10^-Scale (a negative Scale: tens, hundreds...).
struct Decimal {
  Int128 Digits = 0;
  int Scale = 0;

  // `value` as a decimal, when it is a whole number (below 10^30) or the
  // double of a decimal of at most 15 significant digits (Decimal15(value)
  // is value); false for anything else: a day number with its time of day,
  // 1/3 as a double. A fraction with at most 6 decimals below 10^9 comes
  // with Scale 6 (2.5 is 2500000 x 10^-6), another with no trailing zeros.
  static bool From(double value, Decimal& out);
  // The double nearest to this decimal, its fraction first rounded (halves
  // away from zero) to 15 significant digits when it has more: the value
  // as the database keeps it.
  double ToDouble() const;
};

// Exact results, false when they do not fit 38 digits (the caller then
// falls back on the doubles). A quotient is exact to more digits than
// ToDouble keeps; the divisor is not zero.
bool DecimalAdd(const Decimal& a, const Decimal& b, Decimal& out);
bool DecimalSubtract(const Decimal& a, const Decimal& b, Decimal& out);
bool DecimalMultiply(const Decimal& a, const Decimal& b, Decimal& out);
bool DecimalDivide(const Decimal& a, const Decimal& b, Decimal& out);
// The remainder of a / b with the sign of a (a - b x TRUNC(a / b)); b not zero.
bool DecimalRemainder(const Decimal& a, const Decimal& b, Decimal& out);
// Rounded (halves away from zero) or truncated (towards zero) at `decimals`
// places; a negative count rounds to tens, hundreds...
Decimal DecimalRound(const Decimal& a, int decimals);
Decimal DecimalTrunc(const Decimal& a, int decimals);

}  // namespace vorta
