#pragma once
// Variant: the value a field, a parameter or a stored-package argument holds.
// Text is UTF-8. Conversions follow the run-time's rules with Brazilian
// settings (decimal ",", dates "dd/mm/yyyy"); a failed conversion raises
// EConvertError, reading Null as a number or text gives 0 or "".
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Currency.h"
#include "platform/core/DateTime.h"

namespace vorta {

using Bytes = std::vector<unsigned char>;

enum class VarType { Null, Bool, Int, Double, Currency, DateTime, String, Bytes };

class Variant {
 public:
  Variant() = default;
  Variant(std::nullptr_t) {}
  Variant(bool v) : v_(v) {}
  // A pointer is no value: without this it would be taken for a bool.
  Variant(const void*) = delete;
  Variant(int v) : v_(static_cast<int64_t>(v)) {}
  Variant(long v) : v_(static_cast<int64_t>(v)) {}
  Variant(long long v) : v_(static_cast<int64_t>(v)) {}
  Variant(unsigned v) : v_(static_cast<int64_t>(v)) {}
  Variant(double v) : v_(v) {}
  Variant(Currency v) : v_(v) {}
  Variant(TDateTime v) : v_(v) {}
  Variant(std::string v) : v_(std::move(v)) {}
  Variant(const char* v) : v_(std::string(v)) {}
  Variant(std::string_view v) : v_(std::string(v)) {}
  Variant(Bytes v) : v_(std::move(v)) {}

  static Variant Null() { return Variant(); }

  VarType Type() const { return static_cast<VarType>(v_.index()); }
  bool IsNull() const { return v_.index() == 0; }
  bool IsNumeric() const;  // integer, double or currency

  bool AsBool() const;
  int64_t AsInt64() const;
  int AsInteger() const;
  double AsFloat() const;
  Currency AsCurrency() const;
  TDateTime AsDateTime() const;
  std::string AsString() const;
  Bytes AsBytes() const;

  // Equal when both are Null, or when the values compare equal after the
  // numeric kinds (integer, double, currency, date) are taken as doubles;
  // texts compare exactly.
  bool operator==(const Variant& other) const;

 private:
  std::variant<std::monostate, bool, int64_t, double, Currency, TDateTime, std::string, Bytes> v_;
};

}  // namespace vorta
