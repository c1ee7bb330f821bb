/*
 * Converts between day numbers (whole part the day, fraction the time of day) and text through
 * Oracle format models, and truncates, rounds and advances such day numbers. Tokenize turns a
 * model into a list of items and Expand replaces the short forms among them; printing then walks
 * the items over a Moment made by Split, while parsing walks them over the text with a Reader,
 * fills a Reading and lets MakeDate check it and build the day number. Truncating and rounding
 * share UnitOf and Start instead of the item list. Failures return false with an ORA- message in
 * the caller's error string.
 */
#include "platform/db/oracle/DateFormat.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <set>
#include <utility>
#include <vector>

#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace vorta::oracle {

namespace {

// --- the calendar -------------------------------------------------------------
// Proleptic Gregorian, on day numbers: day 0 is 1899-12-30, day 25569 is
// 1970-01-01.

constexpr long long kDay0To1970 = 25569;
// Split rounds the time of day to this grid, so a fraction can round up to a full day and has to
// be carried into the day.
constexpr long long kMicrosPerDay = 86400000000LL;
// Oracle's Julian day of 1899-12-30 (J counts from 1 January 4712 BC).
constexpr long long kJulianOfDay0 = 2415019;

// Day is the day of the month here, unlike Moment, where Day is the day number and Dom the day of
// the month.
struct Civil {
  int Year, Month, Day;
};

// Counts in 400-year eras of 146097 days, with years that begin on 1 March so that the leap day
// comes last. For 2024-03-01 the era is 5, yoe 24, doy 0 and doe 8766, which gives 19783 days from
// 1970-01-01.
long long DaysFrom1970(long long y, int m, int d) {
  y -= m <= 2;
  // Division truncates toward zero, so a negative year is shifted by 399 first; otherwise the
  // years just before 0 would land in era 0 with a negative yoe.
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  // The fraction 153/5 reproduces the 31, 30, 31, 30, 31 pattern of the months from March on;
  // March is month 0 and February month 11.
  const long long doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// The inverse of DaysFrom1970, through the same March-based years: it finds the era, the year
// within it, then month and day. A change to one of the two must be matched in the other.
Civil CivilFrom1970(long long z) {
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const long long doe = z - era * 146097;
  // Takes out the leap days passed so far in the era before dividing by 365, so that the last day
  // of a leap year doesn't count as a day of the next year.
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // January and February were counted with the year before, so the calendar year is one higher for
  // them.
  return {static_cast<int>(yoe + era * 400 + (m <= 2)), m, d};
}

// These two shift between the 1970 count and the day numbers used everywhere else: 2024-03-01 is
// 19783 + 25569 = 45352.
long long DayNumber(int y, int m, int d) { return DaysFrom1970(y, m, d) + kDay0To1970; }
Civil CivilOf(long long day) { return CivilFrom1970(day - kDay0To1970); }
bool Leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
// The month must already be 1 to 12, as it indexes the table; MakeDate checks that before it calls
// this.
int DaysIn(int y, int m) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && Leap(y) ? 29 : kDays[m - 1];
}
// 1 Sunday .. 7 Saturday: the Brazilian territory's week. Day 1
// (1899-12-31) was a Sunday.
int WeekDay(long long day) { return static_cast<int>(((day - 1) % 7 + 7) % 7) + 1; }
// 1 Monday .. 7 Sunday, as ISO 8601 counts.
int IsoWeekDay(long long day) { return (WeekDay(day) + 5) % 7 + 1; }
// 4 January lies in ISO week 1 of its year, so the Monday of its week starts the ISO year. For
// 2025 it is a Saturday, and the start is five days earlier, 2024-12-30.
long long IsoYearStart(int isoYear) {
  long long jan4 = DayNumber(isoYear, 1, 4);
  return jan4 - (IsoWeekDay(jan4) - 1);
}

// A day number taken apart. The time of day is kept to the microsecond,
// which is what a double day number still carries for this era.
struct Moment {
  // The day number; Year, Month and Dom are its calendar date. Year counts 1 BC as 0 and 2 BC as
  // -1.
  long long Day = 0;
  int Year = 0, Month = 0, Dom = 0, Hour = 0, Minute = 0, Second = 0;
  long long Micros = 0;
  // Dow runs from 1 Sunday to 7 Saturday and Doy from 1; IsoYear can differ from Year in the days
  // around 1 January.
  int Dow = 0, Doy = 0, IsoYear = 0, IsoWeek = 0;
};

// Expects a value HoldsDate accepts, since it casts to integers without a check of its own.
// Flooring makes the time count forward from midnight for negative values too: -0.25 is 18:00 on
// day -1.
Moment Split(double value) {
  Moment m;
  double whole = std::floor(value);
  m.Day = static_cast<long long>(whole);
  long long us = std::llround((value - whole) * static_cast<double>(kMicrosPerDay));
  // A fraction within half a microsecond of midnight rounds to a whole day; without the carry it
  // would print as hour 24. This has to come before the calendar fields are worked out from Day.
  if (us >= kMicrosPerDay) ++m.Day, us -= kMicrosPerDay;
  Civil c = CivilOf(m.Day);
  m.Year = c.Year, m.Month = c.Month, m.Dom = c.Day;
  long long seconds = us / 1000000;
  m.Micros = us % 1000000;
  m.Hour = static_cast<int>(seconds / 3600);
  m.Minute = static_cast<int>(seconds / 60 % 60);
  m.Second = static_cast<int>(seconds % 60);
  m.Dow = WeekDay(m.Day);
  m.Doy = static_cast<int>(m.Day - DayNumber(m.Year, 1, 1) + 1);
  // An ISO week belongs to the year that holds its Thursday. For Monday 2024-12-30 that is
  // 2025-01-02, so IsoYear is 2025 and IsoWeek 1.
  long long thursday = m.Day - IsoWeekDay(m.Day) + 4;
  m.IsoYear = CivilOf(thursday).Year;
  m.IsoWeek = static_cast<int>((thursday - DayNumber(m.IsoYear, 1, 1)) / 7 + 1);
  return m;
}

// The opposite of Split for a day and a time of day: 18:00 adds 64800 / 86400 = 0.75. It checks no
// ranges, so the caller must have done so.
double Join(long long day, int hour, int minute, int second, long long micros) {
  return static_cast<double>(day) + (hour * 3600 + minute * 60 + second) / 86400.0 +
         static_cast<double>(micros) / static_cast<double>(kMicrosPerDay);
}

// --- names ----------------------------------------------------------------------

const char* const kMonths[] = {"JANEIRO",  "FEVEREIRO", "MARÇO",    "ABRIL",
                               "MAIO",     "JUNHO",     "JULHO",    "AGOSTO",
                               "SETEMBRO", "OUTUBRO",   "NOVEMBRO", "DEZEMBRO"};
// Portuguese names are the ones printed; the English tables below serve reading and NextDay. All
// month tables run from January at index 0.
const char* const kMon[] = {"JAN", "FEV", "MAR", "ABR", "MAI", "JUN",
                            "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"};
const char* const kMonthsEn[] = {"JANUARY",   "FEBRUARY", "MARCH",    "APRIL",
                                 "MAY",       "JUNE",     "JULY",     "AUGUST",
                                 "SEPTEMBER", "OCTOBER",  "NOVEMBER", "DECEMBER"};
const char* const kMonEn[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                              "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
// Indexed by Dow - 1, so Sunday comes first; the other day tables keep the same order because
// DayNames and NextDay derive the weekday from the index.
const char* const kDays[] = {"DOMINGO",      "SEGUNDA-FEIRA", "TERÇA-FEIRA", "QUARTA-FEIRA",
                             "QUINTA-FEIRA", "SEXTA-FEIRA",   "SÁBADO"};
const char* const kDy[] = {"DOM", "SEG", "TER", "QUA", "QUI", "SEX", "SÁB"};
const char* const kDaysEn[] = {"SUNDAY",   "MONDAY", "TUESDAY", "WEDNESDAY",
                               "THURSDAY", "FRIDAY", "SATURDAY"};
const char* const kDyEn[] = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
const char* const kRoman[] = {"I",   "II",   "III", "IV", "V",  "VI",
                              "VII", "VIII", "IX",  "X",  "XI", "XII"};
// Without FM, MONTH and DAY are padded to their longest name and RM to 4.
constexpr int kMonthWidth = 9;  // FEVEREIRO
// Widths count characters and not bytes, as PadNames measures them; they must follow the name
// tables if those change.
constexpr int kDayWidth = 13;   // SEGUNDA-FEIRA
constexpr int kRomanWidth = 4;

// A name read from the text, with the value it stands for.
struct Name {
  // Has to be upper case, since LongestAt compares exactly and the Reader upper-cases its input.
  std::string Text;  // upper case
  int Value;
};

// Full and short names in both languages, built once on first use. A spelling that two tables
// share, such as JAN, is listed twice with the same value, which does no harm to the search.
const std::vector<Name>& MonthNames() {
  static const std::vector<Name> names = [] {
    std::vector<Name> n;
    for (int m = 0; m < 12; ++m)
      for (const char* s : {kMonths[m], kMon[m], kMonthsEn[m], kMonEn[m]}) n.push_back({s, m + 1});
    // Accepts the month typed without its cedilla; otherwise "MARCO" would match just MAR and
    // leave "CO" unread.
    n.push_back({"MARCO", 3});
    return n;
  }();
  return names;
}

const std::vector<Name>& DayNames() {
  static const std::vector<Name> names = [] {
    std::vector<Name> n;
    for (int d = 0; d < 7; ++d) {
      std::string full = kDays[d];
      // Also takes the name without "-FEIRA", so "SEGUNDA" reads as Monday. A name without a
      // hyphen gives npos here and is simply listed whole again.
      for (const std::string& s : {full, full.substr(0, full.find('-')), std::string(kDy[d]),
                                   std::string(kDaysEn[d]), std::string(kDyEn[d])})
        n.push_back({s, d + 1});
    }
    // Spellings without accents, added by hand because names are compared byte for byte.
    for (auto [s, v] : {std::pair{"TERCA-FEIRA", 3}, std::pair{"TERCA", 3}, std::pair{"SABADO", 7},
                        std::pair{"SAB", 7}})
      n.push_back({s, v});
    return n;
  }();
  return names;
}

// Needs the longest match of LongestAt: "VIII" also begins with V, VI and VII, and a first match
// would leave letters behind.
const std::vector<Name>& RomanNames() {
  static const std::vector<Name> names = [] {
    std::vector<Name> n;
    for (int m = 0; m < 12; ++m) n.push_back({kRoman[m], m + 1});
    return n;
  }();
  return names;
}

// The longest name of `names` that `in` holds at `at`.
const Name* LongestAt(const std::string& in, size_t at, const std::vector<Name>& names) {
  // Position `at` must not lie beyond the end of the text, or compare throws. A later name of
  // equal length doesn't replace the first one found.
  const Name* best = nullptr;
  for (const Name& n : names)
    if (in.compare(at, n.Text.size(), n.Text) == 0 && (!best || n.Text.size() > best->Text.size()))
      best = &n;
  return best;
}

// --- spelled numbers (English in every language, as Oracle spells them) -------

const char* const kOnes[] = {"ZERO",    "ONE",     "TWO",       "THREE",    "FOUR",
                             "FIVE",    "SIX",     "SEVEN",     "EIGHT",    "NINE",
                             "TEN",     "ELEVEN",  "TWELVE",    "THIRTEEN", "FOURTEEN",
                             "FIFTEEN", "SIXTEEN", "SEVENTEEN", "EIGHTEEN", "NINETEEN"};
// The first two entries are placeholders: Spell takes numbers below 20 from kOnes, so the index n
// / 10 starts at 2.
const char* const kTens[] = {"",      "",      "TWENTY",  "THIRTY", "FORTY",
                             "FIFTY", "SIXTY", "SEVENTY", "EIGHTY", "NINETY"};

// Splits off the largest unit and calls itself for both halves: 2415 gives "TWO THOUSAND FOUR
// HUNDRED FIFTEEN". Julian day numbers are the reason it needs to reach the millions.
std::string Spell(long long n) {
  if (n < 0) return "MINUS " + Spell(-n);
  if (n < 20) return kOnes[n];
  if (n < 100) return std::string(kTens[n / 10]) + (n % 10 ? "-" + Spell(n % 10) : "");
  auto part = [&](long long unit, const char* word) {
    return Spell(n / unit) + " " + word + (n % unit ? " " + Spell(n % unit) : "");
  };
  if (n < 1000) return part(100, "HUNDRED");
  if (n < 1000000) return part(1000, "THOUSAND");
  return part(1000000, "MILLION");
}

// "TWENTY-ONE" -> "TWENTY-FIRST".
std::string SpellOrdinal(long long n) {
  // Just the last word becomes an ordinal, whether a blank or a hyphen precedes it.
  std::string s = Spell(n);
  size_t at = s.find_last_of(" -");
  size_t start = at == std::string::npos ? 0 : at + 1;
  std::string word = s.substr(start);
  static const std::pair<const char*, const char*> kIrregular[] = {
      {"ONE", "FIRST"},    {"TWO", "SECOND"}, {"THREE", "THIRD"},   {"FIVE", "FIFTH"},
      {"EIGHT", "EIGHTH"}, {"NINE", "NINTH"}, {"TWELVE", "TWELFTH"}};
  // Looked up before the general endings, since these words don't simply take TH.
  for (auto [cardinal, ordinal] : kIrregular)
    if (word == cardinal) return s.substr(0, start) + ordinal;
  // 20 is "TWENTY", which drops its Y and becomes "TWENTIETH".
  if (word.back() == 'Y') return s.substr(0, s.size() - 1) + "IETH";
  return s + "TH";
}

std::string OrdinalSuffix(long long n) {
  long long tens = n % 100, units = n % 10;
  // 11, 12 and 13 take TH in spite of their last digit, as do 111 to 113, so they are tested
  // before the units.
  if (tens >= 11 && tens <= 13) return "TH";
  return units == 1 ? "ST" : units == 2 ? "ND" : units == 3 ? "RD" : "TH";
}

// As a year is said: in two halves ("TWENTY TWENTY-SIX", "NINETEEN
// FIVE"), but "TWO THOUSAND FIVE" and "NINETEEN HUNDRED".
std::string SpellYear(int y) {
  if (y < 100) return Spell(y);
  // 2005 splits into 20 and 5 and takes the THOUSAND branch; 1905 splits into 19 and 5 and is said
  // in halves; 1900 has a low half of 0 and ends in HUNDRED.
  int high = y / 100, low = y % 100;
  if (high % 10 == 0 && low < 10)
    return Spell(high / 10) + " THOUSAND" + (low ? " " + Spell(low) : std::string());
  return Spell(high) + (low ? " " + Spell(low) : std::string(" HUNDRED"));
}

// --- the format model ---------------------------------------------------------

enum class El {
  Text,
  Punct,
  // FM and FX are switches: Tokenize applies them to the items that follow and stores no item for
  // them.
  FM,
  FX,
  // Stands for both AD and BC, as AM does for AM and PM: the date chooses which is printed, and
  // either is accepted when read.
  AD,
  ADDots,
  AM,
  AMDots,
  CC,
  SCC,
  D,
  Day,
  DD,
  DDD,
  // DL, DS and TS stand for whole models and are replaced by Expand before items are printed or
  // read.
  DL,
  DS,
  DY,
  E,
  EE,
  FF,
  HH,
  HH12,
  HH24,
  I,
  IY,
  IYY,
  IYYY,
  IW,
  J,
  MI,
  MM,
  Mon,
  Month,
  Q,
  RM,
  RR,
  RRRR,
  SS,
  SSSSS,
  TS,
  TZD,
  TZH,
  TZM,
  TZR,
  W,
  WW,
  X,
  YComma,
  Year,
  SYear,
  Y,
  YY,
  YYY,
  YYYY,
  SYYYY,
};

// One spelling in upper case and the element it selects; several spellings may lead to the same
// element.
struct Spelling {
  const char* Name;
  El Kind;
};

// Longest first wherever one element begins another.
const Spelling kElements[] = {
    {"SYYYY", El::SYYYY},  {"SYEAR", El::SYear}, {"SSSSS", El::SSSSS}, {"SCC", El::SCC},
    {"Y,YYY", El::YComma}, {"YYYY", El::YYYY},   {"YYY", El::YYY},     {"YEAR", El::Year},
    {"YY", El::YY},        {"Y", El::Y},         {"RRRR", El::RRRR},   {"RR", El::RR},
    {"RM", El::RM},        {"IYYY", El::IYYY},   {"IYY", El::IYY},     {"IY", El::IY},
    {"IW", El::IW},        {"I", El::I},         {"MONTH", El::Month}, {"MON", El::Mon},
    {"MM", El::MM},        {"MI", El::MI},       {"DAY", El::Day},     {"DDD", El::DDD},
    {"DD", El::DD},        {"DY", El::DY},       {"DL", El::DL},       {"DS", El::DS},
    {"D", El::D},          {"HH24", El::HH24},   {"HH12", El::HH12},   {"HH", El::HH},
    {"SS", El::SS},        {"FF", El::FF},       {"A.M.", El::AMDots}, {"P.M.", El::AMDots},
    {"AM", El::AM},        {"PM", El::AM},       {"A.D.", El::ADDots}, {"B.C.", El::ADDots},
    {"AD", El::AD},        {"BC", El::AD},       {"CC", El::CC},       {"Q", El::Q},
    {"WW", El::WW},        {"W", El::W},         {"J", El::J},         {"X", El::X},
    {"TZH", El::TZH},      {"TZM", El::TZM},     {"TZR", El::TZR},     {"TZD", El::TZD},
    {"TS", El::TS},        {"EE", El::EE},       {"E", El::E},         {"FM", El::FM},
    {"FX", El::FX},
};

// Declared ahead because IsNumeric, which Tokenize needs, asks the table of numbers defined
// further down.
struct Numeric;
const Numeric* NumericOf(El kind);

// Elements that print a number, which the TH and SP suffixes may follow.
bool IsNumeric(El k) {
  // The four kinds named here print numbers but need a sign, a fraction or a comma, so FormatDate
  // handles them apart from the table.
  return NumericOf(k) || k == El::SCC || k == El::SYYYY || k == El::FF || k == El::YComma;
}

// Names print in the case the element is written in: "MONTH" -> "MARÇO",
// "Month" -> "Março", "month" -> "março".
enum class Case { Upper, Initial, Lower };

// Judged by the first two letters, skipping dots and digits: "Month" is Initial, "MOnth" Upper,
// "a.m." Lower. A single capital letter counts as Upper.
Case CaseOf(std::string_view written) {
  char first = 0, second = 0;
  for (char c : written) {
    if (!std::isalpha(static_cast<unsigned char>(c))) continue;
    if (!first) {
      first = c;
    } else {
      second = c;
      break;
    }
  }
  if (first && std::islower(static_cast<unsigned char>(first))) return Case::Lower;
  if (second && std::islower(static_cast<unsigned char>(second))) return Case::Initial;
  return Case::Upper;
}

// Capitalises each word: "SEGUNDA-FEIRA" becomes "Segunda-Feira", since a hyphen or blank starts a
// new word and a digit doesn't.
std::string InitCap(const std::string& upper) {
  std::string lower = AnsiLowerCase(upper), out;
  bool start = true;
  for (size_t i = 0; i < lower.size();) {
    unsigned char b = static_cast<unsigned char>(lower[i]);
    // The lead byte tells the length of a UTF-8 character, so an accented letter is passed whole
    // to the case functions; cutting "Ç" in two would corrupt it.
    size_t len = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    std::string ch = lower.substr(i, len);
    bool letter = len > 1 || std::isalpha(b);
    out += letter && start ? AnsiUpperCase(ch) : ch;
    start = !letter && !std::isdigit(b);
    i += len;
  }
  return out;
}

std::string Cased(const std::string& upper, Case style) {
  switch (style) {
    case Case::Upper:
      return upper;
    case Case::Lower:
      return AnsiLowerCase(upper);
    case Case::Initial:
      break;
  }
  return InitCap(upper);
}

// One step of a model. Fill, Exact and the case are fixed when it is tokenized, so that printing
// and reading need no switch state of their own.
struct Item {
  El Kind = El::Text;
  std::string Written;  // as written; the text of a literal or punctuation
  Case Style = Case::Upper;
  // Also matters when reading: under FX a number must have its full digits unless FM is on.
  bool Fill = true;    // not under FM: numbers keep their zeros, names their width
  bool Exact = false;  // under FX: the text must match the format exactly
  // 0 when no digit follows FF: printing then gives 6 digits and reading takes up to 9.
  int Digits = 0;      // FF1 .. FF9
  // The suffixes as found: SP spells the number, TH adds the ordinal ending, and both together
  // spell an ordinal, in either order of writing.
  bool Th = false, Sp = false;
  Case SuffixStyle = Case::Upper;
};

// Takes the model from left to right as quoted text, runs of punctuation, or elements. A letter or
// digit that begins no element fails the whole model; an empty model gives no items and succeeds.
bool Tokenize(std::string_view format, std::vector<Item>& items, std::string& error) {
  // Elements are matched in this copy but cut from `format` at the same positions, so the
  // upper-casing must keep every byte in place.
  const std::string up = UpperCase(std::string(format));
  bool fill = true, exact = false;
  for (size_t i = 0; i < format.size();) {
    unsigned char c = static_cast<unsigned char>(format[i]);
    if (c == '"') {
      size_t end = format.find('"', i + 1);
      // A quote left open takes the rest of the model as its text.
      if (end == std::string_view::npos) end = format.size();
      items.push_back({El::Text, std::string(format.substr(i + 1, end - i - 1))});
      items.back().Exact = exact;
      i = end + 1;
      continue;
    }
    if (!std::isalnum(c)) {
      // Neighbouring punctuation becomes one item, stopping at a quote so that quoted text stays
      // separate.
      size_t end = i;
      while (end < format.size() && format[end] != '"' &&
             !std::isalnum(static_cast<unsigned char>(format[end])))
        ++end;
      items.push_back({El::Punct, std::string(format.substr(i, end - i))});
      items.back().Exact = exact;
      i = end;
      continue;
    }
    const Spelling* found = nullptr;
    // Takes the first hit, which is why the table's order matters: "MONTH" has to be tried before
    // "MON", and "DDD" before "DD" and "D".
    for (const Spelling& s : kElements)
      if (up.compare(i, std::strlen(s.Name), s.Name) == 0) {
        found = &s;
        break;
      }
    if (!found) {
      error = "ORA-01821: date format not recognized: \"" + std::string(format.substr(i)) + "\"";
      return false;
    }
    size_t length = std::strlen(found->Name);
    Item item;
    item.Kind = found->Kind;
    item.Written = std::string(format.substr(i, length));
    i += length;
    if (item.Kind == El::FM) {
      // Each FM flips the setting: in "FMDD/MM/FMYYYY" it is off for day and month and on again
      // for the year. FX works the same way.
      fill = !fill;
      continue;
    }
    if (item.Kind == El::FX) {
      exact = !exact;
      continue;
    }
    item.Style = CaseOf(item.Written);
    item.Fill = fill;
    item.Exact = exact;
    // A digit from 1 to 9 directly after FF belongs to it and must be consumed before suffixes are
    // looked for.
    if (item.Kind == El::FF && i < format.size() && format[i] >= '1' && format[i] <= '9')
      item.Digits = format[i++] - '0';
    if (IsNumeric(item.Kind)) {
      // The two-part suffixes are tried first; otherwise "SPTH" would stop at SP and leave "TH" as
      // an unknown element.
      for (const char* suffix : {"SPTH", "THSP", "SP", "TH"}) {
        size_t n = std::strlen(suffix);
        if (up.compare(i, n, suffix) != 0) continue;
        item.Sp = std::strstr(suffix, "SP") != nullptr;
        item.Th = std::strstr(suffix, "TH") != nullptr;
        item.SuffixStyle = CaseOf(format.substr(i, n));
        i += n;
        break;
      }
    }
    items.push_back(std::move(item));
  }
  return true;
}

// Dates here are day numbers without a time zone or another calendar.
std::string Unsupported(El kind, const std::string& written) {
  bool zone = kind == El::TZH || kind == El::TZM || kind == El::TZR || kind == El::TZD;
  return "ORA-01821: date format not recognized: " + written + " is not supported (" +
         (zone ? "dates carry no time zone" : "era names belong to other calendars") + ")";
}

// The short and long date and the time, as the Brazilian territory writes
// them.
const char* Expansion(El kind) {
  switch (kind) {
    case El::DL:
      return "fmDay, dd \"de\" Month \"de\" yyyy";
    case El::DS:
      return "DD/MM/YYYY";
    case El::TS:
      return "HH24:MI:SS";
    default:
      return nullptr;
  }
}

// One pass is enough, as no expansion contains another short form. The inner model is tokenized
// with its own FM state, so the "fm" of the long date doesn't reach the items after it, but FX is
// handed down.
bool Expand(std::vector<Item>& items, std::string& error) {
  std::vector<Item> out;
  for (Item& item : items) {
    if (const char* model = Expansion(item.Kind)) {
      std::vector<Item> inner;
      if (!Tokenize(model, inner, error)) return false;
      for (Item& i : inner) i.Exact = item.Exact;
      out.insert(out.end(), inner.begin(), inner.end());
    } else {
      out.push_back(std::move(item));
    }
  }
  items = std::move(out);
  return true;
}

// Counts UTF-16 units instead of bytes: "MARÇO" is 5 wide though it has 6 bytes, and gets 4 blanks
// to reach 9.
std::string PadNames(const std::string& text, int width) {
  int length = Utf16Length(text);
  return length < width ? text + std::string(width - length, ' ') : text;
}

// A spelled number ignores the width. Otherwise zeros go in before the sign and the suffix comes
// last: day 3 with width 2 gives "03", "03RD" with TH, and "3RD" under FM.
std::string Numeral(const Item& item, long long value, int width) {
  if (item.Sp) return Cased(item.Th ? SpellOrdinal(value) : Spell(value), item.Style);
  std::string digits = std::to_string(value < 0 ? -value : value);
  if (item.Fill && static_cast<int>(digits.size()) < width)
    digits.insert(0, width - digits.size(), '0');
  if (value < 0) digits.insert(0, "-");
  if (item.Th) digits += Cased(OrdinalSuffix(value), item.SuffixStyle);
  return digits;
}

// The numbers of a date: each element's value (of the moment and its year
// without era) and the width it is zero-padded to without FM.
struct Numeric {
  El Kind;
  int Width;
  // The year parameter is the one without era, never below 1; functions that need the time,
  // weekday or ISO year take them from the Moment.
  long long (*Value)(const Moment& m, int year);
};

const Numeric kNumerics[] = {
    {El::CC, 2, [](const Moment&, int y) -> long long { return (y + 99) / 100; }},
    {El::D, 1, [](const Moment& m, int) -> long long { return m.Dow; }},
    {El::DD, 2, [](const Moment& m, int) -> long long { return m.Dom; }},
    {El::DDD, 3, [](const Moment& m, int) -> long long { return m.Doy; }},
    {El::HH, 2, [](const Moment& m, int) -> long long { return (m.Hour + 11) % 12 + 1; }},
    {El::HH12, 2, [](const Moment& m, int) -> long long { return (m.Hour + 11) % 12 + 1; }},
    {El::HH24, 2, [](const Moment& m, int) -> long long { return m.Hour; }},
    {El::I, 1, [](const Moment& m, int) -> long long { return m.IsoYear % 10; }},
    {El::IY, 2, [](const Moment& m, int) -> long long { return m.IsoYear % 100; }},
    {El::IYY, 3, [](const Moment& m, int) -> long long { return m.IsoYear % 1000; }},
    {El::IYYY, 4, [](const Moment& m, int) -> long long { return m.IsoYear; }},
    {El::IW, 2, [](const Moment& m, int) -> long long { return m.IsoWeek; }},
    {El::J, 7, [](const Moment& m, int) -> long long { return m.Day + kJulianOfDay0; }},
    {El::MI, 2, [](const Moment& m, int) -> long long { return m.Minute; }},
    {El::MM, 2, [](const Moment& m, int) -> long long { return m.Month; }},
    {El::Q, 1, [](const Moment& m, int) -> long long { return (m.Month - 1) / 3 + 1; }},
    {El::RR, 2, [](const Moment&, int y) -> long long { return y % 100; }},
    {El::RRRR, 4, [](const Moment&, int y) -> long long { return y; }},
    {El::SS, 2, [](const Moment& m, int) -> long long { return m.Second; }},
    {El::SSSSS, 5,
     [](const Moment& m, int) -> long long { return m.Hour * 3600 + m.Minute * 60 + m.Second; }},
    {El::W, 1, [](const Moment& m, int) -> long long { return (m.Dom - 1) / 7 + 1; }},
    {El::WW, 2, [](const Moment& m, int) -> long long { return (m.Doy - 1) / 7 + 1; }},
    {El::Y, 1, [](const Moment&, int y) -> long long { return y % 10; }},
    {El::YY, 2, [](const Moment&, int y) -> long long { return y % 100; }},
    {El::YYY, 3, [](const Moment&, int y) -> long long { return y % 1000; }},
    {El::YYYY, 4, [](const Moment&, int y) -> long long { return y; }},
};

// Null means the element is no plain number; FormatDate then goes to its switch, and IsNumeric to
// its own short list.
const Numeric* NumericOf(El kind) {
  for (const Numeric& n : kNumerics)
    if (n.Kind == kind) return &n;
  return nullptr;
}

}  // namespace

// HoldsDate comes first because Split relies on its range. On a false result `out` is not to be
// used: it is untouched if the value or model was refused, but holds the text so far if an
// unsupported element stopped the loop.
bool FormatDate(double value, std::string_view format, std::string& out, std::string& error) {
  std::vector<Item> items;
  if (!HoldsDate(value, error) || !Tokenize(format, items, error) || !Expand(items, error))
    return false;
  const Moment m = Split(value);
  // Year 0 of the day numbers is 1 BC.
  const bool bc = m.Year <= 0;
  // Year 0 prints as 1 and year -1 as 2, with the era shown by AD or BC or by the sign.
  const int year = bc ? 1 - m.Year : m.Year;
  out.clear();
  for (const Item& it : items) {
    if (const Numeric* n = NumericOf(it.Kind)) {
      out += Numeral(it, n->Value(m, year), n->Width);
      continue;
    }
    // For the signed elements: a minus for BC, otherwise a blank that keeps the column aligned,
    // which FM removes.
    auto sign = [&] { return bc ? std::string("-") : it.Fill ? std::string(" ") : std::string(); };
    switch (it.Kind) {
      case El::Text:
      case El::Punct:
        out += it.Written;
        break;
      case El::AD:
        out += Cased(bc ? "BC" : "AD", it.Style);
        break;
      case El::ADDots:
        out += Cased(bc ? "B.C." : "A.D.", it.Style);
        break;
      case El::AM:
        out += Cased(m.Hour < 12 ? "AM" : "PM", it.Style);
        break;
      case El::AMDots:
        out += Cased(m.Hour < 12 ? "A.M." : "P.M.", it.Style);
        break;
      case El::SCC:
        out += sign() + Numeral(it, (year + 99) / 100, 2);
        break;
      case El::Day: {
        std::string name = Cased(kDays[m.Dow - 1], it.Style);
        out += it.Fill ? PadNames(name, kDayWidth) : name;
        break;
      }
      case El::DY:
        out += Cased(kDy[m.Dow - 1], it.Style);
        break;
      case El::FF: {
        // The fraction is cut and not rounded: 123456 microseconds give "123" for FF3, and
        // "123456000" for FF9, as nothing finer is held.
        int digits = it.Digits ? it.Digits : 6;
        char buf[8];
        std::snprintf(buf, sizeof buf, "%06lld", m.Micros);
        std::string fraction = buf;
        out += digits <= 6 ? fraction.substr(0, digits) : fraction + std::string(digits - 6, '0');
        break;
      }
      case El::Mon:
        out += Cased(kMon[m.Month - 1], it.Style);
        break;
      case El::Month: {
        std::string name = Cased(kMonths[m.Month - 1], it.Style);
        out += it.Fill ? PadNames(name, kMonthWidth) : name;
        break;
      }
      case El::RM: {
        std::string roman = Cased(kRoman[m.Month - 1], it.Style);
        out += it.Fill ? PadNames(roman, kRomanWidth) : roman;
        break;
      }
      case El::SYYYY:
        out += sign() + Numeral(it, year, 4);
        break;
      case El::YComma: {
        char buf[16];
        // Thousands and the last three digits, the latter padded: 2026 becomes "2,026".
        std::snprintf(buf, sizeof buf, "%d,%03d", year / 1000, year % 1000);
        out += buf;
        break;
      }
      case El::Year:
        out += Cased(SpellYear(year), it.Style);
        break;
      case El::SYear:
        out += (bc ? "-" : " ") + Cased(SpellYear(year), it.Style);
        break;
      case El::X:
        out += ",";
        break;
      case El::E:
      case El::EE:
      case El::TZD:
      case El::TZH:
      case El::TZM:
      case El::TZR:
        error = Unsupported(it.Kind, it.Written);
        return false;
      default:
        break;  // numbers above; FM, FX, DL, DS and TS taken by the tokenizer and Expand
    }
  }
  return true;
}

namespace {

// What TO_DATE collects from the text before it makes a date of it.
struct Reading {
  // Zero or a false flag means the text didn't give the part; MakeDate then fills in a default.
  // The flags are needed because 0 can also be read, and must then be refused instead of
  // defaulted.
  int Year = 0, Month = 0, Day = 0, Doy = 0, Dow = 0;
  bool YearSet = false, MonthSet = false, DaySet = false, DoySet = false;
  // -1 means not read, so that a 0 in the text still reaches the checks: it is out of range for
  // the first and midnight for the second.
  long long Julian = -1, Sssss = -1;
  int Hour = 0, Minute = 0, Second = 0;
  long long Micros = 0;
  // Twelve and Hour24 record which kind of hour was read, which decides how MakeDate treats the
  // AM/PM mark.
  bool HourSet = false, Twelve = false, Hour24 = false, MinuteSet = false, SecondSet = false;
  int Meridian = -1;  // 0 AM, 1 PM
  bool Bc = false;
};

// Walks the items over the text with one position, k_, that each element moves past what it took.
// It collects values and refuses repeats; most range and consistency checks wait for MakeDate,
// when all parts are known. An object serves one Read, as its position and repeat sets are never
// reset.
class Reader {
 public:
  // Upper-cases the text once so that names and literals match in any case. It keeps a reference
  // to `today`, which must outlive the Reader.
  Reader(std::string_view text, const Moment& today, bool mayEndEarly)
      : in_(AnsiUpperCase(std::string(text))), today_(today), mayEndEarly_(mayEndEarly) {}

  // Leading blanks are skipped except under FX. Punctuation items do their own skipping, since
  // there a blank is one of the characters they accept.
  bool Read(const std::vector<Item>& items, Reading& r, std::string& error) {
    error_ = &error;
    for (const Item& it : items) {
      if (!it.Exact && it.Kind != El::Punct)
        while (k_ < in_.size() && in_[k_] == ' ') ++k_;
      // Guarantees that Element starts on an existing character, which lets it look at in_[k_]
      // directly. A literal or punctuation still to come counts as missing text too when the text
      // must be whole.
      if (k_ >= in_.size()) {
        // Oracle takes the defaults for what a short text leaves out.
        if (it.Exact || !mayEndEarly_)
          return Fail("ORA-01840: input value not long enough for date format");
        break;
      }
      if (!Element(it, r)) return false;
    }
    while (k_ < in_.size() && in_[k_] == ' ') ++k_;
    // Trailing blanks are forgiven, anything else left over is an error.
    if (k_ != in_.size())
      return Fail("ORA-01830: date format picture ends before converting entire input string");
    return true;
  }

 private:
  bool Fail(const std::string& message) {
    *error_ = message;
    return false;
  }

  // Takes as many digits as there are, up to the limit, so "20240301" splits correctly under
  // "YYYYMMDD". The limits passed in, at most 9, also keep stoll from overflowing.
  bool Number(const Item& it, int maxDigits, long long& value, bool sign = false) {
    bool negative = false;
    if (sign && k_ < in_.size() && (in_[k_] == '-' || in_[k_] == '+')) negative = in_[k_++] == '-';
    size_t start = k_;
    while (k_ < in_.size() && k_ - start < static_cast<size_t>(maxDigits) &&
           std::isdigit(static_cast<unsigned char>(in_[k_])))
      ++k_;
    if (k_ == start)
      return Fail("ORA-01858: a non-numeric character was found where a numeric was expected");
    // Under FX "3" is refused for DD and "03" is required, unless FM is on as well.
    if (it.Exact && it.Fill && k_ - start != static_cast<size_t>(maxDigits))
      return Fail("ORA-01862: the numeric value does not match the length of the format item");
    value = std::stoll(in_.substr(start, k_ - start));
    if (negative) value = -value;
    // Keeps the number of digits read, leading zeros included, because the year and fraction
    // elements treat "24" and "0024" differently.
    digits_ = static_cast<int>(k_ - start);
    return true;
  }

  bool NameOf(const std::vector<Name>& names, int& value, const char* missing) {
    const Name* n = LongestAt(in_, k_, names);
    if (!n) return Fail(missing);
    k_ += n->Text.size();
    value = n->Value;
    return true;
  }

  // Serves two sets: seen_ catches the same element twice, groups_ catches two elements that set
  // the same part, such as MM with MON.
  bool Once(std::set<int>& seen, int what, const char* twice) {
    if (!seen.insert(what).second) return Fail(twice);
    return true;
  }

  bool SetYear(Reading& r, long long value) {
    if (!Once(groups_, 1, "ORA-01812: year may only be specified once")) return false;
    r.Year = static_cast<int>(value);
    r.YearSet = true;
    return true;
  }
  bool SetMonth(Reading& r, int value) {
    if (!Once(groups_, 2, "ORA-01816: month may only be specified once")) return false;
    r.Month = value;
    r.MonthSet = true;
    return true;
  }
  bool SetHour(Reading& r, long long value, bool twelve) {
    if (!Once(groups_, 3, "ORA-01813: hour may only be specified once")) return false;
    r.Hour = static_cast<int>(value);
    r.HourSet = true;
    r.Twelve = twelve;
    r.Hour24 = !twelve;
    return true;
  }
  bool SetDow(Reading& r, int value) {
    if (!Once(groups_, 4, "ORA-01817: day of week may only be specified once")) return false;
    // Checked here because Dow uses 0 for "not given": a 0 read from the text would otherwise pass
    // as a missing weekday.
    if (value < 1 || value > 7) return Fail("ORA-01846: not a valid day of the week");
    r.Dow = value;
    return true;
  }

  // The RR rule: a two-digit year lands in the century that keeps it
  // nearest to the current year.
  int RoundYear(long long yy) const {
    int current = today_.Year, century = current / 100 * 100, cy = current % 100;
    // With 2026 as the current year, 30 becomes 2030 and 75 becomes 1975; with 1995, 30 becomes
    // 2030 and 75 stays 1975.
    if (yy < 50) return static_cast<int>(cy < 50 ? century + yy : century + 100 + yy);
    return static_cast<int>(cy < 50 ? century - 100 + yy : century + yy);
  }

  bool Element(const Item& it, Reading& r) {
    // Literals and punctuation may repeat; any other element may stand once in a model.
    if (it.Kind != El::Text && it.Kind != El::Punct &&
        !Once(seen_, static_cast<int>(it.Kind), "ORA-01810: format code appears twice"))
      return false;
    long long v = 0;
    int n = 0;
    switch (it.Kind) {
      case El::Punct:
        if (it.Exact) {
          if (in_.compare(k_, it.Written.size(), it.Written) != 0)
            return Fail("ORA-01861: literal does not match format string");
          k_ += it.Written.size();
        } else {
          // Any punctuation (or none) stands for the format's.
          while (k_ < in_.size() && in_[k_] != '"' && static_cast<unsigned char>(in_[k_]) < 0x80 &&
                 !std::isalnum(static_cast<unsigned char>(in_[k_])))
            ++k_;
        }
        return true;
      case El::Text: {
        // Quoted text must be present in the input even without FX; just its case is free.
        std::string want = AnsiUpperCase(it.Written);
        if (in_.compare(k_, want.size(), want) != 0)
          return Fail("ORA-01861: literal does not match format string");
        k_ += want.size();
        return true;
      }
      case El::AD:
      case El::ADDots: {
        static const std::vector<Name> kEras = {{"AD", 0}, {"A.D.", 0}, {"BC", 1}, {"B.C.", 1}};
        if (!NameOf(kEras, n, "ORA-01856: BC/B.C. or AD/A.D. required")) return false;
        r.Bc = n == 1;
        return true;
      }
      case El::AM:
      case El::AMDots: {
        static const std::vector<Name> kMeridians = {
            {"AM", 0}, {"A.M.", 0}, {"PM", 1}, {"P.M.", 1}};
        if (!NameOf(kMeridians, n, "ORA-01855: AM/A.M. or PM/P.M. required")) return false;
        r.Meridian = n;
        return true;
      }
      case El::D:
        return Number(it, 1, v) && SetDow(r, static_cast<int>(v));
      case El::Day:
      case El::DY:
        return NameOf(DayNames(), n, "ORA-01846: not a valid day of the week") && SetDow(r, n);
      case El::DD:
        if (!Number(it, 2, v)) return false;
        r.Day = static_cast<int>(v), r.DaySet = true;
        return true;
      case El::DDD:
        if (!Number(it, 3, v)) return false;
        r.Doy = static_cast<int>(v), r.DoySet = true;
        return true;
      case El::FF: {
        if (!Number(it, it.Digits ? it.Digits : 9, v)) return false;
        long long micros = v;
        // Scales to microseconds by the digits read: "5" is 500000 and "05" is 50000, while
        // "123456789" is cut to 123456.
        for (int d = digits_; d < 6; ++d) micros *= 10;
        for (int d = digits_; d > 6; --d) micros /= 10;
        r.Micros = micros;
        return true;
      }
      case El::HH:
      case El::HH12:
        return Number(it, 2, v) && SetHour(r, v, true);
      case El::HH24:
        return Number(it, 2, v) && SetHour(r, v, false);
      case El::J:
        if (!Number(it, 7, v)) return false;
        r.Julian = v;
        return true;
      case El::MI:
        if (!Number(it, 2, v)) return false;
        r.Minute = static_cast<int>(v), r.MinuteSet = true;
        return true;
      case El::MM:
        // A month's name is read where its number is expected.
        if (!std::isdigit(static_cast<unsigned char>(in_[k_])))
          return NameOf(MonthNames(), n, "ORA-01843: not a valid month") && SetMonth(r, n);
        return Number(it, 2, v) && SetMonth(r, static_cast<int>(v));
      case El::Mon:
      case El::Month:
        return NameOf(MonthNames(), n, "ORA-01843: not a valid month") && SetMonth(r, n);
      case El::RM:
        return NameOf(RomanNames(), n, "ORA-01843: not a valid month") && SetMonth(r, n);
      case El::RR:
      case El::RRRR:
        // Two digits follow the RR rule; more are the year itself.
        if (!Number(it, 4, v)) return false;
        // The count of digits decides and not the value, so "0024" is the year 24 and "24" goes
        // through RoundYear.
        return SetYear(r, digits_ <= 2 ? RoundYear(v) : v);
      case El::SS:
        if (!Number(it, 2, v)) return false;
        r.Second = static_cast<int>(v), r.SecondSet = true;
        return true;
      case El::SSSSS:
        if (!Number(it, 5, v)) return false;
        r.Sssss = v;
        return true;
      case El::X:
        if (in_[k_] != ',' && in_[k_] != '.')
          return Fail("ORA-01861: literal does not match format string");
        ++k_;
        return true;
      case El::Y:
        // Missing leading digits come from the current year: in 2026 a "4" means 2024. YY and YYY
        // fill in the century and the millennium in the same way.
        return Number(it, 1, v) && SetYear(r, today_.Year / 10 * 10 + v);
      case El::YY:
        // Four digits are read as the year, as Oracle lets YYYY through YY.
        if (!Number(it, 4, v)) return false;
        return SetYear(r, digits_ <= 2 ? today_.Year / 100 * 100 + v : v);
      case El::YYY:
        if (!Number(it, 3, v)) return false;
        return SetYear(r, today_.Year / 1000 * 1000 + v);
      case El::YYYY:
        return Number(it, 4, v) && SetYear(r, v);
      case El::SYYYY:
        if (!Number(it, 4, v, true)) return false;
        // The year is stored without its sign and the era apart, as with BC; MakeDate refuses both
        // forms.
        if (v < 0) r.Bc = true;
        return SetYear(r, v < 0 ? -v : v);
      case El::YComma: {
        std::string digits;
        // Commas are skipped wherever they stand among the digits: "2,026" and "2026" give the
        // same year. At most 5 digits are taken, and MakeDate checks the range.
        while (k_ < in_.size() && digits.size() < 5 &&
               (std::isdigit(static_cast<unsigned char>(in_[k_])) || in_[k_] == ','))
          if (in_[k_++] != ',') digits += in_[k_ - 1];
        if (digits.empty())
          return Fail("ORA-01858: a non-numeric character was found where a numeric was expected");
        return SetYear(r, std::stoll(digits));
      }
      case El::CC:
      case El::SCC:
      case El::I:
      case El::IY:
      case El::IYY:
      case El::IYYY:
      case El::IW:
      case El::Q:
      case El::W:
      case El::WW:
      case El::Year:
      case El::SYear:
        return Fail("ORA-01820: format code cannot appear in date input format: " + it.Written);
      case El::E:
      case El::EE:
      case El::TZD:
      case El::TZH:
      case El::TZM:
      case El::TZR:
        return Fail(Unsupported(it.Kind, it.Written));
      // Not met when reading: Tokenize consumes FM and FX, and Expand has replaced the others.
      case El::FM:
      case El::FX:
      case El::DL:
      case El::DS:
      case El::TS:
        return true;
    }
    return true;
  }

  const std::string in_;
  const Moment& today_;
  const bool mayEndEarly_;
  size_t k_ = 0;
  int digits_ = 0;
  std::set<int> seen_, groups_;
  std::string* error_ = nullptr;
};

// The day comes from the Julian day if given, else from the day of the year, else from month and
// day; parts given besides must agree with it. `out` is written only at the very end, so a failure
// leaves it as it was.
bool MakeDate(Reading& r, const Moment& today, double& out, std::string& error) {
  auto fail = [&](const char* message) {
    error = message;
    return false;
  };
  if (r.Bc) return fail("ORA-01841: (full) year must be between 1 and 9999 here: no dates BC");
  // A missing year is the current one. The range check follows at once, before any calendar
  // arithmetic uses the year.
  int year = r.YearSet ? r.Year : today.Year;
  if (year < 1 || year > 9999)
    return fail("ORA-01841: (full) year must be between -4713 and +9999, and not be 0");
  long long day;
  if (r.Julian >= 0) {
    if (r.Julian < 1 || r.Julian > 5373484)
      return fail("ORA-01854: julian date must be between 1 and 5373484");
    if (r.DoySet) return fail("ORA-01811: Julian date precludes use of day of year");
    // The calendar date is worked out again from the day so that a year, month or day read beside
    // it can be compared.
    day = r.Julian - kJulianOfDay0;
    Civil c = CivilOf(day);
    if (r.YearSet && c.Year != r.Year) return fail("ORA-01831: year conflicts with Julian date");
    if (r.MonthSet && c.Month != r.Month)
      return fail("ORA-01833: month conflicts with Julian date");
    if (r.DaySet && c.Day != r.Day)
      return fail("ORA-01834: day of month conflicts with Julian date");
  } else if (r.DoySet) {
    if (r.Doy < 1 || r.Doy > (Leap(year) ? 366 : 365))
      return fail("ORA-01848: day of year must be between 1 and 365 (366 for leap year)");
    // Day 60 is 29 February in a leap year and 1 March in any other.
    day = DayNumber(year, 1, 1) + r.Doy - 1;
    Civil c = CivilOf(day);
    if (r.MonthSet && c.Month != r.Month)
      return fail("ORA-01833: month conflicts with Julian date");
    if (r.DaySet && c.Day != r.Day)
      return fail("ORA-01834: day of month conflicts with Julian date");
  } else {
    // A missing month is the current one, but a missing day is the first: "2024" under "YYYY",
    // read in May, gives 2024-05-01.
    int month = r.MonthSet ? r.Month : today.Month, dom = r.DaySet ? r.Day : 1;
    if (month < 1 || month > 12) return fail("ORA-01843: not a valid month");
    if (dom < 1 || dom > 31)
      return fail("ORA-01847: day of month must be between 1 and last day of month");
    // Must follow the month check, since DaysIn indexes its table with the month.
    if (dom > DaysIn(year, month)) return fail("ORA-01839: date not valid for month specified");
    day = DayNumber(year, month, dom);
  }
  // A weekday never moves the date, it can only contradict it.
  if (r.Dow && WeekDay(day) != r.Dow)
    return fail("ORA-01835: day of week conflicts with Julian date");

  int hour = r.Hour;
  if (r.Meridian >= 0 && r.Hour24)
    return fail("ORA-01818: 'HH24' precludes use of meridian indicator");
  if (r.Twelve) {
    if (hour < 1 || hour > 12) return fail("ORA-01849: hour must be between 1 and 12");
    // 12 AM becomes 0 and 12 PM stays 12, while 1 PM becomes 13. Without a meridian mark the hour
    // counts as AM.
    hour = hour % 12 + (r.Meridian == 1 ? 12 : 0);
  }
  // Upper limits suffice, as the Reader accepts no sign for these numbers.
  if (hour > 23) return fail("ORA-01850: hour must be between 0 and 23");
  if (r.Minute > 59) return fail("ORA-01851: minutes must be between 0 and 59");
  if (r.Second > 59) return fail("ORA-01852: seconds must be between 0 and 59");
  int minute = r.Minute, second = r.Second;
  // Seconds of the day replace hour, minute and second; any of these also read must agree. The
  // hour is compared after its conversion to 24 hours, so "01 PM" fits 46800.
  if (r.Sssss >= 0) {
    if (r.Sssss > 86399) return fail("ORA-01853: seconds in day must be between 0 and 86399");
    int h = static_cast<int>(r.Sssss / 3600), mi = static_cast<int>(r.Sssss / 60 % 60),
        s = static_cast<int>(r.Sssss % 60);
    if (r.HourSet && h != hour) return fail("ORA-01836: hour conflicts with seconds in day");
    if (r.MinuteSet && mi != minute)
      return fail("ORA-01837: minutes of hour conflicts with seconds in day");
    if (r.SecondSet && s != second)
      return fail("ORA-01838: seconds of minute conflicts with seconds in day");
    hour = h, minute = mi, second = s;
  }
  out = Join(day, hour, minute, second, r.Micros);
  return true;
}

}  // namespace

namespace {

// Common path of the two public parsers, which differ in whether the text may stop before the
// model does. `now` supplies the year and month the text leaves out and the century for short
// years.
bool Parse(std::string_view text, std::string_view format, double now, bool mayEndEarly,
           double& out, std::string& error) {
  std::vector<Item> items;
  if (!Tokenize(format, items, error) || !Expand(items, error)) return false;
  Moment today = Split(now);
  Reading reading;
  Reader reader(text, today, mayEndEarly);
  return reader.Read(items, reading, error) && MakeDate(reading, today, out, error);
}

}  // namespace

// Accepts a short text: "2024-03" under "YYYY-MM-DD" is 2024-03-01.
bool ParseDate(std::string_view text, std::string_view format, double now, double& out,
               std::string& error) {
  return Parse(text, format, now, true, out, error);
}

// Refuses the same short text with ORA-01840, because each item of the model must find something
// left to read.
bool ParseWholeDate(std::string_view text, std::string_view format, double now, double& out,
                    std::string& error) {
  return Parse(text, format, now, false, out, error);
}

// Asks only whether every element is recognised, not whether it can be printed or read: "Q" passes
// here though ParseDate refuses it.
bool IsDateFormat(std::string_view format) {
  std::vector<Item> items;
  std::string ignored;
  return Tokenize(format, items, ignored);
}

namespace {

// Four of these are seven-day units that differ in their first day: Week counts from 1 January,
// MonthWeek from the 1st of the month, IsoWeek from Monday and WeekStart from Sunday.
enum class Unit {
  Century,
  Year,
  IsoYear,
  Quarter,
  Month,
  Week,
  IsoWeek,
  MonthWeek,
  Day,
  WeekStart,
  Hour,
  Minute
};

// The whole format must be one name, so "MM" is a unit and "DD/MM" an error. As names are compared
// in full, the order of this table is free, unlike that of kElements.
bool UnitOf(std::string_view format, Unit& unit, std::string& error) {
  static const std::pair<const char*, Unit> kUnits[] = {
      {"CC", Unit::Century},   {"SCC", Unit::Century}, {"SYYYY", Unit::Year},
      {"YYYY", Unit::Year},    {"YEAR", Unit::Year},   {"SYEAR", Unit::Year},
      {"YYY", Unit::Year},     {"YY", Unit::Year},     {"Y", Unit::Year},
      {"RRRR", Unit::Year},    {"RR", Unit::Year},     {"IYYY", Unit::IsoYear},
      {"IYY", Unit::IsoYear},  {"IY", Unit::IsoYear},  {"I", Unit::IsoYear},
      {"Q", Unit::Quarter},    {"MONTH", Unit::Month}, {"MON", Unit::Month},
      {"MM", Unit::Month},     {"RM", Unit::Month},    {"WW", Unit::Week},
      {"IW", Unit::IsoWeek},   {"W", Unit::MonthWeek}, {"DDD", Unit::Day},
      {"DD", Unit::Day},       {"J", Unit::Day},       {"DAY", Unit::WeekStart},
      {"DY", Unit::WeekStart}, {"D", Unit::WeekStart}, {"HH", Unit::Hour},
      {"HH12", Unit::Hour},    {"HH24", Unit::Hour},   {"MI", Unit::Minute},
  };
  std::string f = UpperCase(Trim(std::string(format)));
  for (auto [name, u] : kUnits)
    if (f == name) {
      unit = u;
      return true;
    }
  error = "ORA-01821: date format not recognized: \"" + std::string(format) + "\"";
  return false;
}

// The first moment of the unit that holds `m`.
double Start(const Moment& m, Unit unit) {
  switch (unit) {
    case Unit::Century: {
      // Centuries begin in the year 1: 2000 belongs to the one from 1901, and 2001 opens the next.
      int first = (m.Year - 1) / 100 * 100 + 1;
      return static_cast<double>(DayNumber(first, 1, 1));
    }
    case Unit::Year:
      return static_cast<double>(DayNumber(m.Year, 1, 1));
    case Unit::IsoYear:
      return static_cast<double>(IsoYearStart(m.IsoYear));
    case Unit::Quarter:
      // August is month 8: 7 / 3 * 3 + 1 = 7, so its quarter starts in July.
      return static_cast<double>(DayNumber(m.Year, (m.Month - 1) / 3 * 3 + 1, 1));
    case Unit::Month:
      return static_cast<double>(DayNumber(m.Year, m.Month, 1));
    case Unit::Week:
      // Steps back to the last multiple of seven days from 1 January: day 10 of the year goes back
      // 2 days to the 8th.
      return static_cast<double>(m.Day - (m.Doy - 1) % 7);
    case Unit::IsoWeek:
      return static_cast<double>(m.Day - (IsoWeekDay(m.Day) - 1));
    case Unit::MonthWeek:
      return static_cast<double>(m.Day - (m.Dom - 1) % 7);
    case Unit::Day:
      return static_cast<double>(m.Day);
    case Unit::WeekStart:
      return static_cast<double>(m.Day - (m.Dow - 1));
    case Unit::Hour:
      return Join(m.Day, m.Hour, 0, 0, 0);
    case Unit::Minute:
      return Join(m.Day, m.Hour, m.Minute, 0, 0);
  }
  return static_cast<double>(m.Day);
}

}  // namespace

bool HoldsDate(double value, std::string& error) {
  // Also turns away NaN and infinities, which Split couldn't cast. The upper bound is exclusive
  // and one day past 9999-12-31, so that any time on that last day is still held.
  if (std::isfinite(value) && value >= static_cast<double>(1 - kJulianOfDay0) &&
      value < static_cast<double>(5373484 - kJulianOfDay0 + 1))
    return true;
  error = "ORA-01841: (full) year must be between -4713 and +9999, and not be 0";
  return false;
}

bool TruncDate(double value, std::string_view format, double& out, std::string& error) {
  Unit unit;
  if (!HoldsDate(value, error) || !UnitOf(format, unit, error)) return false;
  out = Start(Split(value), unit);
  return true;
}

// Works out the start of the unit, as TruncDate does, and the start of the next one, then picks by
// whether the value has reached the middle. The middle itself goes up.
bool RoundDate(double value, std::string_view format, double& out, std::string& error) {
  Unit unit;
  if (!HoldsDate(value, error) || !UnitOf(format, unit, error)) return false;
  const Moment m = Split(value);
  const double start = Start(m, unit);
  bool up = false;
  double next = start;
  switch (unit) {
    case Unit::Century: {
      int first = (m.Year - 1) / 100 * 100 + 1;
      // The 51st year of a century is the first to go up: 2050 rounds to 2001 and 2051 to 2101.
      up = m.Year - first >= 50;
      next = static_cast<double>(DayNumber(first + 100, 1, 1));
      break;
    }
    case Unit::Year:
      up = m.Month >= 7;
      next = static_cast<double>(DayNumber(m.Year + 1, 1, 1));
      break;
    case Unit::IsoYear:
      // Decided by 1 July of the ISO year, not by counting its weeks.
      up = m.Day >= DayNumber(m.IsoYear, 7, 1);
      next = static_cast<double>(IsoYearStart(m.IsoYear + 1));
      break;
    case Unit::Quarter: {
      // Up from the sixteenth day of the quarter's second month.
      int inQuarter = (m.Month - 1) % 3;
      up = inQuarter == 2 || (inQuarter == 1 && m.Dom >= 16);
      // `start` is a whole day here, so the cast loses nothing. A quarter that starts in October
      // runs into the next year.
      Civil s = CivilOf(static_cast<long long>(start));
      next = static_cast<double>(s.Month == 10 ? DayNumber(s.Year + 1, 1, 1)
                                               : DayNumber(s.Year, s.Month + 3, 1));
      break;
    }
    case Unit::Month:
      // The 16th is the turning point whatever the month's length, February included.
      up = m.Dom >= 16;
      next = static_cast<double>(m.Month == 12 ? DayNumber(m.Year + 1, 1, 1)
                                               : DayNumber(m.Year, m.Month + 1, 1));
      break;
    case Unit::Week:
    case Unit::IsoWeek:
    case Unit::MonthWeek:
    case Unit::WeekStart:
      // Half of seven days: the value goes up from noon of the unit's fourth day.
      up = value - start >= 3.5;
      next = start + 7;
      break;
    case Unit::Day:
      up = value - start >= 0.5;
      next = start + 1;
      break;
    case Unit::Hour:
      up = m.Minute >= 30;
      // Adding a fraction to midnight needs no case for the day's end: from 23:30 it adds 24 / 24
      // and reaches the next day. The minute does the same with 1440 / 1440.
      next = Join(m.Day, 0, 0, 0, 0) + (m.Hour + 1) / 24.0;
      break;
    case Unit::Minute:
      up = m.Second >= 30;
      next = Join(m.Day, 0, 0, 0, 0) + (m.Hour * 60 + m.Minute + 1) / 1440.0;
      break;
  }
  out = up ? next : start;
  return true;
}

// Gives the first such weekday strictly after the value and keeps its time of day.
bool NextDay(double value, std::string_view dayName, double& out, std::string& error) {
  if (!HoldsDate(value, error)) return false;
  std::string name = AnsiUpperCase(Trim(std::string(dayName)));
  int target = 0;
  // The abbreviation is enough, and what follows it is ignored.
  for (const char* const* table : {kDy, kDyEn})
    for (int d = 0; d < 7 && !target; ++d)
      if (name.compare(0, std::strlen(table[d]), table[d]) == 0) target = d + 1;
  // The table has the Portuguese Saturday with its accent, so the plain spelling is tested apart.
  if (!target && name.rfind("SAB", 0) == 0) target = 7;
  if (!target) {
    error = "ORA-01846: not a valid day of the week";
    return false;
  }
  long long day = static_cast<long long>(std::floor(value));
  // From Friday (6) to Monday (2) it is (2 - 6 + 7) % 7 = 3 days. The same weekday gives 0, which
  // becomes a full week below.
  int ahead = (target - WeekDay(day) + 7) % 7;
  out = value + (ahead == 0 ? 7 : ahead);
  return true;
}

}  // namespace vorta::oracle
