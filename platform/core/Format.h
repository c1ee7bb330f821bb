#pragma once
// The run-time's text and number routines with Brazilian format settings:
// decimal separator ",", thousands ".", short date "dd/mm/yyyy".
// Positions and lengths of Copy/Pos/Length count UTF-16 code units, as the
// original strings did; storage is UTF-8.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vorta {

struct FormatSettings {
  char DecimalSeparator = ',';
  char ThousandSeparator = '.';
  std::string ShortDateFormat = "dd/mm/yyyy";
  std::string LongTimeFormat = "hh:nn:ss";
  char DateSeparator = '/';
  char TimeSeparator = ':';
  std::string ShortTimeFormat = "hh:nn";
  std::string LongDateFormat = "dddd, d' de 'mmmm' de 'yyyy";
  std::string TimeAMString = "AM";
  std::string TimePMString = "PM";
  std::array<std::string, 12> ShortMonthNames = {"jan", "fev", "mar", "abr", "mai", "jun",
                                                 "jul", "ago", "set", "out", "nov", "dez"};
  std::array<std::string, 12> LongMonthNames = {"Janeiro",  "Fevereiro", "Março",    "Abril",
                                                "Maio",     "Junho",     "Julho",    "Agosto",
                                                "Setembro", "Outubro",   "Novembro", "Dezembro"};
  // Sunday first, as DayOfWeek counts.
  std::array<std::string, 7> ShortDayNames = {"dom", "seg", "ter", "qua", "qui", "sex", "sáb"};
  std::array<std::string, 7> LongDayNames = {"domingo",      "segunda-feira", "terça-feira",
                                             "quarta-feira", "quinta-feira",  "sexta-feira",
                                             "sábado"};
};

// The library-wide settings; the main block sets the short date format.
FormatSettings& DefaultFormatSettings();

// Float-format patterns: "0" digit, "#" optional digit, "." decimal point
// position, "," anywhere = thousands grouping, "E+00"/"E-00" exponent, text in
// quotes or any other character = literal. Sections "positive;negative;zero":
// the negative section is written without a sign of its own; a missing or
// empty one falls back to the first section with "-" in front; a value that
// rounds to zero at the section's decimals takes the zero section (else the
// first) and never shows a sign ("##,##0" of -0.4 is "0"). Rounding works on
// 18 significant digits of the value, halves away from zero ("0.00" of 1.005
// is "1,00": the stored double lies below the half). An empty pattern gives
// FloatToStr. Output uses the decimal and thousands separators of
// DefaultFormatSettings() (",", ".").
std::string FormatFloat(std::string_view format, double value);
// d dd ddd dddd ddddd dddddd, m mm mmm mmmm ("m" right after an hour = minutes),
// yy yyyy, h hh, n nn, s ss, z zzz, t tt, am/pm a/p ampm (12-hour clock), c,
// "/" and ":" as the settings' separators, quoted literals; case-insensitive.
// Names are the Brazilian ones of DefaultFormatSettings(). An empty format is "c".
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
int Length(const std::string& s);                       // UTF-16 code units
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
// Passes Value through an edit mask ("mask;save;blank") as the run-time's
// FormatMaskText does. Placeholders ('0', '9', '#', 'L', 'l', 'A', 'a', 'C',
// 'c') take the value's next character, or Blank once the value is used up;
// '>' / '<' / '<>' turn what follows to upper / lower / as typed case; '\'
// makes the next mask character a literal and '_' stands for a space. With a
// ";0" save section the value holds only what was typed and the literals are
// put in; otherwise the value already holds them, one character per literal
// position. '!' aligns a short value to the end (blanks in front). Characters
// beyond the mask's positions are dropped; the mask's blank section is for
// edit controls, text here is filled with Blank.
std::string FormatMaskText(const std::string& Mask, const std::string& Value, char Blank = ' ');

}  // namespace vorta
