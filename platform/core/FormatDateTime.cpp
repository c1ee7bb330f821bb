// FormatDateTime: the class library's date-time format specifiers, read
// case-insensitively, with names and separators from DefaultFormatSettings().
#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/core/DateTime.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

bool isQuote(char c) { return c == '"' || c == '\''; }

// `prefix` must be given in upper case, since only the text is folded; `at` may not exceed
// s.size(), or the unsigned subtraction wraps.
bool startsWithNoCase(std::string_view s, size_t at, std::string_view prefix) {
  if (s.size() - at < prefix.size()) return false;
  for (size_t k = 0; k < prefix.size(); ++k)
    if (std::toupper(static_cast<unsigned char>(s[at + k])) != prefix[k]) return false;
  return true;
}

// Whether an am/pm marker follows in the format: the hours are then 1..12.
bool hasHalfDayMarker(std::string_view s, size_t from) {
  for (size_t i = from; i < s.size(); ++i) {
    // Quoted text is skipped so that a literal "a/p" does not switch the hours; an unclosed quote
    // makes the rest literal, as Append reads it.
    if (isQuote(s[i])) {
      size_t close = s.find(s[i], i + 1);
      if (close == std::string_view::npos) return false;
      i = close;
    } else if (startsWithNoCase(s, i, "AM/PM") || startsWithNoCase(s, i, "A/P") ||
               startsWithNoCase(s, i, "AMPM")) {
      return true;
    }
  }
  return false;
}

// Pads with zeros up to `width` but never cuts: 5 at width 2 is "05", 12 at width 1 is "12".
std::string number(int value, int width) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%0*d", width, value);
  return buf;
}

class Formatter {
 public:
  Formatter(double value) : value_(value), parts_(DecodeDateTime(TDateTime(value))) {}

  void Append(std::string& out, std::string_view s, int depth) {
    const FormatSettings& fs = DefaultFormatSettings();
    // Literals, separators and am/pm markers leave it alone, so in "hh:mm" the "m" still follows
    // an hour. Being local, it starts afresh in each nested format.
    char last = 0;  // the last specifier letter, to read "m" after "h" as minutes
    for (size_t i = 0; i < s.size();) {
      char c = s[i];
      char up = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      if (isQuote(c)) {
        size_t close = s.find(c, i + 1);
        if (close == std::string_view::npos) close = s.size();
        out.append(s.substr(i + 1, close - i - 1));
        i = close + 1;
        continue;
      }
      if (up == 'A') {
        bool pm = parts_.Hour >= 12;
        if (startsWithNoCase(s, i, "AM/PM")) {
          // The marker is copied from the format itself and so keeps its case: "am/pm" at 15:00
          // skips three characters and writes "pm".
          out.append(s.substr(pm ? i + 3 : i, 2));
          i += 5;
        } else if (startsWithNoCase(s, i, "A/P")) {
          out.append(s.substr(pm ? i + 2 : i, 1));
          i += 3;
        } else if (startsWithNoCase(s, i, "AMPM")) {
          out += pm ? fs.TimePMString : fs.TimeAMString;
          i += 4;
        } else {
          out += c;
          ++i;
        }
        continue;
      }
      if (up == '/') {
        out += fs.DateSeparator;
        ++i;
        continue;
      }
      if (up == ':') {
        out += fs.TimeSeparator;
        ++i;
        continue;
      }
      if (std::string_view("CDMYHNSZT").find(up) == std::string_view::npos) {
        out += c;
        ++i;
        continue;
      }
      // A run of the same letter in either case is one specifier, and its length picks the form:
      // "Dd" counts as 2.
      size_t n = 1;
      while (i + n < s.size() && std::toupper(static_cast<unsigned char>(s[i + n])) == up) ++n;
      const int count = static_cast<int>(n);
      switch (up) {
        case 'C':
          Nested(out, fs.ShortDateFormat, depth);
          // A time of exactly midnight is left out, so a pure date shows no "00:00:00".
          if (parts_.Hour || parts_.Minute || parts_.Second || parts_.MilliSecond) {
            out += ' ';
            Nested(out, fs.LongTimeFormat, depth);
          }
          break;
        case 'D':
          // One or two letters give the day number, three or four its name; DayOfWeek counts from
          // 1, hence the -1 for the array index.
          if (count <= 2)
            out += number(parts_.Day, count);
          else if (count == 3)
            out += fs.ShortDayNames[static_cast<size_t>(DayOfWeek(TDateTime(value_)) - 1)];
          else if (count == 4)
            out += fs.LongDayNames[static_cast<size_t>(DayOfWeek(TDateTime(value_)) - 1)];
          else if (count == 5)
            Nested(out, fs.ShortDateFormat, depth);
          else
            Nested(out, fs.LongDateFormat, depth);
          break;
        case 'M':
          if (last == 'H')
            out += number(parts_.Minute, count >= 2 ? 2 : 1);
          else if (count <= 2)
            out += number(parts_.Month, count);
          else if (count == 3)
            out += fs.ShortMonthNames[static_cast<size_t>(parts_.Month - 1)];
          else
            out += fs.LongMonthNames[static_cast<size_t>(parts_.Month - 1)];
          break;
        case 'Y':
          // 2024 gives "24" for "y" or "yy", and "2024" from three letters on.
          out += count <= 2 ? number(parts_.Year % 100, 2) : number(parts_.Year, 4);
          break;
        case 'H': {
          int hour = parts_.Hour;
          // Only a marker later in this same format string counts. Hour 0 then becomes 12, 12
          // stays 12 and 13 becomes 1.
          if (hasHalfDayMarker(s, i + n)) {
            hour %= 12;
            if (hour == 0) hour = 12;
          }
          out += number(hour, count >= 2 ? 2 : 1);
          break;
        }
        case 'N':
          out += number(parts_.Minute, count >= 2 ? 2 : 1);
          break;
        case 'S':
          out += number(parts_.Second, count >= 2 ? 2 : 1);
          break;
        case 'Z':
          // "z" and "zz" write 7 ms as "7"; "zzz" writes "007".
          out += number(parts_.MilliSecond, count >= 3 ? 3 : 1);
          break;
        case 'T':
          Nested(out, count == 1 ? fs.ShortTimeFormat : fs.LongTimeFormat, depth);
          break;
      }
      last = up;
      i += n;
    }
  }

 private:
  // The settings' own formats may not name themselves: one level is enough.
  void Nested(std::string& out, const std::string& format, int depth) {
    // The caller's format runs at depth 0 and nested ones at 1 and 2; anything deeper writes
    // nothing, which ends the recursion if ShortDateFormat itself contains "c".
    if (depth < 2) Append(out, format, depth + 1);
  }

  double value_;
  DateParts parts_;
};

}  // namespace

std::string FormatDateTime(std::string_view format, double value) {
  std::string out;
  // The value is decoded once here, and nested formats reuse the same parts.
  Formatter f(value);
  if (format.empty())
    f.Append(out, "c", 0);
  else
    f.Append(out, format, 0);
  return out;
}

}  // namespace vorta
