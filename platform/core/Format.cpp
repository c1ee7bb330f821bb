#include "platform/core/Format.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/Text.h"

namespace vorta {

FormatSettings& DefaultFormatSettings() {
  static FormatSettings settings;
  return settings;
}

namespace {
bool isBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }
}  // namespace

std::string IntToStr(int64_t value) { return std::to_string(value); }

std::string FloatToStr(double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  // to_chars writes what "%.15g" writes, without printf's cost: screens
  // format every numeric field each time a row is shown.
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
  std::string s(buf, ec == std::errc() ? end : buf);
  // "%G" writes 1E+20; the run-time writes 1E20 and 1E-5.
  auto e = s.find('e');
  if (e != std::string::npos) s[e] = 'E';
  if (e != std::string::npos) {
    std::string mant = s.substr(0, e), exp = s.substr(e + 1);
    bool neg = exp[0] == '-';
    size_t i = (exp[0] == '+' || exp[0] == '-') ? 1 : 0;
    while (i + 1 < exp.size() && exp[i] == '0') ++i;
    s = mant + "E" + (neg ? "-" : "") + exp.substr(i);
  }
  for (char& c : s)
    if (c == '.') c = DefaultFormatSettings().DecimalSeparator;
  return s;
}

std::string CurrToStr(double value) { return FloatToStr(std::round(value * 10000.0) / 10000.0); }

bool TryStrToInt64(const std::string& text, int64_t& out) {
  std::string t = Trim(text);
  if (t.empty()) return false;
  size_t i = 0;
  bool neg = false;
  if (t[0] == '+' || t[0] == '-') {
    neg = t[0] == '-';
    i = 1;
  }
  if (i < t.size() && t[i] == '$') {  // hexadecimal, as the run-time accepts
    if (++i == t.size()) return false;
    uint64_t v = 0;
    for (; i < t.size(); ++i) {
      char c = t[i];
      int d = c >= '0' && c <= '9'   ? c - '0'
              : c >= 'a' && c <= 'f' ? c - 'a' + 10
              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                     : -1;
      if (d < 0 || v > (UINT64_MAX >> 4)) return false;
      v = v * 16 + static_cast<uint64_t>(d);
    }
    out = neg ? -static_cast<int64_t>(v) : static_cast<int64_t>(v);
    return true;
  }
  if (i == t.size()) return false;
  uint64_t v = 0;
  for (; i < t.size(); ++i) {
    if (t[i] < '0' || t[i] > '9') return false;
    v = v * 10 + static_cast<uint64_t>(t[i] - '0');
    if (v > static_cast<uint64_t>(INT64_MAX) + (neg ? 1 : 0)) return false;
  }
  out = neg ? static_cast<int64_t>(0 - v) : static_cast<int64_t>(v);
  return true;
}

bool TryStrToInt(const std::string& text, int& out) {
  int64_t v;
  if (!TryStrToInt64(text, v) || v < INT32_MIN || v > INT32_MAX) return false;
  out = static_cast<int>(v);
  return true;
}

int StrToInt(const std::string& text) {
  int v;
  if (!TryStrToInt(text, v)) throw EConvertError("'" + text + "' não é um número inteiro válido");
  return v;
}

int StrToIntDef(const std::string& text, int def) {
  int v;
  return TryStrToInt(text, v) ? v : def;
}

bool TryStrToFloat(const std::string& text, double& out) {
  std::string t = Trim(text);
  if (t.empty()) return false;
  const char dec = DefaultFormatSettings().DecimalSeparator;
  std::string c;
  c.reserve(t.size());
  bool seenDigit = false;
  for (char ch : t) {
    if (ch == dec)
      c += '.';
    else if (ch == '.')
      return false;  // the thousands mark is not accepted by the conversion
    else {
      if (ch >= '0' && ch <= '9')
        seenDigit = true;
      else if (!(ch == '+' || ch == '-' || ch == 'e' || ch == 'E'))
        return false;
      c += ch;
    }
  }
  if (!seenDigit) return false;
  char* end = nullptr;
  errno = 0;
  double v = std::strtod(c.c_str(), &end);
  if (end != c.c_str() + c.size() || errno == ERANGE) return false;
  out = v;
  return true;
}

double StrToFloat(const std::string& text) {
  double v;
  if (!TryStrToFloat(text, v)) throw EConvertError("'" + text + "' não é um número válido");
  return v;
}

double StrToFloatDef(const std::string& text, double def) {
  double v;
  return TryStrToFloat(text, v) ? v : def;
}

std::string Copy(const std::string& s, int index, int count) {
  std::u16string w = Utf8ToUtf16(s);
  if (index < 1) index = 1;
  if (count <= 0 || index > static_cast<int>(w.size())) return "";
  return Utf16ToUtf8(w.substr(static_cast<size_t>(index - 1), static_cast<size_t>(count)));
}

int Pos(const std::string& sub, const std::string& s) {
  if (sub.empty()) return 0;
  auto at = s.find(sub);
  if (at == std::string::npos) return 0;
  return Utf16Length(std::string_view(s).substr(0, at)) + 1;
}

int Length(const std::string& s) { return Utf16Length(s); }

std::string TrimLeft(const std::string& s) {
  size_t i = 0;
  while (i < s.size() && isBlank(s[i])) ++i;
  return s.substr(i);
}

std::string TrimRight(const std::string& s) {
  size_t n = s.size();
  while (n > 0 && isBlank(s[n - 1])) --n;
  return s.substr(0, n);
}

std::string Trim(const std::string& s) { return TrimLeft(TrimRight(s)); }

std::string UpperCase(const std::string& s) {
  std::string r = s;
  for (char& c : r)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return r;
}

std::string LowerCase(const std::string& s) {
  std::string r = s;
  for (char& c : r)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return r;
}

namespace {
// Latin-1 letters change case by 0x20, except the multiplication and division signs
// and the letters without a pair in that block.
char16_t upper16(char16_t c) {
  if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - 32);
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<char16_t>(c - 32);
  return c;
}
char16_t lower16(char16_t c) {
  if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c + 32);
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<char16_t>(c + 32);
  return c;
}
}  // namespace

std::string AnsiUpperCase(const std::string& s) {
  std::u16string w = Utf8ToUtf16(s);
  for (char16_t& c : w) c = upper16(c);
  return Utf16ToUtf8(w);
}

std::string AnsiLowerCase(const std::string& s) {
  std::u16string w = Utf8ToUtf16(s);
  for (char16_t& c : w) c = lower16(c);
  return Utf16ToUtf8(w);
}

std::string StringOfChar(char c, int count) {
  return count > 0 ? std::string(static_cast<size_t>(count), c) : std::string();
}

// UpperCase(a) == UpperCase(b) without the copies: the datasets' field
// lookups compare names this way many times per row.
bool SameText(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  auto up = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
  for (size_t i = 0; i < a.size(); ++i)
    if (up(a[i]) != up(b[i])) return false;
  return true;
}

std::string StringReplace(const std::string& s, const std::string& from, const std::string& to,
                          bool all, bool ignoreCase) {
  if (from.empty()) return s;
  const std::string hay = ignoreCase ? AnsiUpperCase(s) : s;
  const std::string needle = ignoreCase ? AnsiUpperCase(from) : from;
  std::string out;
  size_t pos = 0;
  while (true) {
    size_t at = hay.find(needle, pos);
    if (at == std::string::npos) break;
    out.append(s, pos, at - pos);
    out += to;
    pos = at + from.size();
    if (!all) break;
  }
  out.append(s, pos, std::string::npos);
  return out;
}

std::string QuotedStr(const std::string& s) {
  std::string r = "'";
  for (char c : s) {
    if (c == '\'') r += '\'';
    r += c;
  }
  return r + "'";
}

namespace {

bool EhMarcador(char16_t c) {
  switch (c) {
    case u'0':
    case u'9':
    case u'#':
    case u'L':
    case u'l':
    case u'A':
    case u'a':
    case u'C':
    case u'c':
      return true;
    default:
      return false;
  }
}

// One position of the mask: a placeholder (filled from the value, in the case
// the mask asks) or a literal written as it stands.
struct Posicao {
  bool marcador;
  char16_t literal;
  int caixa;  // +1 upper, -1 lower, 0 as typed
};

}  // namespace

std::string FormatMaskText(const std::string& Mask, const std::string& Value, char Blank) {
  const std::u16string m = Utf8ToUtf16(Mask);
  std::vector<Posicao> posicoes;
  bool doFim = false;         // '!': a short value leaves its blanks in front
  bool salvaLiterais = true;  // without a ";0" section the value carries the literals
  int caixa = 0;
  size_t i = 0;
  for (; i < m.size(); ++i) {
    const char16_t c = m[i];
    if (c == u';') break;
    if (c == u'\\') {
      if (i + 1 < m.size()) posicoes.push_back({false, m[++i], 0});
    } else if (c == u'!') {
      doFim = true;
    } else if (c == u'<' && i + 1 < m.size() && m[i + 1] == u'>') {
      caixa = 0;
      ++i;
    } else if (c == u'>') {
      caixa = 1;
    } else if (c == u'<') {
      caixa = -1;
    } else if (EhMarcador(c)) {
      posicoes.push_back({true, 0, caixa});
    } else {
      posicoes.push_back({false, c == u'_' ? u' ' : c, 0});
    }
  }
  // The blank section only tells an edit control what to show in empty
  // positions; text formatted here is filled with the caller's Blank.
  if (i < m.size() && i + 1 < m.size() && m[i + 1] == u'0') salvaLiterais = false;

  // A saved value has its literals in fixed positions, so only a bare one
  // can be aligned to the end.
  doFim = doFim && !salvaLiterais;
  std::u16string valor = Utf8ToUtf16(Value);
  if (doFim) {
    std::reverse(posicoes.begin(), posicoes.end());
    std::reverse(valor.begin(), valor.end());
  }
  std::u16string saida;
  size_t v = 0;
  for (const Posicao& p : posicoes) {
    if (!p.marcador) {
      saida.push_back(p.literal);
      // A value saved with its literals has a character in this position.
      if (salvaLiterais && v < valor.size()) ++v;
      continue;
    }
    if (v >= valor.size()) {
      saida.push_back(static_cast<char16_t>(static_cast<unsigned char>(Blank)));
      continue;
    }
    std::string ch = Utf16ToUtf8(std::u16string(1, valor[v++]));
    if (p.caixa > 0) ch = AnsiUpperCase(ch);
    if (p.caixa < 0) ch = AnsiLowerCase(ch);
    saida += Utf8ToUtf16(ch);
  }
  if (doFim) std::reverse(saida.begin(), saida.end());
  return Utf16ToUtf8(saida);
}

}  // namespace vorta
