#pragma once
// The run-time's text and number routines with Brazilian format settings:
// decimal separator ",", thousands ".", short date "dd/mm/yyyy".
// Positions and lengths of Copy/Pos/Length count UTF-16 code units, as the
// original strings did; storage is UTF-8.
#include <cstdint>
#include <string>
#include <string_view>

namespace vorta {

struct FormatSettings {
  char DecimalSeparator = ',';
  char ThousandSeparator = '.';
  std::string ShortDateFormat = "dd/mm/yyyy";
  std::string LongTimeFormat = "hh:nn:ss";
};

// The library-wide settings; the main block sets the short date format.
FormatSettings& DefaultFormatSettings();

// Float-format patterns: "0" digit, "#" optional digit, "." decimal point
// position, "," anywhere = thousands grouping, ";" sections
// (positive;negative;zero), quoted literals. Halves round away from zero.
std::string FormatFloat(std::string_view format, double value);
// "dd/mm/yyyy", "hh:nn:ss", "yyyy-mm-dd", "mm", "yy", "mmmm" ...
std::string FormatDateTime(std::string_view format, double value);

std::string FloatToStr(double value);  // 15 significant digits, "," decimal
std::string IntToStr(int64_t value);
std::string CurrToStr(double value);

int StrToInt(const std::string& text);  // EConvertError when not an integer
int StrToIntDef(const std::string& text, int def);
bool TryStrToInt(const std::string& text, int& out);
bool TryStrToInt64(const std::string& text, int64_t& out);
double StrToFloat(const std::string& text);  // "," decimal; EConvertError
double StrToFloatDef(const std::string& text, double def);
bool TryStrToFloat(const std::string& text, double& out);

// 1-based, UTF-16 positions; out-of-range arguments are clamped as the run-time does.
std::string Copy(const std::string& s, int index, int count);
int Pos(const std::string& sub, const std::string& s);  // 0 when absent
int Length(const std::string& s);                        // UTF-16 code units
std::string Trim(const std::string& s);
std::string TrimLeft(const std::string& s);
std::string TrimRight(const std::string& s);
std::string UpperCase(const std::string& s);  // ASCII only, as the run-time's UpperCase
std::string LowerCase(const std::string& s);
std::string AnsiUpperCase(const std::string& s);  // accented letters too
std::string AnsiLowerCase(const std::string& s);
std::string StringOfChar(char c, int count);
std::string StringReplace(const std::string& s, const std::string& from, const std::string& to,
                          bool all, bool ignoreCase);
bool SameText(const std::string& a, const std::string& b);
std::string QuotedStr(const std::string& s);

}  // namespace vorta
