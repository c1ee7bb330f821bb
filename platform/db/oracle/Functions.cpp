#include "platform/db/oracle/Functions.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Decimal.h"
#include "platform/core/Text.h"
#include "platform/db/oracle/DateFormat.h"

namespace vorta::oracle {

namespace {

using Args = sqlite3_value**;

bool Null(sqlite3_value* v) { return sqlite3_value_type(v) == SQLITE_NULL; }
bool NumericFunctions(sqlite3_value* v) {
  int t = sqlite3_value_type(v);
  return t == SQLITE_INTEGER || t == SQLITE_FLOAT;
}
bool AnyNull(int n, Args a) {
  for (int i = 0; i < n; ++i)
    if (Null(a[i])) return true;
  return false;
}

// A double stands for the decimal of 15 significant digits nearest to it
// (platform/core/Decimal.h): rounding works on that decimal, so that
// ROUND(2.675, 2) is 2.68 and TRUNC(383906.8499, 2) is 383906.84 as in
// Oracle, whatever the binary value below or above them.
//
// Taken to whole units, a value may also be a date, whose fraction is the
// time of day and no decimal: there the noise of date arithmetic is
// forgiven (a few units in the last place, microseconds), so that a
// midnight reached by adding hours is that midnight while 23:59:59.999
// keeps its day.
double SnapWhole(double y) {
  const double r = std::round(y);
  const double allowance =
      16 * std::numeric_limits<double>::epsilon() * std::max(1.0, std::fabs(y));
  return std::fabs(y - r) < allowance ? r : y;
}
long double Pow10(int d) { return std::pow(10.0L, d); }
double RoundHalfAway(double x, int d) {
  if (d == 0) x = SnapWhole(x);
  Decimal v;
  if (Decimal::From(x, v) || Decimal::From(Decimal15(x), v)) return DecimalRound(v, d).ToDouble();
  // Past 10^15 only halves are left to round.
  long double y = x * Pow10(d);
  return static_cast<double>(std::round(y) / Pow10(d));
}
double TruncDigits(double x, int d) {
  if (d == 0) x = SnapWhole(x);
  Decimal v;
  if (Decimal::From(x, v) || Decimal::From(Decimal15(x), v)) return DecimalTrunc(v, d).ToDouble();
  long double y = x * Pow10(d);
  return static_cast<double>(std::trunc(y) / Pow10(d));
}
// Digits past a double's reach change nothing (or leave nothing); held to
// them, a number of digits however large stays an int and a power of ten.
int DigitsOf(double digits) {
  if (std::isnan(digits)) return 0;
  return static_cast<int>(std::clamp(digits, -400.0, 400.0));
}

}  // namespace

// A whole number is written with all its digits, as Oracle writes a whole
// NUMBER of up to 38 digits. A double holds every whole number exactly up to
// 2^53 (9007199254740992, 16 digits); past that it holds only the nearest
// of every 2, 4, 8 ... numbers, so the digits written are the fewest that
// name that double (at most 17), and the units after them are zeros rather
// than the binary value's own tail. From 10^38 on the exponent form stays.
std::string NumberText(double d) {
  if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e38) {
    char buf[64];
    if (std::fabs(d) <= 9007199254740992.0) {
      std::snprintf(buf, sizeof buf, "%.0f", d);
      return buf;
    }
    const std::to_chars_result r =
        std::to_chars(buf, buf + sizeof buf, d, std::chars_format::scientific);
    const std::string cientifico(buf, r.ptr);  // "-1.2345678901234568e+17"
    const size_t e = cientifico.find('e');
    std::string digitos;
    for (size_t i = 0; i < e; ++i)
      if (std::isdigit(static_cast<unsigned char>(cientifico[i]))) digitos += cientifico[i];
    const size_t inteiros = static_cast<size_t>(std::atoi(cientifico.c_str() + e + 1)) + 1;
    digitos.resize(inteiros, '0');
    return (d < 0 ? "-" : "") + digitos;
  }
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", d);
  std::string s = buf;
  if (s.find('e') != std::string::npos) return s;
  for (char& c : s)
    if (c == '.') c = ',';
  if (s.rfind("0,", 0) == 0) s.erase(0, 1);
  if (s.rfind("-0,", 0) == 0) s.erase(1, 1);
  return s;
}

namespace {

std::string Text(sqlite3_value* v) {
  // A whole number the engine keeps as an integer is exact past a double's
  // reach (an 18-digit box label): its own digits.
  if (sqlite3_value_type(v) == SQLITE_INTEGER) return std::to_string(sqlite3_value_int64(v));
  if (NumericFunctions(v)) return NumberText(sqlite3_value_double(v));
  const unsigned char* t = sqlite3_value_text(v);
  return t ? std::string(reinterpret_cast<const char*>(t), sqlite3_value_bytes(v)) : std::string();
}

}  // namespace

// Text to number: blanks around are ignored; with a comma present the comma
// is the decimal separator and dots group thousands ("1.234,5"), otherwise
// the dot is the decimal separator ("1234.5").
bool ParseNumber(std::string s, double& out) {
  size_t b = s.find_first_not_of(" \t"), e = s.find_last_not_of(" \t");
  if (b == std::string::npos) return false;
  s = s.substr(b, e - b + 1);
  if (s.find(',') != std::string::npos) {
    std::string r;
    for (char c : s)
      if (c != '.') r += (c == ',' ? '.' : c);
    s = r;
  }
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return end && *end == 0 && !s.empty() && !std::isnan(out);
}

namespace {

bool Num(sqlite3_context* c, sqlite3_value* v, double& out) {
  if (NumericFunctions(v)) {
    out = sqlite3_value_double(v);
    return true;
  }
  if (ParseNumber(Text(v), out)) return true;
  sqlite3_result_error(c, "ORA-01722: invalid number", -1);
  return false;
}

void ResultText(sqlite3_context* c, const std::string& s) {
  if (s.empty())
    sqlite3_result_null(c);  // Oracle keeps no empty strings
  else
    sqlite3_result_text(c, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
}
void ResultText16(sqlite3_context* c, const std::u16string& s) { ResultText(c, Utf16ToUtf8(s)); }
// A number computed here: a whole one as an integer, another as the
// decimal it stands for.
void ResultNumber(sqlite3_context* c, double d) {
  if (d == std::trunc(d) && std::fabs(d) < 9e15)
    sqlite3_result_int64(c, static_cast<sqlite3_int64>(d));
  else
    sqlite3_result_double(c, Decimal15(d));
}

char16_t Upper16(char16_t ch) {
  if (ch >= u'a' && ch <= u'z') return ch - 32;
  if (ch >= 0xE0 && ch <= 0xFE && ch != 0xF7) return ch - 32;
  return ch;
}
char16_t Lower16(char16_t ch) {
  if (ch >= u'A' && ch <= u'Z') return ch + 32;
  if (ch >= 0xC0 && ch <= 0xDE && ch != 0xD7) return ch + 32;
  return ch;
}

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// --- number formats ----------------------------------------------------------

// 'FM999G990D00' and its relatives: 9 a digit, 0 a digit shown even when
// leading, G / ',' group separators, D / '.' the decimal separator, FM drops
// the padding. G and D print the session's '.' and ','.
bool FormatNumber(double v, const std::string& format, std::string& out) {
  std::string f = Upper(format);
  bool fm = f.rfind("FM", 0) == 0;
  if (fm) f.erase(0, 2);
  size_t dpos = f.find_first_of("D.");
  std::string ip = f.substr(0, dpos), dp = dpos == std::string::npos ? "" : f.substr(dpos + 1);
  int decimals = 0;
  for (char c : dp)
    if (c == '9' || c == '0') ++decimals;
  int slots = 0, minDigits = 0;
  bool zero = false;
  for (char c : ip) {
    if (c == '0') zero = true;
    if (c == '9' || c == '0') ++slots, minDigits += zero;
  }
  double r = RoundHalfAway(std::fabs(v), decimals);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, r);
  std::string num = buf;
  std::string intDigits = num.substr(0, num.find('.'));
  std::string fracDigits = decimals ? num.substr(num.find('.') + 1) : "";
  if (intDigits == "0" && minDigits == 0) intDigits.clear();
  if (static_cast<int>(intDigits.size()) > slots) {
    out = std::string(f.size() + 1, '#');
    return true;
  }
  // Integer part, right to left over the format.
  std::string ir;
  int left = static_cast<int>(intDigits.size());
  int slotFromRight = 0;
  for (int i = static_cast<int>(ip.size()) - 1; i >= 0; --i) {
    char c = ip[i];
    if (c == '9' || c == '0') {
      ++slotFromRight;
      if (left > 0)
        ir.insert(ir.begin(), intDigits[--left]);
      else
        ir.insert(ir.begin(), slotFromRight <= minDigits ? '0' : ' ');
    } else if (c == 'G' || c == ',') {
      bool more = left > 0;
      ir.insert(ir.begin(), more ? (c == 'G' ? '.' : ',') : ' ');
    } else if (c == '$' || c == 'L' || c == 'S') {
      // currency and sign marks are not used by the system's formats
    } else {
      ir.insert(ir.begin(), c);
    }
  }
  size_t firstDigit = ir.find_first_not_of(' ');
  if (firstDigit == std::string::npos) firstDigit = ir.size();
  std::string sign = v < 0 && r != 0 ? "-" : (fm ? "" : " ");
  ir.insert(firstDigit, sign);
  std::string frac;
  if (dpos != std::string::npos) {
    frac = f[dpos] == 'D' ? "," : ".";
    frac += fracDigits;
    if (fm) {
      // FM drops trailing zeros in 9 positions.
      size_t keep = frac.size();
      for (int i = decimals - 1; i >= 0; --i) {
        size_t pos = 0;
        int cnt = -1;
        for (size_t q = 0; q < dp.size(); ++q)
          if (dp[q] == '9' || dp[q] == '0')
            if (++cnt == i) pos = q;
        if (dp[pos] == '9' && frac[1 + i] == '0' && keep == static_cast<size_t>(2 + i))
          keep = 1 + i;
        else
          break;
      }
      frac.resize(keep);
    }
  }
  out = ir + frac;
  if (fm) out.erase(0, out.find_first_not_of(' '));
  return true;
}

bool LooksLikeNumberFormat(const std::string& fmt) {
  return fmt.find_first_of("90") != std::string::npos;
}

// --- LIKE, case-sensitive as Oracle's --------------------------------------

bool Like(const std::u16string& s, const std::u16string& p, char16_t esc) {
  size_t si = 0, pi = 0, starP = std::u16string::npos, starS = 0;
  while (si < s.size()) {
    if (pi < p.size() && esc && p[pi] == esc && pi + 1 < p.size()) {
      if (s[si] == p[pi + 1]) {
        ++si, pi += 2;
        continue;
      }
    } else if (pi < p.size() && p[pi] == u'%') {
      starP = ++pi, starS = si;
      continue;
    } else if (pi < p.size() && (p[pi] == u'_' || p[pi] == s[si])) {
      ++si, ++pi;
      continue;
    }
    if (starP == std::u16string::npos) return false;
    pi = starP, si = ++starS;
  }
  while (pi < p.size() && p[pi] == u'%') ++pi;
  return pi == p.size();
}

// --- the functions -----------------------------------------------------------

void FnNvl(sqlite3_context* c, int, Args a) { sqlite3_result_value(c, Null(a[0]) ? a[1] : a[0]); }
void FnNvl2(sqlite3_context* c, int, Args a) { sqlite3_result_value(c, Null(a[0]) ? a[2] : a[1]); }

bool SameValue(sqlite3_value* x, sqlite3_value* y) {
  if (Null(x) || Null(y)) return Null(x) && Null(y);
  if (NumericFunctions(x) || NumericFunctions(y)) {
    double a, b;
    if (NumericFunctions(x))
      a = sqlite3_value_double(x);
    else if (!ParseNumber(Text(x), a))
      return false;
    if (NumericFunctions(y))
      b = sqlite3_value_double(y);
    else if (!ParseNumber(Text(y), b))
      return false;
    return a == b;
  }
  return Text(x) == Text(y);
}

void FnDecode(sqlite3_context* c, int n, Args a) {
  if (n < 3) return sqlite3_result_error(c, "ORA-00938: not enough arguments for function", -1);
  for (int i = 1; i + 1 < n; i += 2)
    if (SameValue(a[0], a[i])) return sqlite3_result_value(c, a[i + 1]);
  if (n % 2 == 0) return sqlite3_result_value(c, a[n - 1]);
  sqlite3_result_null(c);
}

// DECODE's comparison, for the CASE the adapter writes for it.
void FnSame(sqlite3_context* c, int, Args a) { sqlite3_result_int(c, SameValue(a[0], a[1])); }

void FnTrunc(sqlite3_context* c, int n, Args a) {
  if (AnyNull(n, a)) return sqlite3_result_null(c);
  double v;
  if (!Num(c, a[0], v)) return;
  if (n == 2 && !NumericFunctions(a[1])) {
    std::string f = Text(a[1]);
    double d;
    if (!ParseNumber(f, d)) {
      std::string err;
      if (!TruncDate(v, f, d, err)) return sqlite3_result_error(c, err.c_str(), -1);
      return sqlite3_result_double(c, d);
    }
  }
  double digits = 0;
  if (n == 2 && !Num(c, a[1], digits)) return;
  ResultNumber(c, TruncDigits(v, DigitsOf(digits)));
}

void FnRound(sqlite3_context* c, int n, Args a) {
  if (AnyNull(n, a)) return sqlite3_result_null(c);
  double v;
  if (!Num(c, a[0], v)) return;
  if (n == 2 && !NumericFunctions(a[1])) {
    std::string f = Upper(Text(a[1]));
    double d;
    if (!ParseNumber(f, d)) {
      std::string err;
      if (!RoundDate(v, f, d, err)) return sqlite3_result_error(c, err.c_str(), -1);
      return sqlite3_result_double(c, d);
    }
  }
  double digits = 0;
  if (n == 2 && !Num(c, a[1], digits)) return;
  ResultNumber(c, RoundHalfAway(v, DigitsOf(digits)));
}

void FnToChar(sqlite3_context* c, int n, Args a) {
  if (Null(a[0])) return sqlite3_result_null(c);
  if (n == 1 || Null(a[1])) {
    if (n > 1) return sqlite3_result_null(c);
    return ResultText(c, Text(a[0]));
  }
  std::string fmt = Text(a[1]);
  double v;
  if (!NumericFunctions(a[0])) {
    if (!ParseNumber(Text(a[0]), v)) return ResultText(c, Text(a[0]));
  } else {
    v = sqlite3_value_double(a[0]);
  }
  std::string out, err;
  if (LooksLikeNumberFormat(fmt) && !IsDateFormat(fmt))
    FormatNumber(v, fmt, out);
  else if (!FormatDate(v, fmt, out, err))
    return sqlite3_result_error(c, err.c_str(), -1);
  ResultText(c, out);
}

const SqlEnvironment* Env(sqlite3_context* c) {
  return static_cast<const SqlEnvironment*>(sqlite3_user_data(c));
}
double ServerNow(sqlite3_context* c) {
  const SqlEnvironment* env = Env(c);
  return env && env->Sysdate ? env->Sysdate() : Now().Value;
}

void FnToDate(sqlite3_context* c, int n, Args a) {
  if (Null(a[0]) || (n > 1 && Null(a[1]))) return sqlite3_result_null(c);
  // Without a format, the sessions' date format; its time part may be left out.
  std::string fmt = n > 1 ? Text(a[1]) : "DD/MM/YYYY HH24:MI:SS";
  std::string err;
  double d;
  if (NumericFunctions(a[0])) {
    // Already a date, unless its digits read as one in the given format.
    double v = sqlite3_value_double(a[0]);
    if (n > 1 && v == std::trunc(v) && ParseWholeDate(NumberText(v), fmt, ServerNow(c), d, err))
      return sqlite3_result_double(c, d);
    return sqlite3_result_double(c, v);
  }
  if (!ParseDate(Text(a[0]), fmt, ServerNow(c), d, err))
    return sqlite3_result_error(c, err.c_str(), -1);
  sqlite3_result_double(c, d);
}

void FnNextDay(sqlite3_context* c, int n, Args a) {
  if (AnyNull(n, a)) return sqlite3_result_null(c);
  double d, out;
  std::string err;
  if (!Num(c, a[0], d)) return;
  if (!NextDay(d, Text(a[1]), out, err)) return sqlite3_result_error(c, err.c_str(), -1);
  sqlite3_result_double(c, out);
}

void FnToNumber(sqlite3_context* c, int n, Args a) {
  if (AnyNull(n, a)) return sqlite3_result_null(c);
  double v;
  if (!Num(c, a[0], v)) return;
  ResultNumber(c, v);
}

void Pad(sqlite3_context* c, int n, Args a, bool left) {
  if (AnyNull(n, a)) return sqlite3_result_null(c);
  double len;
  if (!Num(c, a[1], len)) return;
  std::u16string s = Utf8ToUtf16(Text(a[0]));
  std::u16string pad = n > 2 ? Utf8ToUtf16(Text(a[2])) : u" ";
  long w = static_cast<long>(len);
  if (w <= 0 || pad.empty()) return sqlite3_result_null(c);
  if (static_cast<long>(s.size()) >= w) return ResultText16(c, s.substr(0, w));
  std::u16string fill;
  while (static_cast<long>(fill.size() + s.size()) < w) fill += pad[fill.size() % pad.size()];
  ResultText16(c, left ? fill + s : s + fill);
}
void FnLpad(sqlite3_context* c, int n, Args a) { Pad(c, n, a, true); }
void FnRpad(sqlite3_context* c, int n, Args a) { Pad(c, n, a, false); }

void FnSubstr(sqlite3_context* c, int n, Args a) {
  if (AnyNull(n, a)) return sqlite3_result_null(c);
  double pos, len = 0;
  if (!Num(c, a[1], pos) || (n > 2 && !Num(c, a[2], len))) return;
  std::u16string s = Utf8ToUtf16(Text(a[0]));
  long size = static_cast<long>(s.size()), p = static_cast<long>(pos);
  if (p == 0) p = 1;
  if (p < 0) p = size + p + 1;
  if (p < 1 || p > size) return sqlite3_result_null(c);
  long count = n > 2 ? static_cast<long>(len) : size;
  if (count < 1) return sqlite3_result_null(c);
  ResultText16(c, s.substr(p - 1, count));
}

void FnInstr(sqlite3_context* c, int n, Args a) {
  if (AnyNull(n, a)) return sqlite3_result_null(c);
  double start = 1, occ = 1;
  if ((n > 2 && !Num(c, a[2], start)) || (n > 3 && !Num(c, a[3], occ))) return;
  std::u16string s = Utf8ToUtf16(Text(a[0])), sub = Utf8ToUtf16(Text(a[1]));
  long st = static_cast<long>(start), want = static_cast<long>(occ),
       size = static_cast<long>(s.size());
  if (st == 0 || want < 1) return sqlite3_result_int(c, 0);
  long found = 0;
  if (st > 0) {
    for (long i = st - 1; i + static_cast<long>(sub.size()) <= size; ++i)
      if (s.compare(i, sub.size(), sub) == 0 && ++found == want)
        return sqlite3_result_int64(c, i + 1);
  } else {
    // A negative start searches backwards from that position from the end.
    for (long i = size + st; i >= 0; --i)
      if (i + static_cast<long>(sub.size()) <= size && s.compare(i, sub.size(), sub) == 0 &&
          ++found == want)
        return sqlite3_result_int64(c, i + 1);
  }
  sqlite3_result_int(c, 0);
}

void FnLength(sqlite3_context* c, int, Args a) {
  if (Null(a[0])) return sqlite3_result_null(c);
  std::u16string s = Utf8ToUtf16(Text(a[0]));
  if (s.empty()) return sqlite3_result_null(c);
  sqlite3_result_int64(c, static_cast<sqlite3_int64>(s.size()));
}

void FnUpper(sqlite3_context* c, int, Args a) {
  if (Null(a[0])) return sqlite3_result_null(c);
  std::u16string s = Utf8ToUtf16(Text(a[0]));
  for (char16_t& ch : s) ch = Upper16(ch);
  ResultText16(c, s);
}
void FnLower(sqlite3_context* c, int, Args a) {
  if (Null(a[0])) return sqlite3_result_null(c);
  std::u16string s = Utf8ToUtf16(Text(a[0]));
  for (char16_t& ch : s) ch = Lower16(ch);
  ResultText16(c, s);
}
// A word is a run of letters and digits: whatever else stands between
// (blanks, hyphens, apostrophes, dots) starts a new one, so "d'oeste" gives
// "D'Oeste" and "3a via" gives "3a Via".
void FnInitcap(sqlite3_context* c, int, Args a) {
  if (Null(a[0])) return sqlite3_result_null(c);
  std::u16string s = Utf8ToUtf16(Text(a[0]));
  bool inicio = true;
  for (char16_t& ch : s) {
    const bool letra = Upper16(ch) != ch || Lower16(ch) != ch;
    const bool digito = ch >= u'0' && ch <= u'9';
    if (letra) ch = inicio ? Upper16(ch) : Lower16(ch);
    inicio = !letra && !digito;
  }
  ResultText16(c, s);
}

void TrimLados(sqlite3_context* c, int n, Args a, bool left, bool right) {
  if (AnyNull(n, a)) return sqlite3_result_null(c);
  std::u16string s = Utf8ToUtf16(Text(a[0]));
  std::u16string set = n > 1 ? Utf8ToUtf16(Text(a[1])) : u" ";
  size_t b = 0, e = s.size();
  while (left && b < e && set.find(s[b]) != std::u16string::npos) ++b;
  while (right && e > b && set.find(s[e - 1]) != std::u16string::npos) --e;
  ResultText16(c, s.substr(b, e - b));
}
void FnTrim(sqlite3_context* c, int n, Args a) { TrimLados(c, n, a, true, true); }
void FnLtrim(sqlite3_context* c, int n, Args a) { TrimLados(c, n, a, true, false); }
void FnRtrim(sqlite3_context* c, int n, Args a) { TrimLados(c, n, a, false, true); }

void FnReplace(sqlite3_context* c, int n, Args a) {
  if (Null(a[0])) return sqlite3_result_null(c);
  std::string s = Text(a[0]);
  std::string from = Null(a[1]) ? "" : Text(a[1]);
  std::string to = n > 2 && !Null(a[2]) ? Text(a[2]) : "";
  if (from.empty()) return ResultText(c, s);
  std::string r;
  for (size_t i = 0;;) {
    size_t k = s.find(from, i);
    if (k == std::string::npos) {
      r += s.substr(i);
      break;
    }
    r += s.substr(i, k - i) + to;
    i = k + from.size();
  }
  ResultText(c, r);
}

// Each character of the text found in From becomes the one at its place in
// To; one past To's end is dropped (how a document's digits are kept:
// TRANSLATE(cnpj, '0123456789.-/', '0123456789')).
void FnTranslate(sqlite3_context* c, int n, Args a) {
  if (AnyNull(n, a)) return sqlite3_result_null(c);
  const std::u16string s = Utf8ToUtf16(Text(a[0])), de = Utf8ToUtf16(Text(a[1])),
                       para = Utf8ToUtf16(Text(a[2]));
  std::u16string r;
  for (char16_t ch : s) {
    const size_t k = de.find(ch);
    if (k == std::u16string::npos)
      r += ch;
    else if (k < para.size())
      r += para[k];
  }
  if (r.empty()) return sqlite3_result_null(c);
  ResultText16(c, r);
}

void FnConcat(sqlite3_context* c, int n, Args a) {
  std::string r;
  for (int i = 0; i < n; ++i)
    if (!Null(a[i])) r += Text(a[i]);
  ResultText(c, r);
}

// The month arithmetic works on the years 1 to 9999 (day -693593 is
// 01/01/0001); outside them it fails as Oracle does past its calendar.
bool InCalendar(sqlite3_context* c, double day) {
  if (std::isfinite(day) && day >= -693593 && day < 2958466) return true;
  sqlite3_result_error(c, "ORA-01841: (full) year must be between -4713 and +9999, and not be 0",
                       -1);
  return false;
}

void FnAddMonths(sqlite3_context* c, int n, Args a) {
  if (AnyNull(n, a)) return sqlite3_result_null(c);
  double d, m;
  if (!Num(c, a[0], d) || !Num(c, a[1], m)) return;
  if (!InCalendar(c, d)) return;
  DateParts p = DecodeDateTime(TDateTime(d));
  double time = d - std::floor(d);
  // The months are counted from January of the year 1; the target must stay
  // in the years 1 to 9999 (what is not a number fails the same way).
  const double months = p.Year * 12.0 + (p.Month - 1) + std::trunc(m);
  if (!(months >= 12 && months < 120000))
    return sqlite3_result_error(
        c, "ORA-01841: (full) year must be between -4713 and +9999, and not be 0", -1);
  int total = static_cast<int>(months);
  int y = total / 12, mo = total % 12 + 1;
  // The last day of a month maps to the last day of the target month.
  int day = p.Day == DaysInMonth(p.Year, p.Month) ? DaysInMonth(y, mo)
                                                  : std::min<int>(p.Day, DaysInMonth(y, mo));
  sqlite3_result_double(c, EncodeDate(y, mo, day).Value + time);
}

void FnLastDay(sqlite3_context* c, int, Args a) {
  if (Null(a[0])) return sqlite3_result_null(c);
  double d;
  if (!Num(c, a[0], d)) return;
  if (!InCalendar(c, d)) return;
  DateParts p = DecodeDateTime(TDateTime(d));
  sqlite3_result_double(
      c, EncodeDate(p.Year, p.Month, DaysInMonth(p.Year, p.Month)).Value + (d - std::floor(d)));
}

void FnMonthsBetween(sqlite3_context* c, int n, Args a) {
  if (AnyNull(n, a)) return sqlite3_result_null(c);
  double d1, d2;
  if (!Num(c, a[0], d1) || !Num(c, a[1], d2)) return;
  if (!InCalendar(c, d1) || !InCalendar(c, d2)) return;
  DateParts p = DecodeDateTime(TDateTime(d1)), q = DecodeDateTime(TDateTime(d2));
  double months = (p.Year - q.Year) * 12.0 + (p.Month - q.Month);
  bool lastBoth = p.Day == DaysInMonth(p.Year, p.Month) && q.Day == DaysInMonth(q.Year, q.Month);
  if (p.Day == q.Day || lastBoth) return ResultNumber(c, months);
  double t1 = d1 - std::floor(d1), t2 = d2 - std::floor(d2);
  ResultNumber(c, months + ((p.Day + t1) - (q.Day + t2)) / 31.0);
}

void FnMod(sqlite3_context* c, int n, Args a) {
  if (AnyNull(n, a)) return sqlite3_result_null(c);
  double x, y;
  if (!Num(c, a[0], x) || !Num(c, a[1], y)) return;
  if (y == 0) return ResultNumber(c, x);
  Decimal dx, dy, r;
  if (Decimal::From(x, dx) && Decimal::From(y, dy) && DecimalRemainder(dx, dy, r))
    return ResultNumber(c, r.ToDouble());
  ResultNumber(c, x - y * std::trunc(x / y));
}

// The four operations of the translated SQL, on the decimals the operands
// stand for: exact sums, differences and products, quotients to 15
// significant digits, as Oracle's NUMBER gives them. Each takes two or more
// operands, folded from the left (ORA_SUB(a, b, c) is a - b - c), so that a
// long sum stays one call. Integers stay integers (while they fit); an
// operand that is no such decimal (a day number with its time of day)
// takes the doubles' own arithmetic. A NULL operand gives NULL before a
// divisor is looked at, and a zero divisor raises as in Oracle (the engine
// would answer NULL).
enum class Operation { Add, Subtract, Multiply, Divide };

bool Apply(Operation op, const Decimal& x, const Decimal& y, Decimal& r) {
  switch (op) {
    case Operation::Add:
      return DecimalAdd(x, y, r);
    case Operation::Subtract:
      return DecimalSubtract(x, y, r);
    case Operation::Multiply:
      return DecimalMultiply(x, y, r);
    case Operation::Divide:
      return DecimalDivide(x, y, r);
  }
  return false;
}

double Apply(Operation op, double x, double y) {
  switch (op) {
    case Operation::Add:
      return x + y;
    case Operation::Subtract:
      return x - y;
    case Operation::Multiply:
      return x * y;
    case Operation::Divide:
      return x / y;
  }
  return 0;
}

void Arithmetic(sqlite3_context* c, int n, Args a, Operation op) {
  if (AnyNull(n, a)) return sqlite3_result_null(c);
  if (op != Operation::Divide) {
    bool integers = true;
    long long r = 0;
    for (int i = 0; i < n && integers; ++i) {
      if (sqlite3_value_type(a[i]) != SQLITE_INTEGER) {
        integers = false;
        break;
      }
      const long long y = sqlite3_value_int64(a[i]);
      if (i == 0)
        r = y;
      else if (op == Operation::Add        ? __builtin_add_overflow(r, y, &r)
               : op == Operation::Subtract ? __builtin_sub_overflow(r, y, &r)
                                           : __builtin_mul_overflow(r, y, &r))
        integers = false;
    }
    if (integers) return sqlite3_result_int64(c, r);
  }
  double x[8];
  std::vector<double> more;
  double* v = n <= 8 ? x : (more.resize(n), more.data());
  for (int i = 0; i < n; ++i) {
    if (!Num(c, a[i], v[i])) return;
    if (op == Operation::Divide && i > 0 && v[i] == 0)
      return sqlite3_result_error(c, "ORA-01476: divisor is equal to zero", -1);
  }
  Decimal r;
  bool exact = Decimal::From(v[0], r);
  for (int i = 1; i < n && exact; ++i) {
    Decimal d;
    exact = Decimal::From(v[i], d);
    // Digits past what a result keeps make room for the next operand.
    if (exact && !Apply(op, r, d, r)) exact = Decimal::From(r.ToDouble(), r) && Apply(op, r, d, r);
  }
  if (exact) return sqlite3_result_double(c, r.ToDouble());
  double y = v[0];
  for (int i = 1; i < n; ++i) y = Apply(op, y, v[i]);
  sqlite3_result_double(c, y);
}
// A value written to a column of NUMBER(p,s) (ORA_STORE(value, p, s)), as
// Oracle stores it: rounded, halves away from zero, to s places (tens,
// hundreds ... for a negative s), and refused when what is left needs more
// than p - s digits before the point. The statement fails then and writes
// nothing. NULL stays NULL; a text is read as the number it is, as Oracle
// converts it.
void FnStore(sqlite3_context* c, int, Args a) {
  if (Null(a[0])) return sqlite3_result_null(c);
  if (sqlite3_value_type(a[0]) == SQLITE_BLOB) return sqlite3_result_value(c, a[0]);
  const int precision = sqlite3_value_int(a[1]), scale = sqlite3_value_int(a[2]);
  double v;
  if (sqlite3_value_type(a[0]) == SQLITE_INTEGER && scale >= 0) {
    v = static_cast<double>(sqlite3_value_int64(a[0]));
  } else {
    if (!Num(c, a[0], v)) return;
    v = RoundHalfAway(v, scale);
  }
  if (precision - scale < 309 && std::fabs(v) >= std::pow(10.0, precision - scale))
    return sqlite3_result_error(
        c, "ORA-01438: value larger than specified precision allowed for this column", -1);
  if (sqlite3_value_type(a[0]) == SQLITE_INTEGER && scale >= 0)
    return sqlite3_result_value(c, a[0]);
  ResultNumber(c, v == 0 ? 0 : v);
}

void FnAdd(sqlite3_context* c, int n, Args a) { Arithmetic(c, n, a, Operation::Add); }
void FnSub(sqlite3_context* c, int n, Args a) { Arithmetic(c, n, a, Operation::Subtract); }
void FnMul(sqlite3_context* c, int n, Args a) { Arithmetic(c, n, a, Operation::Multiply); }
void FnDiv(sqlite3_context* c, int n, Args a) { Arithmetic(c, n, a, Operation::Divide); }

// --- SUM and AVG ---------------------------------------------------------------
// In place of the engine's own, which add doubles: the sum of the decimals
// the values stand for, exact (a total of thousands of amounts in cents is
// the sum of the cents, as in Oracle). Integers alone give an integer while
// their sum fits 64 bits. A value that is no such decimal, or a sum past 38
// digits, leaves the sum to the doubles (added with Neumaier's compensation).
// Both are window functions too (SUM(...) OVER (...)): a row leaving the
// frame is taken off again.

struct SumState {  // zero-filled by the engine on the first row
  // The exact sum's digits, copied in and out: the engine's memory is not
  // aligned for a 128-bit integer.
  unsigned char Digits[sizeof(Int128)];
  int Scale;
  bool Inexact;   // the doubles answer
  bool Real;      // a value with a fraction, or text, was summed
  bool Overflow;  // the integers left 64 bits
  long long Count;
  long long Integers;
  double Sum, Compensation;
};

void SumStep(sqlite3_context* c, sqlite3_value* v, int sign) {
  if (Null(v)) return;
  auto* s = static_cast<SumState*>(sqlite3_aggregate_context(c, sizeof(SumState)));
  if (!s) return sqlite3_result_error_nomem(c);
  double x;
  Decimal d;
  if (sqlite3_value_type(v) == SQLITE_INTEGER) {
    const long long i = sqlite3_value_int64(v);
    if (sign > 0 ? __builtin_add_overflow(s->Integers, i, &s->Integers)
                 : __builtin_sub_overflow(s->Integers, i, &s->Integers))
      s->Overflow = true;
    x = static_cast<double>(i);
    d.Digits = i;
  } else {
    if (!Num(c, v, x)) return;
    s->Real = true;
    if (!s->Inexact && !Decimal::From(x, d)) s->Inexact = true;
  }
  s->Count += sign;
  if (sign < 0) {
    x = -x;
    d.Digits = -d.Digits;
  }
  if (!s->Inexact) {
    Decimal sum;
    std::memcpy(&sum.Digits, s->Digits, sizeof sum.Digits);
    sum.Scale = s->Scale;
    if (DecimalAdd(sum, d, sum)) {
      std::memcpy(s->Digits, &sum.Digits, sizeof sum.Digits);
      s->Scale = sum.Scale;
    } else {
      s->Inexact = true;
    }
  }
  const double t = s->Sum + x;
  s->Compensation += std::fabs(s->Sum) >= std::fabs(x) ? (s->Sum - t) + x : (x - t) + s->Sum;
  s->Sum = t;
}
void SumAdd(sqlite3_context* c, int, Args a) { SumStep(c, a[0], 1); }
void SumRemove(sqlite3_context* c, int, Args a) { SumStep(c, a[0], -1); }

// The exact sum, or the doubles' when that is all there is.
bool ExactSum(const SumState& s, Decimal& out) {
  if (s.Inexact) return false;
  std::memcpy(&out.Digits, s.Digits, sizeof out.Digits);
  out.Scale = s.Scale;
  return true;
}

void SumResult(sqlite3_context* c) {
  auto* s = static_cast<SumState*>(sqlite3_aggregate_context(c, 0));
  if (!s || s->Count == 0) return sqlite3_result_null(c);
  if (!s->Real && !s->Overflow) return sqlite3_result_int64(c, s->Integers);
  Decimal sum;
  if (ExactSum(*s, sum)) return sqlite3_result_double(c, sum.ToDouble());
  sqlite3_result_double(c, Decimal15(s->Sum + s->Compensation));
}

void AvgResult(sqlite3_context* c) {
  auto* s = static_cast<SumState*>(sqlite3_aggregate_context(c, 0));
  if (!s || s->Count == 0) return sqlite3_result_null(c);
  Decimal sum, average;
  if (ExactSum(*s, sum) && DecimalDivide(sum, Decimal{s->Count, 0}, average))
    return sqlite3_result_double(c, average.ToDouble());
  sqlite3_result_double(c, Decimal15((s->Sum + s->Compensation) / static_cast<double>(s->Count)));
}

void Extreme(sqlite3_context* c, int n, Args a, bool greatest) {
  if (n == 0 || AnyNull(n, a)) return sqlite3_result_null(c);
  int best = 0;
  bool numeric = NumericFunctions(a[0]);
  for (int i = 1; i < n; ++i) {
    bool better;
    if (numeric) {
      double x, b;
      if (!Num(c, a[i], x) || !Num(c, a[best], b)) return;
      better = greatest ? x > b : x < b;
    } else {
      better = greatest ? Text(a[i]) > Text(a[best]) : Text(a[i]) < Text(a[best]);
    }
    if (better) best = i;
  }
  sqlite3_result_value(c, a[best]);
}
void FnGreatest(sqlite3_context* c, int n, Args a) { Extreme(c, n, a, true); }
void FnLeast(sqlite3_context* c, int n, Args a) { Extreme(c, n, a, false); }

void Unary(sqlite3_context* c, Args a, double (*f)(double)) {
  if (Null(a[0])) return sqlite3_result_null(c);
  double v;
  if (Num(c, a[0], v)) ResultNumber(c, f(v));
}
void FnFloor(sqlite3_context* c, int, Args a) {
  Unary(c, a, [](double v) { return std::floor(v); });
}
void FnCeil(sqlite3_context* c, int, Args a) {
  Unary(c, a, [](double v) { return std::ceil(v); });
}
void FnSign(sqlite3_context* c, int, Args a) {
  Unary(c, a, [](double v) { return v > 0 ? 1.0 : v < 0 ? -1.0 : 0.0; });
}
void FnAbs(sqlite3_context* c, int, Args a) {
  Unary(c, a, [](double v) { return std::fabs(v); });
}

void FnPower(sqlite3_context* c, int n, Args a) {
  if (AnyNull(n, a)) return sqlite3_result_null(c);
  double x, y;
  if (Num(c, a[0], x) && Num(c, a[1], y)) ResultNumber(c, std::pow(x, y));
}

void FnChr(sqlite3_context* c, int, Args a) {
  if (Null(a[0])) return sqlite3_result_null(c);
  double v;
  if (!Num(c, a[0], v)) return;
  ResultText(c, Utf16ToUtf8(std::u16string(1, static_cast<char16_t>(v))));
}

void FnLike(sqlite3_context* c, int n, Args a) {
  // SQLite calls like(pattern, text [, escape]).
  if (AnyNull(n, a)) return sqlite3_result_null(c);
  std::u16string esc = n > 2 ? Utf8ToUtf16(Text(a[2])) : u"";
  if (n > 2 && esc.size() != 1)
    return sqlite3_result_error(
        c, "ORA-01425: escape character must be character string of length 1", -1);
  sqlite3_result_int(
      c, Like(Utf8ToUtf16(Text(a[1])), Utf8ToUtf16(Text(a[0])), esc.empty() ? 0 : esc[0]));
}

void FnSysdate(sqlite3_context* c, int, Args) {
  // Oracle's DATE keeps whole seconds.
  sqlite3_result_double(c, std::round(ServerNow(c) * 86400.0) / 86400.0);
}
// SYSTIMESTAMP keeps the fraction of the second.
void FnSystimestamp(sqlite3_context* c, int, Args) { sqlite3_result_double(c, ServerNow(c)); }
void FnUser(sqlite3_context* c, int, Args) {
  const SqlEnvironment* env = Env(c);
  ResultText(c, env ? env->User : std::string());
}
void FnUid(sqlite3_context* c, int, Args) {
  const SqlEnvironment* env = Env(c);
  sqlite3_result_int64(c, env ? env->Uid : 0);
}

// --- LISTAGG -------------------------------------------------------------------
// The translator writes LISTAGG([DISTINCT] value, delimiter) WITHIN GROUP
// (ORDER BY key1 [DESC] [NULLS FIRST|LAST], ...) as
// ORA_LISTAGG(value, delimiter, distinct, flags1, key1, flags2, key2, ...),
// flags: 1 descending, 2 NULLS FIRST, 4 NULLS LAST. The engine's own
// aggregates take no ORDER BY, so the values are kept and sorted at the end.

struct ListAgg {
  struct Row {
    std::vector<sqlite3_value*> Keys;
    std::string Text;
  };
  std::vector<Row> Rows;
  std::vector<int> Flags;
  std::string Delimiter;
  bool Distinct = false;
  ~ListAgg() {
    for (Row& r : Rows)
      for (sqlite3_value* k : r.Keys) sqlite3_value_free(k);
  }
};

void ListAggStep(sqlite3_context* c, int n, Args a) {
  auto** slot = static_cast<ListAgg**>(sqlite3_aggregate_context(c, sizeof(ListAgg*)));
  if (!slot) return sqlite3_result_error_nomem(c);
  if (!*slot) {
    *slot = new ListAgg;
    (*slot)->Delimiter = n > 1 && !Null(a[1]) ? Text(a[1]) : "";
    (*slot)->Distinct = n > 2 && sqlite3_value_int(a[2]) != 0;
    for (int i = 3; i + 1 < n; i += 2) (*slot)->Flags.push_back(sqlite3_value_int(a[i]));
  }
  if (Null(a[0])) return;  // LISTAGG leaves NULL values out
  ListAgg::Row row;
  row.Text = Text(a[0]);
  for (int i = 4; i < n; i += 2) row.Keys.push_back(sqlite3_value_dup(a[i]));
  (*slot)->Rows.push_back(std::move(row));
}

// Oracle's order: NULLs last going up and first going down, unless told.
int CompareKeys(sqlite3_value* x, sqlite3_value* y, int flags) {
  bool descending = flags & 1;
  bool nullsFirst = (flags & 2) ? true : (flags & 4) ? false : descending;
  if (Null(x) || Null(y)) {
    if (Null(x) && Null(y)) return 0;
    return Null(x) == nullsFirst ? -1 : 1;
  }
  int r;
  if (NumericFunctions(x) && NumericFunctions(y)) {
    double p = sqlite3_value_double(x), q = sqlite3_value_double(y);
    r = p < q ? -1 : p > q ? 1 : 0;
  } else {
    int k = Text(x).compare(Text(y));
    r = k < 0 ? -1 : k > 0 ? 1 : 0;
  }
  return descending ? -r : r;
}

void ListAggFinal(sqlite3_context* c) {
  auto** slot = static_cast<ListAgg**>(sqlite3_aggregate_context(c, 0));
  if (!slot || !*slot) return sqlite3_result_null(c);
  std::unique_ptr<ListAgg> state(*slot);
  *slot = nullptr;
  std::stable_sort(state->Rows.begin(), state->Rows.end(),
                   [&](const ListAgg::Row& x, const ListAgg::Row& y) {
                     for (size_t k = 0; k < state->Flags.size(); ++k)
                       if (int r = CompareKeys(x.Keys[k], y.Keys[k], state->Flags[k])) return r < 0;
                     return false;
                   });
  std::string out;
  std::set<std::string> seen;
  bool first = true;
  for (const ListAgg::Row& row : state->Rows) {
    if (state->Distinct && !seen.insert(row.Text).second) continue;
    if (!first) out += state->Delimiter;
    out += row.Text;
    first = false;
  }
  ResultText(c, out);
}

struct Fn {
  const char* Name;
  int Args;  // -1: any number
  void (*Body)(sqlite3_context*, int, sqlite3_value**);
  bool Deterministic = true;
};

const Fn kFunctions[] = {
    {"NVL", 2, FnNvl},
    {"NVL2", 3, FnNvl2},
    {"DECODE", -1, FnDecode},
    {"ORA_SAME", 2, FnSame},
    {"TRUNC", 1, FnTrunc},
    {"TRUNC", 2, FnTrunc},
    {"ROUND", 1, FnRound},
    {"ROUND", 2, FnRound},
    {"TO_CHAR", 1, FnToChar},
    {"TO_CHAR", 2, FnToChar},
    {"TO_CHAR", 3, FnToChar},
    {"TO_DATE", 1, FnToDate},
    {"TO_DATE", 2, FnToDate},
    {"TO_DATE", 3, FnToDate},
    {"TO_NUMBER", 1, FnToNumber},
    {"TO_NUMBER", 2, FnToNumber},
    {"LPAD", 2, FnLpad},
    {"LPAD", 3, FnLpad},
    {"RPAD", 2, FnRpad},
    {"RPAD", 3, FnRpad},
    {"SUBSTR", 2, FnSubstr},
    {"SUBSTR", 3, FnSubstr},
    {"INSTR", 2, FnInstr},
    {"INSTR", 3, FnInstr},
    {"INSTR", 4, FnInstr},
    {"LENGTH", 1, FnLength},
    {"UPPER", 1, FnUpper},
    {"LOWER", 1, FnLower},
    {"INITCAP", 1, FnInitcap},
    {"TRIM", 1, FnTrim},
    {"TRIM", 2, FnTrim},
    {"LTRIM", 1, FnLtrim},
    {"LTRIM", 2, FnLtrim},
    {"RTRIM", 1, FnRtrim},
    {"RTRIM", 2, FnRtrim},
    {"TRANSLATE", 3, FnTranslate},
    {"REPLACE", 2, FnReplace},
    {"REPLACE", 3, FnReplace},
    {"CONCAT", 2, FnConcat},
    {"ORA_CONCAT", -1, FnConcat},
    {"ADD_MONTHS", 2, FnAddMonths},
    {"LAST_DAY", 1, FnLastDay},
    {"MONTHS_BETWEEN", 2, FnMonthsBetween},
    {"MOD", 2, FnMod},
    {"ORA_STORE", 3, FnStore},
    {"ORA_ADD", -1, FnAdd},
    {"ORA_SUB", -1, FnSub},
    {"ORA_MUL", -1, FnMul},
    {"ORA_DIV", -1, FnDiv},
    {"GREATEST", -1, FnGreatest},
    {"LEAST", -1, FnLeast},
    {"FLOOR", 1, FnFloor},
    {"CEIL", 1, FnCeil},
    {"SIGN", 1, FnSign},
    {"ABS", 1, FnAbs},
    {"POWER", 2, FnPower},
    {"CHR", 1, FnChr},
    {"LIKE", 2, FnLike},
    {"LIKE", 3, FnLike},
    {"NEXT_DAY", 2, FnNextDay},
    {"ORA_SYSDATE", 0, FnSysdate, false},
    {"ORA_SYSTIMESTAMP", 0, FnSystimestamp, false},
    {"ORA_USER", 0, FnUser, false},
    {"ORA_UID", 0, FnUid, false},
};

// The dictionary view of the columns: every table "schema.table" of the
// file (and the connection's temporary tables) with its columns as declared
// in the Oracle DDL, in Oracle's terms. The adapter's own bookkeeping tables
// are left out.
constexpr const char* kAllTabColumns = R"sql(
CREATE TEMP VIEW IF NOT EXISTS ALL_TAB_COLUMNS AS
WITH c AS (
  SELECT m.name AS t, p.cid AS cid, p.name AS col, UPPER(TRIM(p.type)) AS ty,
         p."notnull" AS nn, INSTR(p.type, '(') AS lp, INSTR(p.type, ')') AS rp
  FROM (SELECT name, type FROM main.sqlite_schema
        UNION ALL
        SELECT name, type FROM temp.sqlite_schema) m,
       pragma_table_info(m.name) p
  WHERE m.type IN ('table', 'view') AND INSTR(m.name, '.') > 0
    AND m.name NOT IN ('vorta.sequences', 'vorta.temporary_tables')
), d AS (
  SELECT c.*,
         CASE WHEN lp > 0 THEN TRIM(SUBSTR(ty, 1, lp - 1)) ELSE ty END AS base,
         CASE WHEN lp > 0 THEN SUBSTR(ty, lp + 1, rp - lp - 1) END AS args
  FROM c
)
SELECT UPPER(SUBSTR(t, 1, INSTR(t, '.') - 1)) AS OWNER,
       UPPER(SUBSTR(t, INSTR(t, '.') + 1)) AS TABLE_NAME,
       UPPER(col) AS COLUMN_NAME,
       base AS DATA_TYPE,
       CASE WHEN base IN ('NUMBER', 'INTEGER', 'FLOAT') THEN 22
            WHEN base = 'DATE' THEN 7
            WHEN args IS NOT NULL THEN CAST(args AS INTEGER) END AS DATA_LENGTH,
       CASE WHEN base = 'NUMBER' AND args IS NOT NULL THEN CAST(args AS INTEGER) END
         AS DATA_PRECISION,
       CASE WHEN base = 'NUMBER' AND args IS NOT NULL THEN
         CASE WHEN INSTR(args, ',') > 0
              THEN CAST(TRIM(SUBSTR(args, INSTR(args, ',') + 1)) AS INTEGER) ELSE 0 END
       END AS DATA_SCALE,
       CASE WHEN nn THEN 'N' ELSE 'Y' END AS NULLABLE,
       cid + 1 AS COLUMN_ID
FROM d
)sql";
// The rows a scalar subquery gave, counted where one value is taken: more
// than one is Oracle's error.
void SingleRow(sqlite3_context* c, int, Args a) {
  if (sqlite3_value_int64(a[0]) > 1)
    return sqlite3_result_error(c, "ORA-01427: single-row subquery returns more than one row", -1);
  sqlite3_result_int(c, 1);
}

constexpr const char* kSysAllTabColumns = R"sql(
CREATE TEMP VIEW IF NOT EXISTS "sys.all_tab_columns" AS SELECT * FROM ALL_TAB_COLUMNS
)sql";

}  // namespace

void RegisterOracleFunctions(sqlite3* db, const SqlEnvironment* env) {
  for (const Fn& f : kFunctions) {
    int flags = SQLITE_UTF8 | (f.Deterministic ? SQLITE_DETERMINISTIC : 0);
    sqlite3_create_function_v2(db, f.Name, f.Args, flags, const_cast<SqlEnvironment*>(env), f.Body,
                               nullptr, nullptr, nullptr);
  }
  sqlite3_create_function_v2(db, "ORA_LISTAGG", -1, SQLITE_UTF8, nullptr, nullptr, ListAggStep,
                             ListAggFinal, nullptr);
  sqlite3_create_function_v2(db, "ORA_SINGLE_ROW", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                             SingleRow, nullptr, nullptr, nullptr);
  for (const char* sum : {"SUM", "AVG"})
    sqlite3_create_window_function(db, sum, 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, SumAdd,
                                   sum[0] == 'S' ? SumResult : AvgResult,
                                   sum[0] == 'S' ? SumResult : AvgResult, SumRemove, nullptr);
  // A temporary view lives with the connection and writes nothing to the file.
  sqlite3_exec(db, kAllTabColumns, nullptr, nullptr, nullptr);
  sqlite3_exec(db, kSysAllTabColumns, nullptr, nullptr, nullptr);
}

TFieldType BuiltinResultType(std::string_view upperName) {
  static const std::unordered_map<std::string_view, TFieldType> kTypes = {
      {"TO_DATE", ftDateTime},
      {"ADD_MONTHS", ftDateTime},
      {"LAST_DAY", ftDateTime},
      {"SYSDATE", ftDateTime},
      {"ORA_SYSDATE", ftDateTime},
      {"SYSTIMESTAMP", ftDateTime},
      {"ORA_SYSTIMESTAMP", ftDateTime},
      {"LISTAGG", ftString},
      {"ORA_LISTAGG", ftString},
      {"NEXT_DAY", ftDateTime},
      {"TO_CHAR", ftString},
      {"LPAD", ftString},
      {"RPAD", ftString},
      {"SUBSTR", ftString},
      {"UPPER", ftString},
      {"LOWER", ftString},
      {"INITCAP", ftString},
      {"TRIM", ftString},
      {"LTRIM", ftString},
      {"RTRIM", ftString},
      {"REPLACE", ftString},
      {"TRANSLATE", ftString},
      {"CONCAT", ftString},
      {"ORA_CONCAT", ftString},
      {"CHR", ftString},
      {"USER", ftString},
      {"ORA_USER", ftString},
      {"TO_NUMBER", ftFloat},
      {"LENGTH", ftFloat},
      {"INSTR", ftFloat},
      {"MOD", ftFloat},
      {"ORA_DIV", ftFloat},
      {"MONTHS_BETWEEN", ftFloat},
      {"ABS", ftFloat},
      {"SIGN", ftFloat},
      {"FLOOR", ftFloat},
      {"CEIL", ftFloat},
      {"POWER", ftFloat},
      {"COUNT", ftFloat},
      {"SUM", ftFloat},
      {"AVG", ftFloat},
      {"UID", ftFloat},
      {"ORA_UID", ftFloat},
  };
  auto it = kTypes.find(upperName);
  return it == kTypes.end() ? ftUnknown : it->second;
}

}  // namespace vorta::oracle
