#pragma once
// Fixed-point money: a 64-bit integer of ten-thousandths.
#include <cstdint>
#include <compare>

namespace vorta {

class Currency {
 public:
  static constexpr int64_t kScale = 10000;

  constexpr Currency() = default;
  static constexpr Currency FromRaw(int64_t raw) {
    Currency c;
    c.raw_ = raw;
    return c;
  }
  // Converts a double, rounding halves away from zero at the fourth decimal,
  // as the run-time's float-to-currency conversion does.
  static Currency FromDouble(double value);
  static constexpr Currency FromInt(int64_t whole) { return FromRaw(whole * kScale); }

  constexpr int64_t Raw() const { return raw_; }
  double ToDouble() const { return static_cast<double>(raw_) / kScale; }

  constexpr Currency operator+(Currency o) const { return FromRaw(raw_ + o.raw_); }
  constexpr Currency operator-(Currency o) const { return FromRaw(raw_ - o.raw_); }
  constexpr Currency operator-() const { return FromRaw(-raw_); }
  Currency& operator+=(Currency o) { raw_ += o.raw_; return *this; }
  Currency& operator-=(Currency o) { raw_ -= o.raw_; return *this; }
  // Products and quotients round to the fourth decimal, halves away from zero.
  Currency operator*(double factor) const;
  Currency operator/(double divisor) const;

  constexpr auto operator<=>(const Currency&) const = default;

 private:
  int64_t raw_ = 0;
};

}  // namespace vorta
