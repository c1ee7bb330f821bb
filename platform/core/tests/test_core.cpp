#include <gtest/gtest.h>

#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Variant.h"

using namespace vorta;

TEST(DateTime, DayNumbersMatchTheRunTime) {
  EXPECT_EQ(EncodeDate(1899, 12, 30).Value, 0);
  EXPECT_EQ(EncodeDate(2000, 1, 1).Value, 36526);
  DateParts p = DecodeDateTime(TDateTime(36526.125));
  EXPECT_EQ(p.Year, 2000);
  EXPECT_EQ(p.Hour, 3);
  EXPECT_EQ(DateTimeToStr(TDateTime(36526.5)), "01/01/2000 12:00:00");
  EXPECT_EQ(DayOfWeek(EncodeDate(2026, 12, 17)), 5);  // a Thursday
  EXPECT_THROW(EncodeDate(2023, 2, 29), EConvertError);
}

TEST(Variant, ConversionsUseBrazilianSettings) {
  EXPECT_EQ(Variant(10.5).AsString(), "10,5");
  EXPECT_EQ(Variant("12,25").AsFloat(), 12.25);
  EXPECT_EQ(Variant().AsString(), "");
  EXPECT_THROW(Variant("abc").AsFloat(), EConvertError);
  EXPECT_TRUE(Variant(1.0) == Variant(1));
  EXPECT_FALSE(Variant() == Variant(0));
}
