#pragma once
// Oracle's datetime format models on day numbers (days since 1899-12-30,
// the fraction the time of day): what TO_CHAR prints, what TO_DATE reads,
// and where TRUNC, ROUND and NEXT_DAY land.
//
// The sessions' NLS settings are Brazilian: month and day names are
// Portuguese (TO_DATE and NEXT_DAY also read the English ones), the week
// starts on Sunday (D, DAY, TRUNC(d, 'D')), the radix character X is ",",
// DL is 'fmDay, dd "de" fmMonth "de" yyyy', DS 'DD/MM/YYYY' and TS
// 'HH24:MI:SS'. Spelled numbers (YEAR, the SP suffix) are English, as
// Oracle spells them in every language.
//
// Every element Oracle documents is read. What a day number cannot carry
// fails with a message naming the element: the time zone elements (TZH,
// TZM, TZR, TZD), the era names of the non-Gregorian calendars (E, EE) and
// dates before the year 1.
#include <string>
#include <string_view>

namespace vorta::oracle {

// Each returns false and leaves an Oracle error text ("ORA-01821: ...") in
// `error` when the format or the value cannot be used.
bool FormatDate(double value, std::string_view format, std::string& out, std::string& error);
// `now` gives the defaults Oracle takes for what the text leaves out: the
// current year and month; the day is 1 and the time midnight.
bool ParseDate(std::string_view text, std::string_view format, double now, double& out,
               std::string& error);
// As ParseDate, but the text must fill the whole format: a number that may
// be a date's digits ("20240131") is read as one only then.
bool ParseWholeDate(std::string_view text, std::string_view format, double now, double& out,
                    std::string& error);
// Whether `format` reads as a datetime format model; TO_CHAR of a number
// takes any other format as a number format.
bool IsDateFormat(std::string_view format);
bool TruncDate(double value, std::string_view format, double& out, std::string& error);
bool RoundDate(double value, std::string_view format, double& out, std::string& error);
// The first day after `value` named `dayName` (full or abbreviated; what
// follows a valid abbreviation is ignored), keeping the time of day.
bool NextDay(double value, std::string_view dayName, double& out, std::string& error);
// Whether `value` is a day number a date can hold: Julian days 1 to 5373484,
// 4712 BC to the end of 9999. Anything else (a stray number, an overflow)
// takes the calendar arithmetic outside its integers.
bool HoldsDate(double value, std::string& error);

}  // namespace vorta::oracle
