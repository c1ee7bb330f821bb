/*
 * Pins the number rules of the core library with literal expected values: day numbers, Variant
 * conversions, the three roundings, and text to and from numbers. Most tests run a table of cases
 * through one loop, so a new edge is a new row. The pointer rules for Variant are static
 * assertions and fail the build instead of the run.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/Variant.h"

using namespace vorta;

TEST(DateTime, DayNumbersMatchTheRunTime) {
  EXPECT_EQ(EncodeDate(1899, 12, 30).Value, 0);
  EXPECT_EQ(EncodeDate(2000, 1, 1).Value, 36526);
  // The fraction is the part of the day gone by: 0.125 x 24 = 3 hours.
  DateParts p = DecodeDateTime(TDateTime(36526.125));
  EXPECT_EQ(p.Year, 2000);
  EXPECT_EQ(p.Hour, 3);
  EXPECT_EQ(DateTimeToStr(TDateTime(36526.5)), "01/01/2000 12:00:00");
  // Days are numbered from Sunday as 1, which makes Thursday 5.
  EXPECT_EQ(DayOfWeek(EncodeDate(2026, 12, 17)), 5);  // a Thursday
  EXPECT_THROW(EncodeDate(2023, 2, 29), EConvertError);
}

TEST(Variant, ConversionsUseBrazilianSettings) {
  EXPECT_EQ(Variant(10.5).AsString(), "10,5");
  EXPECT_EQ(Variant("12,25").AsFloat(), 12.25);
  EXPECT_EQ(Variant().AsString(), "");
  EXPECT_THROW(Variant("abc").AsFloat(), EConvertError);
  EXPECT_TRUE(Variant(1.0) == Variant(1));
  // Null reads as 0 when converted, yet is not equal to 0.
  EXPECT_FALSE(Variant() == Variant(0));
}

// A pointer is no value: only a text literal, a text or a real bool makes
// one (a pointer once became the bool true without a word).
static_assert(!std::is_constructible_v<Variant, const int*>);
// A pointer converts to const void* in preference to bool, so overload resolution picks the
// deleted constructor and the construction does not compile.
static_assert(!std::is_constructible_v<Variant, Variant*>);
static_assert(!std::is_constructible_v<Variant, const unsigned char*>);
static_assert(!std::is_convertible_v<const std::string*, Variant>);

TEST(Variant, ATextLiteralIsTextNotABool) {
  // A writable buffer gives a char*, which must still choose the const char* constructor over the
  // deleted const void* one.
  char buffer[] = "SIM";
  for (const Variant& v : {Variant("SIM"), Variant(static_cast<char*>(buffer))}) {
    EXPECT_EQ(v.Type(), VarType::String);
    EXPECT_EQ(v.AsString(), "SIM");
  }
  EXPECT_EQ(Variant(true).Type(), VarType::Bool);
}

// The three rounding rules, on the values where they part ways. The scaling
// runs in extended precision, so a double that lies below a half (10.135 is
// 10.1349999999999997868...) rounds down under every rule; only exact halves
// reach the tie-breaking.
TEST(Rounding, ThreeRulesOnTheirEdges) {
  struct Case {
    double value;
    int decimals;
    // Expected results under each rule. At -2.5 they are -2, -3 and -2: up means towards
    // +infinity, so there it sides with even and not with away.
    double even, away, up;
  };
  // 10.125 and 10.375 are exact in binary and so are true ties at two decimals; 1.005 is stored
  // slightly below its half. Negative decimals round left of the comma: 1250 at -2 is 12.5
  // hundreds, giving 1200, 1300 and 1300.
  const Case cases[] = {
      {10.125, 2, 10.12, 10.13, 10.13},
      {10.135, 2, 10.13, 10.13, 10.13},
      {10.375, 2, 10.38, 10.38, 10.38},
      {-10.125, 2, -10.12, -10.13, -10.12},
      {2.5, 0, 2, 3, 3},
      {3.5, 0, 4, 4, 4},
      {-2.5, 0, -2, -3, -2},
      {-3.5, 0, -4, -4, -3},
      {0.5, 0, 0, 1, 1},
      {1.005, 2, 1.0, 1.0, 1.0},
      {1250, -2, 1200, 1300, 1300},
      {1234.5678, 4, 1234.5678, 1234.5678, 1234.5678},
  };
  // Exact comparison is intended: the routines promise the double nearest the decimal, which is
  // also what the literal in the table becomes.
  for (const auto& c : cases) {
    EXPECT_EQ(RoundHalfEven(c.value, c.decimals), c.even) << c.value << " @" << c.decimals;
    EXPECT_EQ(RoundHalfAwayFromZero(c.value, c.decimals), c.away) << c.value << " @" << c.decimals;
    EXPECT_EQ(RoundHalfUp(c.value, c.decimals), c.up) << c.value << " @" << c.decimals;
  }
}

TEST(Conversions, TextToNumbersWithBrazilianSettings) {
  struct Case {
    const char* text;
    bool valid;
    double value;
  };
  const Case floats[] = {
      {"12,25", true, 12.25}, {" -0,5 ", true, -0.5}, {"1e3", true, 1000},
      {"7", true, 7},         {"1.234,5", false, 0},  // thousands marks are not read
      {"12.25", false, 0},    {"", false, 0},         {"abc", false, 0},
      {"0x10", false, 0},     {"1,2,3", false, 0},    {"inf", false, 0},
  };
  for (const auto& c : floats) {
    double v = -1;
    EXPECT_EQ(TryStrToFloat(c.text, v), c.valid) << c.text;
    // The parsed number is checked here. The default -1 is no valid row's value, so a wrongly
    // refused text cannot pass as a good one.
    EXPECT_EQ(StrToFloatDef(c.text, -1), c.valid ? c.value : -1) << c.text;
  }
  EXPECT_THROW(StrToFloat("1.234,5"), EConvertError);

  EXPECT_EQ(StrToIntDef("2", 1), 2);
  EXPECT_EQ(StrToIntDef(" 3 ", 1), 3);
  EXPECT_EQ(StrToIntDef("", 1), 1);
  // A decimal is no integer text, even with a zero fraction, so the default comes back. "$1F" is
  // hexadecimal, and 2147483648 is one more than a 32-bit int holds.
  EXPECT_EQ(StrToIntDef("2,0", 1), 1);
  EXPECT_EQ(StrToIntDef("$1F", 0), 31);
  EXPECT_EQ(StrToIntDef("2147483648", 1), 1);
  EXPECT_THROW(StrToInt("x"), EConvertError);

  struct Out {
    double value;
    const char* text;
  };
  // These rows mark where plain digits give way to an exponent: 0.0001 and a 15-digit integer stay
  // plain, 1e-5 and 1e15 do not. The binary noise of 0.1 + 0.2 must not show.
  const Out outs[] = {{10.5, "10,5"},
                      {-0.0001, "-0,0001"},
                      {1e-5, "1E-5"},
                      {1e15, "1E15"},
                      {123456789012345.0, "123456789012345"},
                      {0.1 + 0.2, "0,3"}};
  for (const auto& o : outs) EXPECT_EQ(FloatToStr(o.value), o.text);
}
