/*
 * Fixes how date values map to calendar fields, text, month steps and UTC, mainly at the edges:
 * days before the zero date, month ends, midnight and clock changes. Most tests walk a table and
 * compare with a value built by the encoder or written as a day number. Two tests replace
 * process-wide state, the clock and the TZ variable, and must put it back before they end so that
 * later tests are not affected. Their checks are EXPECT_ macros, which carry on after a failure
 * and so still reach the restoring lines.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"

using namespace vorta;

namespace {

// Before 1899-12-30 the whole part counts days backwards while the fraction
// still counts the time of day forwards: -1.25 is 1899-12-29 06:00.
TEST(DateTime, NegativeValuesCountDaysBackwardsAndTimesForwards) {
  struct Case {
    double value;
    int year, month, day, hour, minute;
  };
  // In -2.75 the whole part -2 gives 1899-12-28 and the fraction 0.75 gives 18:00. In -0.5 the
  // whole part is zero, so the day stays 1899-12-30.
  const Case cases[] = {
      {0, 1899, 12, 30, 0, 0},     {-1, 1899, 12, 29, 0, 0},     {-1.25, 1899, 12, 29, 6, 0},
      {-0.5, 1899, 12, 30, 12, 0}, {-2.75, 1899, 12, 28, 18, 0}, {1.25, 1899, 12, 31, 6, 0},
      {-693593, 1, 1, 1, 0, 0},
  };
  for (const auto& c : cases) {
    DateParts p = DecodeDateTime(TDateTime(c.value));
    EXPECT_EQ(p.Year, c.year) << c.value;
    EXPECT_EQ(p.Month, c.month) << c.value;
    EXPECT_EQ(p.Day, c.day) << c.value;
    EXPECT_EQ(p.Hour, c.hour) << c.value;
    EXPECT_EQ(p.Minute, c.minute) << c.value;
    // -0.5 and 0.5 both mean noon on the zero date. Encoding gives the positive one, so that row
    // cannot come back unchanged.
    EXPECT_EQ(EncodeDateTime(c.year, c.month, c.day, c.hour, c.minute, 0, 0).Value,
              c.value == -0.5 ? 0.5 : c.value);
  }
  EXPECT_EQ(DayOfWeek(TDateTime(-1.25)), 6);  // 1899-12-29 was a Friday
  // Still the zero date, a Saturday, which is 7 when Sunday is 1; the time of day must not push it
  // into the next day.
  EXPECT_EQ(DayOfWeek(TDateTime(0.9)), 7);
  // The day part is cut towards zero, giving -1 and not -2, and the time part comes back positive.
  EXPECT_EQ(DateOf(TDateTime(-1.25)).Value, -1);
  EXPECT_EQ(TimeOf(TDateTime(-1.25)).Value, 0.25);
}

TEST(DateTime, MillisecondsRoundWithoutSpillingIntoTheNextField) {
  // The last millisecond of a year: rounding it up would carry through seconds, minutes, hours,
  // day, month and year.
  DateParts p = DecodeDateTime(EncodeDateTime(2024, 12, 31, 23, 59, 59, 999));
  EXPECT_EQ(p.Day, 31);
  EXPECT_EQ(p.Second, 59);
  EXPECT_EQ(p.MilliSecond, 999);
  // a hair below midnight of the next day is that midnight
  p = DecodeDateTime(TDateTime(EncodeDate(2024, 1, 1).Value - 1e-10));
  // 1e-10 of a day is about 9 microseconds, well under half a millisecond, so rounding must carry
  // into the date as well as the time.
  EXPECT_EQ(p.Day, 1);
  EXPECT_EQ(p.Hour, 0);
}

TEST(DateTime, IncMonthKeepsTheTimeAndStopsAtTheMonthEnd) {
  struct Case {
    int y, m, d, months;
    int ey, em, ed;
  };
  // A day the target month lacks becomes its last day: 31 January gives 29 February in 2020 and 28
  // in 2021. The -13 row steps back over two year ends.
  const Case cases[] = {
      {2020, 1, 31, 1, 2020, 2, 29},    {2021, 1, 31, 1, 2021, 2, 28},
      {2020, 3, 31, -1, 2020, 2, 29},   {2020, 12, 15, 1, 2021, 1, 15},
      {2021, 1, 15, -13, 2019, 12, 15}, {2020, 5, 31, 12, 2021, 5, 31},
  };
  for (const auto& c : cases) {
    // Each row runs at 10:30 so that a lost or shifted time of day would show.
    TDateTime got = IncMonth(EncodeDateTime(c.y, c.m, c.d, 10, 30, 0, 0), c.months);
    EXPECT_EQ(got, EncodeDateTime(c.ey, c.em, c.ed, 10, 30, 0, 0))
        << c.y << "-" << c.m << "-" << c.d << " + " << c.months;
  }
  // 1899-11-29 06:00 (day -31) + 1 month = 1899-12-29 06:00
  EXPECT_EQ(IncMonth(TDateTime(-31.25), 1).Value, -1.25);
}

TEST(DateTime, TextConversions) {
  struct Case {
    const char* text;
    bool valid;
    double value;
  };
  const double jan5 = EncodeDate(2020, 1, 5).Value;
  // Two-digit years split between 49 and 50: 49 is read as 2049, 50 as 1950. Days and months may
  // have one digit, but impossible dates and trailing characters are refused.
  const Case dates[] = {
      {"05/01/2020", true, jan5},
      {"5/1/2020", true, jan5},
      {" 05/01/20 ", true, jan5},
      {"1/1/49", true, EncodeDate(2049, 1, 1).Value},
      {"1/1/50", true, EncodeDate(1950, 1, 1).Value},
      {"29/02/2020", true, EncodeDate(2020, 2, 29).Value},
      {"31/02/2020", false, 0},
      {"29/02/2021", false, 0},
      {"00/01/2020", false, 0},
      {"05/13/2020", false, 0},
      {"05/01/2020x", false, 0},
      {"05-01-2020", false, 0},
      {"05/01/2020 10:00", false, 0},  // a date alone
      {"", false, 0},
      {"//", false, 0},
  };
  for (const auto& c : dates) {
    TDateTime v;
    EXPECT_EQ(TryStrToDate(c.text, v), c.valid) << c.text;
    // The value is compared only after success; in the refused rows it is a placeholder.
    if (c.valid) {
      EXPECT_EQ(v.Value, c.value) << c.text;
    }
  }
  EXPECT_THROW(StrToDate("31/02/2020"), EConvertError);

  // A time alone lands on the zero date, so "06:00" is just 0.25. An hour without minutes is
  // refused, and so is 24:00.
  const Case dateTimes[] = {
      {"05/01/2020 10:30", true, jan5 + 10.5 / 24},
      {"05/01/2020 03:00:00", true, jan5 + 0.125},
      {"05/01/2020", true, jan5},
      {"06:00", true, 0.25},
      {"05/01/2020 24:00", false, 0},
      {"05/01/2020 10", false, 0},
      {"05/01/2020 10:30 x", false, 0},
  };
  for (const auto& c : dateTimes) {
    TDateTime v;
    EXPECT_EQ(TryStrToDateTime(c.text, v), c.valid) << c.text;
    if (c.valid) {
      // The expected sum may differ from the parsed value in its last bits, so a few units in the
      // last place are allowed.
      EXPECT_DOUBLE_EQ(v.Value, c.value) << c.text;
    }
  }
  // A text before the zero date must also follow the backward day count: day -2 with 0.75 of a day
  // gives -2.75, not -1.25.
  EXPECT_EQ(StrToDateTime("28/12/1899 18:00").Value, -2.75);
  EXPECT_EQ(DateTimeToStr(StrToDateTime("01/02/2003 04:05:06")), "01/02/2003 04:05:06");
  // At exactly midnight the text is the date alone, without 00:00:00.
  EXPECT_EQ(DateTimeToStr(TDateTime(jan5)), "05/01/2020");
}

TEST(DateTime, ShortDatesWithoutYearUseTheClock) {
  // A date without a year takes it from the installed clock, so a fixed 2031 makes the expected
  // result independent of the day the test runs.
  ManualClock clock(EncodeDateTime(2031, 7, 4, 9, 0, 0, 0).Value);
  SetClock(&clock);
  EXPECT_EQ(StrToDate("25/12"), EncodeDate(2031, 12, 25));
  EXPECT_EQ(Date(), EncodeDate(2031, 7, 4));
  // 86400 seconds are one whole day: the date moves on and 09:00 stays.
  clock.AdvanceSeconds(86400);
  EXPECT_EQ(Now(), EncodeDateTime(2031, 7, 5, 9, 0, 0, 0));
  // The clock is a local variable, so it has to be uninstalled before the scope ends and its
  // address becomes invalid.
  SetClock(nullptr);
}

}  // namespace

// Local times become UTC by the zone's offset of that moment, summer time
// included, and back; the hour the clocks skip takes the offset before it.
TEST(DateTime, LocalAndUtcFollowTheZonesOffsetOfTheMoment) {
  // The text is copied at once because setenv may invalidate the pointer from getenv. Afterwards
  // the pointer serves only to tell whether the variable was set at all.
  const char* antes = std::getenv("TZ");
  const std::string guardado = antes ? antes : "";
  // Three hours behind UTC, one hour less from the last Sunday of March to
  // the last Sunday of October at 02:00.
  setenv("TZ", "<-03>3<-02>,M3.5.0/2,M10.5.0/2", 1);
  // Makes the C library read the changed TZ.
  tzset();
  const TDateTime inverno = EncodeDateTime(2024, 1, 15, 10, 0, 0, 0);
  const TDateTime verao = EncodeDateTime(2024, 7, 15, 10, 0, 0, 0);
  // The offset is local time minus UTC, in minutes. Going to UTC subtracts it: 10:00 at -180 is
  // 13:00, and in summer at -120 it is 12:00.
  EXPECT_EQ(LocalUtcOffsetMinutes(inverno), -180);
  EXPECT_EQ(LocalUtcOffsetMinutes(verao), -120);
  // Moving by a fraction of a day leaves rounding noise; 1e-9 of a day is under a tenth of a
  // millisecond.
  EXPECT_NEAR(LocalToUtc(inverno).Value, EncodeDateTime(2024, 1, 15, 13, 0, 0, 0).Value, 1e-9);
  EXPECT_NEAR(LocalToUtc(verao).Value, EncodeDateTime(2024, 7, 15, 12, 0, 0, 0).Value, 1e-9);
  EXPECT_NEAR(UtcToLocal(LocalToUtc(verao)).Value, verao.Value, 1e-9);
  // On that Sunday the clock jumps from 02:00 to 03:00, so 02:30 never occurs, and the winter
  // offset is the one expected.
  EXPECT_EQ(LocalUtcOffsetMinutes(EncodeDateTime(2024, 3, 31, 2, 30, 0, 0)), -180);
  // An unset variable is removed again, not set to empty text, which would be a different state.
  if (antes)
    setenv("TZ", guardado.c_str(), 1);
  else
    unsetenv("TZ");
  // Needed a second time, or the library could keep the test's zone for whatever runs next.
  tzset();
}
