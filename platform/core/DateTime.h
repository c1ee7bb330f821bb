#pragma once
// TDateTime: days since 1899-12-30 as a double; the fraction is the time of
// day (0.125 = 03:00). The database stores dates as the same number.
#include <compare>
#include <cstdint>
#include <string>

namespace vorta {

struct TDateTime {
  double Value = 0;

  constexpr TDateTime() = default;
  constexpr explicit TDateTime(double days) : Value(days) {}
  constexpr operator double() const { return Value; }
  constexpr auto operator<=>(const TDateTime&) const = default;
};

struct DateParts {
  uint16_t Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0, MilliSecond = 0;
};

bool IsValidDate(int year, int month, int day);
// Throws EConvertError for an impossible date or time.
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int millisecond);
TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second,
                         int millisecond);
DateParts DecodeDateTime(TDateTime value);
void DecodeDate(TDateTime value, uint16_t& year, uint16_t& month, uint16_t& day);
void DecodeTime(TDateTime value, uint16_t& hour, uint16_t& minute, uint16_t& second,
                uint16_t& millisecond);
int DayOfWeek(TDateTime value);  // 1 = Sunday .. 7 = Saturday
bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
TDateTime IncMonth(TDateTime value, int months);
TDateTime DateOf(TDateTime value);  // the day, time cut
TDateTime TimeOf(TDateTime value);

// Current local time from the injectable clock (see Clock.h).
TDateTime Now();
TDateTime Date();
TDateTime Time();

// The settings' short date format ("dd/mm/yyyy") and long time format
// ("hh:nn:ss"); DateTimeToStr leaves the time out when it is midnight.
std::string DateToStr(TDateTime value);
std::string TimeToStr(TDateTime value);
std::string DateTimeToStr(TDateTime value);
// Dates are day/month[/year] with the settings' date separator; a missing
// year is the current one, a two-digit year falls in 1950..2049; impossible
// dates ("31/02/2020") and trailing text are refused. StrToDate takes a date
// alone; StrToDateTime a date, a date and "h:n[:s[.zzz]]", or a time alone.
// The StrTo... forms throw EConvertError.
TDateTime StrToDate(const std::string& text);
TDateTime StrToDateTime(const std::string& text);
bool TryStrToDate(const std::string& text, TDateTime& out);
bool TryStrToDateTime(const std::string& text, TDateTime& out);
// "h:n", "h:n:s" or "h:n:s.zzz" within a day (23:59:59.999 at most).
TDateTime StrToTime(const std::string& text);
bool TryStrToTime(const std::string& text, TDateTime& out);

}  // namespace vorta
