// FormatFloat: the class library's float-format patterns.
//
// The value is first written as 18 significant decimal digits of its
// extended-precision form and every rounding works on those digits (halves
// away from zero), so that the text never depends on how a binary fraction
// happens to round: 1.005 is stored as 1.00499999999999989... and shows
// "1,00" with "0.00", exactly as the run-time shows it.
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Format.h"

namespace vorta {

namespace {

bool isQuoteFloat(char c) { return c == '"' || c == '\''; }

// Sections split at ";" outside quoted literals.
std::vector<std::string_view> splitSections(std::string_view format) {
  std::vector<std::string_view> sections;
  size_t start = 0;
  for (size_t i = 0; i < format.size(); ++i) {
    if (isQuoteFloat(format[i])) {
      size_t close = format.find(format[i], i + 1);
      i = close == std::string_view::npos ? format.size() - 1 : close;
    } else if (format[i] == ';') {
      sections.push_back(format.substr(start, i - start));
      start = i + 1;
    }
  }
  sections.push_back(format.substr(start));
  return sections;
}

// What a section asks for, found before any digit is written.
struct Pattern {
  int intPlaces = 0;   // digit placeholders before the decimal point
  int fracPlaces = 0;  // digit placeholders after it
  int intMin = 0;      // integer digits always written (from the leftmost "0")
  int fracMin = 0;     // fraction digits always written (up to the rightmost "0")
  bool grouping = false;
  bool scientific = false;
};

// Length of an exponent token ("E+00", "e-0") starting at i, 0 when there is none.
size_t exponentLength(std::string_view s, size_t i) {
  if (i + 1 >= s.size() || (s[i] != 'E' && s[i] != 'e') || (s[i + 1] != '+' && s[i + 1] != '-'))
    return 0;
  size_t j = i + 2;
  while (j < s.size() && s[j] == '0' && j - (i + 2) < 4) ++j;
  return j - i;
}

Pattern scan(std::string_view s) {
  Pattern p;
  bool afterPoint = false;
  int firstIntZero = -1;
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (isQuoteFloat(c)) {
      size_t close = s.find(c, i + 1);
      i = close == std::string_view::npos ? s.size() : close;
    } else if (c == '0' || c == '#') {
      if (afterPoint) {
        ++p.fracPlaces;
        if (c == '0') p.fracMin = p.fracPlaces;
      } else {
        if (c == '0' && firstIntZero < 0) firstIntZero = p.intPlaces;
        ++p.intPlaces;
      }
    } else if (c == '.') {
      afterPoint = true;
    } else if (c == ',') {
      p.grouping = true;
    } else if (size_t n = exponentLength(s, i); n > 0 && !p.scientific) {
      p.scientific = true;
      i += n - 1;
    }
  }
  p.intMin = firstIntZero < 0 ? 0 : p.intPlaces - firstIntZero;
  if (p.scientific) p.grouping = false;
  return p;
}

// A decimal value 0.d1d2d3... x 10^exponent; no digits means zero.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

Decimal toDecimal(double value) {
  Decimal d;
  if (value == 0) return d;
  // The double's exact binary value rounded to 18 digits: the same digits
  // as printing its extended-precision form with "%.17Le", at a fraction of
  // the cost.
  char buf[64];
  auto [end, ec] =
      std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 17);
  std::string_view text(buf, ec == std::errc() ? static_cast<size_t>(end - buf) : 0);
  size_t e = text.find('e');  // d.ddddddddddddddddde+XX
  d.digits.reserve(18);
  d.digits.push_back(text[0]);
  d.digits.append(text.substr(2, e - 2));
  int exponent = 0;
  const char* first = text.data() + e + 1;
  if (*first == '+') ++first;
  std::from_chars(first, text.data() + text.size(), exponent);
  d.exponent = exponent + 1;
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// Keeps `keep` leading digits, rounding the rest away (halves away from zero).
void roundDigits(Decimal& d, int keep) {
  if (keep >= static_cast<int>(d.digits.size())) return;
  if (keep < 0) {
    d = Decimal();
    return;
  }
  bool up = d.digits[static_cast<size_t>(keep)] >= '5';
  d.digits.resize(static_cast<size_t>(keep));
  if (up) {
    int i = keep - 1;
    while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9')
      d.digits[static_cast<size_t>(i--)] = '0';
    if (i >= 0) {
      ++d.digits[static_cast<size_t>(i)];
    } else {
      d.digits.insert(d.digits.begin(), '1');
      ++d.exponent;
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.exponent = 0;
}

// Digit `i` of the decimal (0 = the first), "0" beyond the stored ones.
char digitAt(const Decimal& d, int i) {
  return i >= 0 && i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(i)] : '0';
}

struct Rendered {
  std::string intDigits;   // without grouping
  std::string fracDigits;  // already cut to what is written
  int exponent = 0;        // scientific only
};

Rendered render(const Pattern& p, double value) {
  Rendered r;
  Decimal d = toDecimal(value);
  int intDigitCount;
  if (p.scientific) {
    roundDigits(d, p.intPlaces + p.fracPlaces);
    r.exponent = d.digits.empty() ? 0 : d.exponent - p.intPlaces;
    intDigitCount = d.digits.empty() ? 0 : p.intPlaces;
  } else {
    roundDigits(d, d.exponent + p.fracPlaces);
    intDigitCount = d.digits.empty() ? 0 : d.exponent;
  }
  for (int i = 0; i < intDigitCount; ++i) r.intDigits += digitAt(d, i);
  for (int i = 0; i < p.fracPlaces; ++i) r.fracDigits += digitAt(d, intDigitCount + i);
  while (static_cast<int>(r.fracDigits.size()) > p.fracMin && r.fracDigits.back() == '0')
    r.fracDigits.pop_back();
  if (static_cast<int>(r.intDigits.size()) < p.intMin)
    r.intDigits.insert(0, static_cast<size_t>(p.intMin) - r.intDigits.size(), '0');
  return r;
}

bool isZero(const Rendered& r) {
  return r.intDigits.find_first_not_of('0') == std::string::npos &&
         r.fracDigits.find_first_not_of('0') == std::string::npos;
}

std::string apply(std::string_view s, const Pattern& p, const Rendered& r, bool minus) {
  const FormatSettings& fs = DefaultFormatSettings();
  std::string out = minus ? "-" : "";
  const int intCount = static_cast<int>(r.intDigits.size());
  // Integer digits are right-aligned on the integer placeholders; those that
  // do not fit are all written at the first one.
  auto putIntDigit = [&](int fromRight) {
    out += r.intDigits[static_cast<size_t>(intCount - 1 - fromRight)];
    if (p.grouping && fromRight > 0 && fromRight % 3 == 0) out += fs.ThousandSeparator;
  };
  bool intWritten = false;
  auto putAllInt = [&] {
    if (intWritten) return;
    for (int k = intCount - 1; k >= 0; --k) putIntDigit(k);
    intWritten = true;
  };
  int intSeen = 0, fracSeen = 0;
  bool afterPoint = false, exponentDone = false;
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (isQuoteFloat(c)) {
      size_t close = s.find(c, i + 1);
      if (close == std::string_view::npos) close = s.size();
      out.append(s.substr(i + 1, close - i - 1));
      i = close;
    } else if (c == '0' || c == '#') {
      if (afterPoint) {
        if (fracSeen < static_cast<int>(r.fracDigits.size()))
          out += r.fracDigits[static_cast<size_t>(fracSeen)];
        ++fracSeen;
      } else {
        int fromRight = p.intPlaces - 1 - intSeen;
        if (intSeen == 0)
          for (int k = intCount - 1; k > fromRight; --k) putIntDigit(k);
        if (fromRight < intCount) putIntDigit(fromRight);
        if (++intSeen == p.intPlaces) intWritten = true;
      }
    } else if (c == '.') {
      if (afterPoint) continue;
      afterPoint = true;
      putAllInt();
      if (!r.fracDigits.empty()) out += fs.DecimalSeparator;
    } else if (c == ',') {
      // grouping only; the separators go where the digits need them
    } else if (size_t n = exponentLength(s, i); n > 0 && p.scientific && !exponentDone) {
      exponentDone = true;
      out += c;
      if (r.exponent < 0)
        out += '-';
      else if (s[i + 1] == '+')
        out += '+';
      std::string digits = std::to_string(r.exponent < 0 ? -r.exponent : r.exponent);
      size_t width = n - 2;
      if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
      out += digits;
      i += n - 1;
    } else {
      out += c;
    }
  }
  putAllInt();
  return out;
}

}  // namespace

std::string FormatFloat(std::string_view format, double value) {
  if (format.empty() || !std::isfinite(value)) return FloatToStr(value);
  std::vector<std::string_view> sections = splitSections(format);
  // A missing or empty section falls back to the first one, which then
  // carries the minus sign itself.
  auto pick = [&](size_t index) {
    return index < sections.size() && !sections[index].empty() ? index : 0;
  };
  size_t used = pick(value > 0 ? 0 : value < 0 ? 1 : 2);
  Pattern pattern = scan(sections[used]);
  Rendered rendered = render(pattern, value);
  bool zero = isZero(rendered);
  if (zero && used != 2) {
    // A value that rounds to zero at the pattern's decimals takes the zero
    // section, and is written without a sign.
    used = pick(2);
    pattern = scan(sections[used]);
    rendered = render(pattern, 0.0);
  }
  return apply(sections[used], pattern, rendered, value < 0 && used == 0 && !zero);
}

}  // namespace vorta
