#include <gtest/gtest.h>

#include <string>

#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

using namespace vorta;

namespace {

struct FloatCase {
  const char* format;
  double value;
  const char* expected;
};

TEST(FormatFloat, PatternsOfTheScreens) {
  const FloatCase cases[] = {
      // optional digits: nothing at all for zero, no leading zero for a fraction
      {"#.##", 0, ""},
      {"#.##", 0.5, ",5"},
      {"#.##", 1536.0 / 1024, "1,5"},
      {"0.##", 2.50, "2,5"},
      {"0.##", 2, "2"},
      {"0.0#", 2, "2,0"},
      {"000000", 42, "000042"},
      {"00000", 7, "00007"},
      {"00000000000000", 12345678000195.0, "12345678000195"},
      {"0", 1234567, "1234567"},
      {"0.0", -0.25, "-0,3"},
      // grouping: one comma anywhere groups every three digits
      {"#,##0.00", 1234567.891, "1.234.567,89"},
      {",0.00", 1234.5, "1.234,50"},
      {"##,##0", 1234567, "1.234.567"},
      {"##,##0", 999, "999"},
      {"###,###,##0.000", 12345.6789, "12.345,679"},
      {"#,###,###,##0.00", -9876543.21, "-9.876.543,21"},
      {"##,##0.0000", 0.00005, "0,0001"},
      // literals, quoted or not, keep their place
      {"#.## Mb", 3.25, "3,25 Mb"},
      {"#.## Gb", 0, " Gb"},
      {"\"R$ \"#,##0.00", -5, "-R$ 5,00"},
      {"'Total: '0", 3, "Total: 3"},
      {"0 \"kg;g\"", 2, "2 kg;g"},
      // scientific
      {"0.00E+00", 12345, "1,23E+04"},
      {"0.00E-00", 0.000123, "1,23E-04"},
      {"0.0E+0", 0, "0,0E+0"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatFloat(c.format, c.value), c.expected) << c.format << " of " << c.value;
}

TEST(FormatFloat, SectionsAndTheSignOfZero) {
  const FloatCase cases[] = {
      // the negative section carries its own sign, if any; "-" in it is a literal
      {",0.00;(,0.00)", -1234.5, "(1.234,50)"},
      {",0.00;(-,0.00)", -1234.5, "(-1.234,50)"},
      {",0.00;(-,0.00)", 1234.5, "1.234,50"},
      // an empty negative section is the positive one with a minus
      {"0.00;;\"zero\"", -1.5, "-1,50"},
      {"0.00;;\"zero\"", 0, "zero"},
      // rounding to zero at the section's decimals: zero section, never a sign
      {"0.00;(0.00);\"-\"", 0.004, "-"},
      {"0.00;(0.00);\"-\"", -0.004, "-"},
      {",0.00;(-,0.00)", -0.001, "0,00"},
      {"##,##0", -0.4, "0"},
      {"0.0", -0.04, "0,0"},
      {"#.##", -0.001, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatFloat(c.format, c.value), c.expected) << c.format << " of " << c.value;
}

// Display rounding works on the decimal digits of the stored value: halves
// away from zero, but a double that lies just below a half stays below it.
TEST(FormatFloat, RoundsTheDecimalDigitsOfTheValue) {
  const FloatCase cases[] = {
      {"0.00", 0.125, "0,13"},    // exact half
      {"0.00", -0.125, "-0,13"},  // away from zero
      {"0", 2.5, "3"},
      {"0", 3.5, "4"},
      {"0.00", 1.005, "1,00"},     // 1.00499999999999989...
      {"0.00", 2.675, "2,67"},     // 2.67499999999999982...
      {"0.00", 1.115, "1,11"},     // 1.11499999999999999...
      {"0.00", 9.995, "9,99"},     // 9.99499999999999922...
      {"0.00", 99.999, "100,00"},  // carry into a new integer digit
      {"#,##0.00", 999999.996, "1.000.000,00"},
      {"0.000", 1e-7, "0,000"},
      {"0", 1e20, "100000000000000000000"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatFloat(c.format, c.value), c.expected) << c.format << " of " << c.value;
}

TEST(FormatFloat, EmptyPatternIsTheGeneralText) { EXPECT_EQ(FormatFloat("", 10.5), "10,5"); }

struct DateCase {
  const char* format;
  const char* expected;
};

TEST(FormatDateTime, Specifiers) {
  // Tuesday 2024-03-05 14:07:09.045
  const double value = EncodeDateTime(2024, 3, 5, 14, 7, 9, 45).Value;
  const DateCase cases[] = {
      {"dd/mm/yyyy", "05/03/2024"},
      {"d/m/yy", "5/3/24"},
      {"DD/MM/YYYY", "05/03/2024"},
      {"yyyy-mm-dd", "2024-03-05"},
      {"MM", "03"},
      {"YY", "24"},
      {"ddd dddd", "ter terça-feira"},
      {"mmm mmmm", "mar Março"},
      {"hh:nn:ss", "14:07:09"},
      {"h:n:s", "14:7:9"},
      {"hh:mm", "14:07"},  // "m" right after an hour is the minute
      {"z zzz", "45 045"},
      {"hh:nn am/pm", "02:07 pm"},
      {"h AM/PM", "2 PM"},
      {"h a/p", "2 p"},
      {"c", "05/03/2024 14:07:09"},
      {"t", "14:07"},
      {"tt", "14:07:09"},
      {"ddddd", "05/03/2024"},
      {"dddddd", "terça-feira, 5 de Março de 2024"},
      {"dd 'de' mmmm 'de' yyyy", "05 de Março de 2024"},
      {"\"Emissão: \"dd/mm/yyyy", "Emissão: 05/03/2024"},
      {"dd/mm/yyyy a dd/mm/yyyy", "05/03/2024 a 05/03/2024"},
      {"", "05/03/2024 14:07:09"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatDateTime(c.format, value), c.expected) << c.format;
}

TEST(FormatDateTime, MidnightNoonAndDatesBeforeTheEpoch) {
  EXPECT_EQ(FormatDateTime("c", EncodeDate(2020, 1, 31).Value), "31/01/2020");
  EXPECT_EQ(FormatDateTime("hh:nn am/pm", EncodeTime(0, 5, 0, 0).Value), "12:05 am");
  EXPECT_EQ(FormatDateTime("hh:nn am/pm", EncodeTime(12, 0, 0, 0).Value), "12:00 pm");
  EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn", -1.25), "29/12/1899 06:00");
  EXPECT_EQ(FormatDateTime("mmmm", EncodeDate(2021, 12, 1).Value), "Dezembro");
}

TEST(FormatDateTime, FollowsTheSettings) {
  FormatSettings saved = DefaultFormatSettings();
  DefaultFormatSettings().DateSeparator = '-';
  DefaultFormatSettings().ShortDateFormat = "yyyy/mm/dd";
  EXPECT_EQ(FormatDateTime("c", EncodeDate(2020, 1, 2).Value), "2020-01-02");
  EXPECT_EQ(DateToStr(EncodeDate(2020, 1, 2)), "2020-01-02");
  DefaultFormatSettings() = saved;
}

}  // namespace

TEST(Format, FormatMaskTextFollowsTheEditMask) {
  struct Caso {
    const char* mascara;
    const char* valor;
    const char* esperado;
  } casos[] = {
      // Without a ";0" section the value holds the literals.
      {"99999", "123", "123  "},                   // blanks where the value ends
      {"99999.99", "00012.50", "00012.50"},        // a formatted number stays as it is
      {"99/99/9999", "15/03/2024", "15/03/2024"},  // literals stand in the value
      {"\\9999", "x12", "912 "},                   // an escaped placeholder is a literal
      {"!>LL-999;1;_", "ab-12", "AB-12 "},         // case steered; saved value not shifted
      {"CCC", "ção", "ção"},                       // characters, not bytes
      // ";0": the value is what was typed, the literals are put in.
      {"00.000.000/0000-00;0;_", "44556600019952", "44.556.600/0199-52"},
      {"!99.999.999/9999-99;0;_", "44556600019952", "44.556.600/0199-52"},
      {"000.000.000-00;0;_", "12345678909", "123.456.789-09"},              // CPF
      {"00000-000;0;_", "01310100", "01310-100"},                           // CEP
      {"(00) 0000-0000;0;_", "1133334444", "(11) 3333-4444"},               // phone
      {"!(99) 90000-0000;0;_", "11987654321", "(11) 98765-4321"},           // mobile
      {">LLL-0000;0;_", "abc1234", "ABC-1234"},                             // plate
      {">LLL0A00;0;_", "abc1d23", "ABC1D23"},                               // new plate
      {"<LL>LL<>LL;0;_", "AbCdEf", "abCDEf"},                               // case switches
      {"000\\-000_00;0", "12345678", "123-456 78"},                         // '\' and '_'
      {"00.000.000/0000-00;0;_", "4455660", "44.556.60 /    -  "},          // short: blanks
      {"!99.999.999/9999-99;0;_", "1952", "  .   .   /  19-52"},            // short, '!': in front
      {"00.000.000/0000-00;0;_", "445566000199521", "44.556.600/0199-52"},  // long: cut
      {"00-00;0;_", "", "  -  "},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(vorta::FormatMaskText(c.mascara, c.valor), c.esperado)
        << c.mascara << " <- " << c.valor;
}
