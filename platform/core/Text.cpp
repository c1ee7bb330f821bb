/*
 * Converts text between UTF-8, UTF-16, Windows-1252 and ISO-8859-1, one code point at a time. The
 * conversions out of UTF-8 draw their characters from nextCodePoint and those into UTF-8 write
 * them with appendUtf8, so each pair of encodings needs only its own mapping in between.
 * TextFileToUtf8 sits on top: it looks at the leading bytes, then at the validity of the whole
 * text, to pick the decoder. No state is kept between calls, and malformed input is replaced or
 * reinterpreted, not reported.
 */
#include "platform/core/Text.h"

#include <cstdint>

namespace vorta {

namespace {
// Decodes one code point; malformed bytes come out as U+FFFD, one byte each.
char32_t nextCodePoint(std::string_view s, size_t& i) {
  // The index passes the lead byte before any check, so an early return has used up exactly one
  // byte and the callers' loops always advance. The caller guarantees i < s.size().
  unsigned char c = static_cast<unsigned char>(s[i++]);
  if (c < 0x80) return c;
  int extra = c >= 0xF0 && c < 0xF8 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
  if (extra < 0 || i + static_cast<size_t>(extra) > s.size()) return 0xFFFD;
  // The mask keeps the payload bits of the lead byte, fewer as the sequence gets longer. For E2 82
  // AC, extra is 2 and the mask 0x0F: 0xE2 gives 2, then 0x82, then 0x20AC.
  char32_t cp = c & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    unsigned char cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
    if ((cc & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (cc & 0x3F);
  }
  // An overlong form, a surrogate or what lies past U+10FFFF is no
  // character: written back it would be no UTF-8 either.
  static const char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
  // C1 81, for instance, works out to 0x41, which is below the 0x80 that a two-byte form must
  // reach.
  if (cp < kLeast[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0xFFFD;
  // Trail bytes are consumed only here, on success; after a failure they are looked at again as
  // possible lead bytes.
  i += static_cast<size_t>(extra);
  return cp;
}

// Cuts the value into groups of six bits behind a lead byte that tells the length: 0x20AC becomes
// E2 82 AC.
void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Windows-1252 bytes 0x80..0x9F; 0 marks the five unassigned ones.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
}  // namespace

std::u16string Utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  // Enough for any input: a UTF-8 sequence never gives more UTF-16 units than it has bytes (four
  // bytes give two units).
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    char32_t cp = nextCodePoint(utf8, i);
    if (cp >= 0x10000) {
      // The 20 bits left after the subtraction are split into two tens: U+1F600 leaves 0xF600,
      // which gives D83D and DE00.
      cp -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (cp >> 10));
      out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp);
    }
  }
  return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size());
  for (size_t i = 0; i < utf16.size(); ++i) {
    char32_t cp = utf16[i];
    // Two units are joined only when a high surrogate is directly followed by a low one; the
    // bounds test must come before the look at the next unit.
    if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
        utf16[i + 1] < 0xE000) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
      ++i;
    }
    appendUtf8(out, cp);
  }
  return out;
}

// Counts without building the string, and agrees with the size of Utf8ToUtf16's result because
// both use the same decoder and the same 0x10000 limit.
int Utf16Length(std::string_view utf8) {
  int n = 0;
  size_t i = 0;
  while (i < utf8.size()) n += nextCodePoint(utf8, i) >= 0x10000 ? 2 : 1;
  return n;
}

std::string Utf8ToCp1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    char32_t cp = nextCodePoint(utf8, i);
    // In these ranges the byte equals the code point. U+0080 to U+009F must go through the table
    // instead, where they match nothing and become "?"; U+20AC matches entry 0 and becomes byte
    // 0x80.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
      out += static_cast<char>(cp);
      continue;
    }
    char mapped = '?';
    for (int k = 0; k < 32; ++k)
      if (kCp1252High[k] != 0 && kCp1252High[k] == cp) mapped = static_cast<char>(0x80 + k);
    out += mapped;
  }
  return out;
}

std::string Cp1252ToUtf8(std::string_view cp1252) {
  std::string out;
  out.reserve(cp1252.size());
  for (char ch : cp1252) {
    unsigned char c = static_cast<unsigned char>(ch);
    char32_t cp = c;
    if (c >= 0x80 && c < 0xA0) cp = kCp1252High[c - 0x80] ? kCp1252High[c - 0x80] : 0xFFFD;
    appendUtf8(out, cp);
  }
  return out;
}

// Only characters above U+FF are rewritten, so U+20AC becomes "&#8364;". Ampersands and angle
// brackets pass unchanged: the input must already be escaped XML.
std::string Utf8ToLatin1Xml(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    char32_t cp = nextCodePoint(utf8, i);
    if (cp <= 0xFF)
      out += static_cast<char>(cp);
    else
      out += "&#" + std::to_string(static_cast<unsigned long>(cp)) + ";";
  }
  return out;
}

std::string Latin1ToUtf8(std::string_view latin1) {
  std::string out;
  out.reserve(latin1.size());
  // The cast matters where char is signed: 0xE9 would otherwise turn negative and then into a huge
  // code point instead of U+00E9.
  for (char ch : latin1) appendUtf8(out, static_cast<unsigned char>(ch));
  return out;
}

namespace {

// Checks that each lead byte is followed by its continuation bytes; one misfit rejects the whole
// text. A Windows-1252 0xE9 followed by a space fails here, which is what sends such a file to the
// other decoder. Empty text is valid.
bool IsValidUtf8(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int extra = c < 0x80             ? 0
                : (c & 0xE0) == 0xC0 ? 1
                : (c & 0xF0) == 0xE0 ? 2
                : (c & 0xF8) == 0xF0 ? 3
                                     : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) return false;
    for (int k = 1; k <= extra; ++k)
      if ((static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0xC0) != 0x80) return false;
    i += static_cast<size_t>(extra) + 1;
  }
  return true;
}

}  // namespace

std::string TextFileToUtf8(std::string_view raw) {
  if (raw.size() >= 3 && raw.compare(0, 3, "\xEF\xBB\xBF") == 0) return std::string(raw.substr(3));
  if (raw.size() >= 2 &&
      (raw.compare(0, 2, "\xFF\xFE") == 0 || raw.compare(0, 2, "\xFE\xFF") == 0)) {
    bool little = raw[0] == '\xFF';
    std::u16string w;
    // Starts behind the two-byte mark and takes whole pairs only; an odd last byte makes no unit
    // and is left out.
    for (size_t i = 2; i + 1 < raw.size(); i += 2) {
      unsigned char a = static_cast<unsigned char>(raw[i]),
                    b = static_cast<unsigned char>(raw[i + 1]);
      w += static_cast<char16_t>(little ? a | (b << 8) : (a << 8) | b);
    }
    return Utf16ToUtf8(w);
  }
  // Pure ASCII means the same in both encodings, so it takes the first branch unchanged.
  return IsValidUtf8(raw) ? std::string(raw) : Cp1252ToUtf8(raw);
}

}  // namespace vorta
