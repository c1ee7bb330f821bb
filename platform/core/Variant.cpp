/*
 * Converts the value a Variant holds into the type the caller asks for, choosing by the stored
 * type. AsFloat is the hub: the integer, boolean, currency and date conversions fall back on it
 * for kinds they don't treat themselves, and equality compares through it, so a change to its
 * rules reaches them all. Impossible conversions end in badConversion, and unreadable text in the
 * parsers' own error. The stored value is never changed.
 */
#include "platform/core/Variant.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {
// Being noreturn lets callers end a case or a function with this call and no return value.
[[noreturn]] void badConversion(const char* from, const char* to) {
  throw EConvertError(std::string("Could not convert variant of type (") + from +
                      ") into type (" + to + ")");
}

// Names for error messages, which differ from the enumerators: Int reads "Int64" and DateTime
// reads "Date".
const char* typeName(VarType t) {
  switch (t) {
    case VarType::Null: return "Null";
    case VarType::Bool: return "Boolean";
    case VarType::Int: return "Int64";
    case VarType::Double: return "Double";
    case VarType::Currency: return "Currency";
    case VarType::DateTime: return "Date";
    case VarType::String: return "String";
    case VarType::Bytes: return "Array Byte";
  }
  return "Unknown";
}
}  // namespace

// Narrower than the set operator== compares as numbers: booleans and dates are left out here.
bool Variant::IsNumeric() const {
  auto t = Type();
  return t == VarType::Int || t == VarType::Double || t == VarType::Currency;
}

double Variant::AsFloat() const {
  switch (Type()) {
    case VarType::Null: return 0;
    // True counts as -1, so a true Variant equals Variant(-1) and not Variant(1). AsInt64 keeps
    // the same value.
    case VarType::Bool: return std::get<bool>(v_) ? -1 : 0;
    case VarType::Int: return static_cast<double>(std::get<int64_t>(v_));
    case VarType::Double: return std::get<double>(v_);
    case VarType::Currency: return std::get<Currency>(v_).ToDouble();
    case VarType::DateTime: return std::get<TDateTime>(v_).Value;
    case VarType::String: {
      const std::string& s = std::get<std::string>(v_);
      return StrToFloat(s);
    }
    case VarType::Bytes: break;
  }
  badConversion(typeName(Type()), "Double");
}

// Stored integers and integer texts are returned without passing through a double, which cannot
// hold every integer above 2^53.
int64_t Variant::AsInt64() const {
  switch (Type()) {
    case VarType::Null: return 0;
    case VarType::Bool: return std::get<bool>(v_) ? -1 : 0;
    case VarType::Int: return std::get<int64_t>(v_);
    case VarType::String: {
      const std::string& s = std::get<std::string>(v_);
      int64_t out;
      if (TryStrToInt64(s, out)) return out;
      // A text holding a decimal converts the way the run-time does: to
      // float, then rounded (banker's) to an integer.
      return static_cast<int64_t>(std::nearbyint(StrToFloat(s)));
    }
    case VarType::Bytes: badConversion(typeName(Type()), "Int64");
    default: {
      double d = AsFloat();
      // The limit lies just under 2^63 (about 9.223e18), since casting a double outside the range
      // of int64_t is undefined. The first test stops NaN, which would slip through the
      // comparison.
      if (!std::isfinite(d) || std::fabs(d) > 9.2e18) badConversion(typeName(Type()), "Int64");
      return static_cast<int64_t>(std::nearbyint(d));  // round half to even, as the run-time
    }
  }
}

// Narrows the 64-bit result and raises instead of wrapping: 2147483648 is refused. The message
// names the stored type.
int Variant::AsInteger() const {
  int64_t v = AsInt64();
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
    badConversion(typeName(Type()), "Integer");
  return static_cast<int>(v);
}

bool Variant::AsBool() const {
  switch (Type()) {
    case VarType::Null: return false;
    case VarType::Bool: return std::get<bool>(v_);
    case VarType::String: {
      // The two words are tried first, in any case and with blanks around them. Other text must
      // read as a number, so "0" is false, "2" is true and "abc" raises.
      std::string s = UpperCase(Trim(std::get<std::string>(v_)));
      if (s == "TRUE") return true;
      if (s == "FALSE") return false;
      return AsFloat() != 0;
    }
    case VarType::Bytes: badConversion(typeName(Type()), "Boolean");
    default: return AsFloat() != 0;
  }
}

Currency Variant::AsCurrency() const {
  if (Type() == VarType::Currency) return std::get<Currency>(v_);
  // Integers take their own path so that large ones don't lose digits in a double; the remaining
  // kinds go through AsFloat, Null giving zero.
  if (Type() == VarType::Int) return Currency::FromInt(std::get<int64_t>(v_));
  return Currency::FromDouble(AsFloat());
}

TDateTime Variant::AsDateTime() const {
  switch (Type()) {
    case VarType::Null: return TDateTime(0);
    case VarType::DateTime: return std::get<TDateTime>(v_);
    case VarType::String: return StrToDateTime(std::get<std::string>(v_));
    case VarType::Bytes: badConversion(typeName(Type()), "Date");
    // A number is taken as a day number: 36526.5 is noon on 2000-01-01. Null gives day 0, which is
    // 1899-12-30.
    default: return TDateTime(AsFloat());
  }
}

std::string Variant::AsString() const {
  switch (Type()) {
    case VarType::Null: return "";
    case VarType::Bool: return std::get<bool>(v_) ? "True" : "False";
    case VarType::Int: return std::to_string(std::get<int64_t>(v_));
    case VarType::Double: return FloatToStr(std::get<double>(v_));
    case VarType::Currency: return FloatToStr(std::get<Currency>(v_).ToDouble());
    case VarType::DateTime: return DateTimeToStr(std::get<TDateTime>(v_));
    case VarType::String: return std::get<std::string>(v_);
    case VarType::Bytes: {
      const Bytes& b = std::get<Bytes>(v_);
      // The bytes are copied as they are, with no decoding, so the result need not be UTF-8.
      return std::string(b.begin(), b.end());
    }
  }
  return "";
}

Bytes Variant::AsBytes() const {
  if (Type() == VarType::Bytes) return std::get<Bytes>(v_);
  if (IsNull()) return {};
  // Other kinds give the bytes of their text: the integer 12 yields the two characters "1" and
  // "2", not its binary form.
  std::string s = AsString();
  return Bytes(s.begin(), s.end());
}

bool Variant::operator==(const Variant& other) const {
  // Must come first: AsFloat reads Null as 0 and AsString as "", so without this a Null would
  // equal both.
  if (IsNull() || other.IsNull()) return IsNull() && other.IsNull();
  auto numericish = [](VarType t) {
    return t == VarType::Int || t == VarType::Double || t == VarType::Currency ||
           t == VarType::DateTime || t == VarType::Bool;
  };
  if (numericish(Type()) && numericish(other.Type())) return AsFloat() == other.AsFloat();
  // The other side is turned into the bytes of its text, so the text "A" equals the single byte
  // 0x41.
  if (Type() == VarType::Bytes || other.Type() == VarType::Bytes) return AsBytes() == other.AsBytes();
  if (Type() == VarType::String && other.Type() == VarType::String)
    return std::get<std::string>(v_) == std::get<std::string>(other.v_);
  // Text against a number: compare as numbers when the text converts.
  double a, b;
  // Here exactly one side is text, the other combinations having returned above. Text that is no
  // number makes the values unequal instead of raising; "12,25" equals 12.25.
  const Variant& text = Type() == VarType::String ? *this : other;
  const Variant& num = Type() == VarType::String ? other : *this;
  if (!TryStrToFloat(text.AsString(), a)) return false;
  b = num.AsFloat();
  return a == b;
}

}  // namespace vorta
