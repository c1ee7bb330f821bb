/*
 * Converts day-number dates to and from calendar fields and text. Encoding validates the fields,
 * then adds a time fraction to a whole day; decoding rounds to the millisecond in split before any
 * field is derived. The text readers advance a shared index past what they accept, and the Try
 * functions write their result only once that index has reached the end of the text. For days
 * before 0 the fraction is subtracted instead of added, a rule that encoding, splitting, month
 * arithmetic and parsing share.
 */
#include "platform/core/DateTime.h"

#include <cmath>
#include <cstdio>

#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, so January and February belong to the year before and the leap
  // day comes last. 1970-01-01 becomes year 1969, day 306 of that year, and the result is 0.
  y -= m <= 2;
  // Division truncates towards zero, so negative years are shifted first to get the floor; yoe
  // then stays within 0..399.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// Inverse of daysFromCivil, using the same March-based year and 400-year eras of 146097 days.
void civilFromDays(int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // The corrections take out the leap days before dividing by 365, so the last day of a leap year
  // doesn't spill into the next.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // mp 10 and 11 are January and February, which go back to the following calendar year.
  y = static_cast<int>(yy + (m <= 2));
}

constexpr int64_t kEpochOffset = 25569;  // 1970-01-01 as a TDateTime

// The whole day and the milliseconds of the day, as the run-time splits a
// TDateTime: negative values count days backwards but times forwards.
void split(TDateTime value, int64_t& day, int64_t& msOfDay) {
  double v = value.Value;
  double whole = std::trunc(v);
  // The fraction's sign is dropped: -1.25 is day -1 at 06:00, that is 1899-12-29 06:00.
  double frac = std::fabs(v - whole);
  int64_t ms = static_cast<int64_t>(std::llround(frac * 86400000.0));
  day = static_cast<int64_t>(whole);
  // Rounding can reach a full 24 hours; the carry moves away from zero, because the day's
  // magnitude is what grows.
  if (ms >= 86400000) {
    ms -= 86400000;
    day += v < 0 ? -1 : 1;
  }
  msOfDay = ms;
}

}  // namespace

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  // February's 28 is replaced by 29 in leap years below; a month outside 1..12 returns 0 before
  // the table is indexed.
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

bool IsValidDate(int year, int month, int day) {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
         day <= DaysInMonth(year, month);
}

TDateTime EncodeDate(int year, int month, int day) {
  if (!IsValidDate(year, month, day)) throw EConvertError("Invalid argument to date encode");
  return TDateTime(static_cast<double>(daysFromCivil(year, month, day) + kEpochOffset));
}

TDateTime EncodeTime(int hour, int minute, int second, int millisecond) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
      millisecond < 0 || millisecond > 999)
    throw EConvertError("Invalid argument to time encode");
  return TDateTime((hour * 3600000.0 + minute * 60000.0 + second * 1000.0 + millisecond) /
                   86400000.0);
}

TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second,
                         int millisecond) {
  double d = EncodeDate(year, month, day).Value;
  double t = EncodeTime(hour, minute, second, millisecond).Value;
  // Day -1 at 06:00 is stored as -1.25, not -0.75, which split would read as day 0 at 18:00.
  return TDateTime(d >= 0 ? d + t : d - t);
}

DateParts DecodeDateTime(TDateTime value) {
  int64_t day, ms;
  split(value, day, ms);
  int y, m, d;
  // Day numbers start at 1899-12-30, while civilFromDays expects days since 1970-01-01.
  civilFromDays(day - kEpochOffset, y, m, d);
  DateParts p;
  p.Year = static_cast<uint16_t>(y);
  p.Month = static_cast<uint16_t>(m);
  p.Day = static_cast<uint16_t>(d);
  p.Hour = static_cast<uint16_t>(ms / 3600000);
  p.Minute = static_cast<uint16_t>(ms / 60000 % 60);
  p.Second = static_cast<uint16_t>(ms / 1000 % 60);
  p.MilliSecond = static_cast<uint16_t>(ms % 1000);
  return p;
}

void DecodeDate(TDateTime value, uint16_t& year, uint16_t& month, uint16_t& day) {
  DateParts p = DecodeDateTime(value);
  year = p.Year;
  month = p.Month;
  day = p.Day;
}

void DecodeTime(TDateTime value, uint16_t& hour, uint16_t& minute, uint16_t& second,
                uint16_t& millisecond) {
  DateParts p = DecodeDateTime(value);
  hour = p.Hour;
  minute = p.Minute;
  second = p.Second;
  millisecond = p.MilliSecond;
}

int DayOfWeek(TDateTime value) {
  int64_t day = static_cast<int64_t>(std::trunc(value.Value));
  // 1899-12-30 was a Saturday (7).
  int64_t r = ((day % 7) + 7) % 7;  // 0 -> Saturday
  // Shifts Saturday from 0 to 7: day 0 gives 6 + 1 = 7, day 1 gives 0 + 1 = 1, Sunday.
  return static_cast<int>((r + 6) % 7) + 1;
}

TDateTime IncMonth(TDateTime value, int months) {
  DateParts p = DecodeDateTime(value);
  // Months are counted from year 0 with January as 0, so division and remainder give the year and
  // month back. 2024-01-31 plus 1 gives 24289, hence 2024 and month 2, and the day is cut to 29. A
  // result outside years 1..9999 makes EncodeDate throw.
  int total = p.Year * 12 + (p.Month - 1) + months;
  int y = total / 12, m = total % 12 + 1;
  int d = p.Day;
  if (d > DaysInMonth(y, m)) d = DaysInMonth(y, m);
  // The time of day carries over; before 1899-12-30 it counts forwards from
  // a day that counts backwards, so it is added with the day's sign.
  double time = std::fabs(value.Value - std::trunc(value.Value));
  double day = EncodeDate(y, m, d).Value;
  return TDateTime(day >= 0 ? day + time : day - time);
}

TDateTime DateOf(TDateTime value) { return TDateTime(std::trunc(value.Value)); }
TDateTime TimeOf(TDateTime value) {
  // The absolute value keeps the time positive for days before 0 as well.
  return TDateTime(std::fabs(value.Value - std::trunc(value.Value)));
}

TDateTime Now() { return TDateTime(CurrentClock().Now()); }
TDateTime Date() { return DateOf(Now()); }
TDateTime Time() { return TimeOf(Now()); }

std::string DateToStr(TDateTime value) {
  return FormatDateTime(DefaultFormatSettings().ShortDateFormat, value.Value);
}

std::string TimeToStr(TDateTime value) {
  return FormatDateTime(DefaultFormatSettings().LongTimeFormat, value.Value);
}

std::string DateTimeToStr(TDateTime value) {
  DateParts p = DecodeDateTime(value);
  // Tests the decoded parts, so a fraction that rounds to zero milliseconds counts as midnight.
  if (p.Hour == 0 && p.Minute == 0 && p.Second == 0 && p.MilliSecond == 0) return DateToStr(value);
  return DateToStr(value) + " " + TimeToStr(value);
}

namespace {

// Reads an unsigned number at `i`; false when there is no digit.
bool readNumber(const std::string& s, size_t& i, int& value, int& digits) {
  value = 0;
  digits = 0;
  // Nine digits at most keep the value within int; further digits stay unread and make the
  // caller's next check fail.
  while (i < s.size() && s[i] >= '0' && s[i] <= '9' && digits < 9) {
    value = value * 10 + (s[i++] - '0');
    ++digits;
  }
  return digits > 0;
}

void skipBlanks(const std::string& s, size_t& i) {
  while (i < s.size() && s[i] == ' ') ++i;
}

// "d/m/y" or "d/m" (current year); two-digit years fall in 1950..2049.
bool readDate(const std::string& s, size_t& i, TDateTime& out) {
  const char sep = DefaultFormatSettings().DateSeparator;
  int parts[3] = {0, 0, 0}, digits = 0, count = 0;
  for (; count < 3; ++count) {
    if (count > 0) {
      // A missing separator ends the date instead of failing, so "5/3 10:30" stops after two parts
      // and leaves the time to the caller.
      if (i >= s.size() || s[i] != sep) break;
      ++i;
    }
    if (!readNumber(s, i, parts[count], digits)) return false;
  }
  // One number alone is no date; this is how "10:30" gets refused here and then tried as a time.
  if (count < 2) return false;
  int year = parts[2];
  if (count == 2) {
    year = DecodeDateTime(Date()).Year;
  } else if (digits <= 2) {
    year += year < 50 ? 2000 : 1900;
  }
  // Checked before encoding, so bad input returns false where EncodeDate would throw.
  if (!IsValidDate(year, parts[1], parts[0])) return false;
  out = EncodeDate(year, parts[1], parts[0]);
  return true;
}

// "h:n", "h:n:s" or "h:n:s.zzz".
bool readTime(const std::string& s, size_t& i, TDateTime& out) {
  const char sep = DefaultFormatSettings().TimeSeparator;
  int h = 0, n = 0, sec = 0, ms = 0, digits = 0;
  if (!readNumber(s, i, h, digits) || i >= s.size() || s[i] != sep) return false;
  ++i;
  if (!readNumber(s, i, n, digits)) return false;
  if (i < s.size() && s[i] == sep) {
    ++i;
    if (!readNumber(s, i, sec, digits)) return false;
    if (i < s.size() && (s[i] == '.' || s[i] == ',')) {
      ++i;
      if (!readNumber(s, i, ms, digits) || digits > 3) return false;
      // Digits after the point are a decimal fraction: ".5" reads as 5 and is scaled to 500
      // milliseconds.
      for (; digits < 3; ++digits) ms *= 10;
    }
  }
  // Only upper bounds need checking, as readNumber accepts no sign; this keeps EncodeTime from
  // throwing.
  if (h > 23 || n > 59 || sec > 59) return false;
  out = EncodeTime(h, n, sec, ms);
  return true;
}

TDateTime combine(TDateTime date, TDateTime time) {
  return TDateTime(date.Value >= 0 ? date.Value + time.Value : date.Value - time.Value);
}

}  // namespace

bool TryStrToDate(const std::string& text, TDateTime& out) {
  size_t i = 0;
  TDateTime d;
  skipBlanks(text, i);
  if (!readDate(text, i, d)) return false;
  skipBlanks(text, i);
  if (i != text.size()) return false;
  out = d;
  return true;
}

bool TryStrToDateTime(const std::string& text, TDateTime& out) {
  size_t i = 0;
  TDateTime d, t;
  skipBlanks(text, i);
  size_t start = i;
  if (readDate(text, i, d)) {
    skipBlanks(text, i);
    // With nothing left after the date, t keeps its default 0, midnight.
    if (i < text.size() && !readTime(text, i, t)) return false;
  } else {
    // readDate may have moved the index before failing, so the time is read from the saved start.
    i = start;  // a time alone is a time of day 0
    d = TDateTime(0);
    if (!readTime(text, i, t)) return false;
  }
  skipBlanks(text, i);
  if (i != text.size()) return false;
  out = combine(d, t);
  return true;
}

TDateTime StrToDateTime(const std::string& text) {
  TDateTime v;
  if (!TryStrToDateTime(text, v))
    throw EConvertError("'" + text + "' não é uma data e hora válida");
  return v;
}

TDateTime StrToDate(const std::string& text) {
  TDateTime v;
  if (!TryStrToDate(text, v)) throw EConvertError("'" + text + "' não é uma data válida");
  return v;
}

bool TryStrToTime(const std::string& text, TDateTime& out) {
  size_t i = 0;
  TDateTime t;
  skipBlanks(text, i);
  if (!readTime(text, i, t)) return false;
  skipBlanks(text, i);
  // Trailing text is refused and out keeps its former value.
  if (i != text.size()) return false;
  out = t;
  return true;
}

TDateTime StrToTime(const std::string& text) {
  TDateTime v;
  if (!TryStrToTime(text, v)) throw EConvertError("'" + text + "' não é uma hora válida");
  return v;
}

}  // namespace vorta
