/*
 * Parses an edit mask into a list of positions and walks text through them, one character at a
 * time. Typing and showing share that walk: to show a stored value, it is fed in as if typed, and
 * the result is used only when it fits. The mask is parsed anew on each call, so no state is kept
 * between calls. Date and time masks are recognised by shape, and their values show as stored.
 */
#include "platform/ui/EditMask.h"

#include <vector>

#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace vorta {

namespace {

struct Position {
  char16_t Kind = 0;  // the mask character of a placeholder; 0 for a literal
  char16_t Literal = 0;
  int Case = 0;  // +1 upper, -1 lower, 0 as typed
};

bool IsPlaceholder(char16_t c) {
  switch (c) {
    case u'L':
    case u'l':
    case u'A':
    case u'a':
    case u'C':
    case u'c':
    case u'0':
    case u'9':
    case u'#':
      return true;
    default:
      return false;
  }
}

bool Required(char16_t kind) {
  return kind == u'L' || kind == u'A' || kind == u'C' || kind == u'0';
}

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Letters of the workstation's alphabet: the Latin ones and the accented
// ones of Latin-1.
bool IsLetter(char16_t c) {
  return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') ||
         (c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7);
}

bool FitsIn(char16_t kind, char16_t c) {
  switch (kind) {
    case u'L':
    case u'l':
      return IsLetter(c);
    case u'A':
    case u'a':
      return IsLetter(c) || IsDigit(c);
    case u'0':
    case u'9':
      return IsDigit(c);
    case u'#':
      return IsDigit(c) || c == u'+' || c == u'-';
    default:
      return c >= 32;
  }
}

struct ParsedMask {
  std::vector<Position> Positions;
  bool SaveLiterals = true;
  char16_t Blank = u'_';
};

// Case marks apply to the placeholders after them, not to literals. A backslash takes the next
// character even when it is a semicolon; at the very end of the text it adds nothing.
ParsedMask Parse(const std::string& text) {
  const std::u16string m = Utf8ToUtf16(text);
  ParsedMask p;
  int letterCase = 0;
  size_t i = 0;
  for (; i < m.size(); ++i) {
    const char16_t c = m[i];
    if (c == u';') break;
    if (c == u'\\') {
      if (i + 1 < m.size()) p.Positions.push_back({0, m[++i], 0});
    } else if (c == u'!') {
      // Where the blanks of optional positions go: nothing to typing.
    } else if (c == u'<' && i + 1 < m.size() && m[i + 1] == u'>') {
      letterCase = 0;
      ++i;
    } else if (c == u'>') {
      letterCase = 1;
    } else if (c == u'<') {
      letterCase = -1;
    } else if (IsPlaceholder(c)) {
      p.Positions.push_back({c, 0, letterCase});
    } else {
      p.Positions.push_back({0, c == u'_' ? u' ' : c, 0});
    }
  }
  // ";0" keeps the literals out; a third section names the blank.
  if (i < m.size()) {
    const size_t second = i + 1;
    const size_t third = m.find(u';', second);
    const std::u16string save =
        m.substr(second, third == std::u16string::npos ? third : third - second);
    // Only "0", blanks around it aside, drops the literals; an empty section keeps them.
    p.SaveLiterals = Trim(Utf16ToUtf8(save)) != "0";
    if (third != std::u16string::npos && third + 1 < m.size()) p.Blank = m[third + 1];
  }
  return p;
}

char16_t InCase(char16_t c, int letterCase) {
  if (letterCase == 0) return c;
  const std::string s = Utf16ToUtf8(std::u16string(1, c));
  const std::u16string changed = Utf8ToUtf16(letterCase > 0 ? AnsiUpperCase(s) : AnsiLowerCase(s));
  // One position holds one character, so a case change that yields more than one leaves the
  // original.
  return changed.size() == 1 ? changed[0] : c;
}

}  // namespace

MaskedText TakeThroughMask(const std::string& mask, const std::string& typed) {
  const ParsedMask p = Parse(mask);
  const std::u16string t = Utf8ToUtf16(typed);
  MaskedText result;
  std::u16string shown, value;
  bool anything = false, missing = false;
  size_t at = 0;
  // A space counts as empty even at a C position, where FitsIn would accept it.
  auto empty = [&](char16_t c) { return c == p.Blank || c == u' '; };
  for (const Position& pos : p.Positions) {
    if (!pos.Kind) {
      // A literal is supplied whether typed or not: under "99/99", both "1234" and "12/34" show
      // "12/34".
      if (at < t.size() && t[at] == pos.Literal) ++at;
      shown.push_back(pos.Literal);
      if (p.SaveLiterals) value.push_back(pos.Literal);
      continue;
    }
    // A misfit ends the walk, leaving Shown with just the positions before it.
    if (at < t.size() && !empty(t[at]) && !FitsIn(pos.Kind, t[at])) {
      result.Fits = false;
      break;
    }
    if (at >= t.size() || empty(t[at])) {
      if (at < t.size()) ++at;
      missing = missing || Required(pos.Kind);
      shown.push_back(u' ');
      value.push_back(u' ');
      continue;
    }
    const char16_t c = InCase(t[at++], pos.Case);
    anything = true;
    shown.push_back(c);
    value.push_back(c);
  }
  // What is left over has no place, blanks aside.
  for (; result.Fits && at < t.size(); ++at)
    if (!empty(t[at])) result.Fits = false;
  // With nothing entered, required positions are not held against the text, and Value is empty
  // even if the mask saves its literals.
  if (!anything) {
    result.Value.clear();
    result.Shown = Utf16ToUtf8(shown);
    return result;
  }
  if (missing) result.Fits = false;
  // Trailing blanks go, but inner ones hold their places: under "999", "1_3" gives "1 3" while "1"
  // gives "1".
  result.Value = TrimRight(Utf16ToUtf8(value));
  result.Shown = Utf16ToUtf8(shown);
  return result;
}

// Under "000.000;0", the value "1234" leaves required positions empty, so it shows as "1234", not
// "123.4".
std::string ShowThroughMask(const std::string& mask, const std::string& value) {
  if (mask.empty() || value.empty() || IsDateOrTimeMask(mask) || Parse(mask).SaveLiterals)
    return value;
  const MaskedText shown = TakeThroughMask(mask, value);
  return shown.Fits ? shown.Shown : value;
}

bool IsDateOrTimeMask(const std::string& mask) {
  std::string shape;
  // Only the first section counts, without its case and fill marks: "!90:00;1;_" becomes "dd:dd".
  for (char c : mask.substr(0, mask.find(';'))) {
    if (c == '!' || c == '<' || c == '>') continue;
    shape += (c == '0' || c == '9' || c == '#') ? 'd' : c;
  }
  return shape == "dd:dd" || shape == "dd:dd:dd" || shape == "dd/dd/dddd" || shape == "dd/dd/dd";
}

}  // namespace vorta
