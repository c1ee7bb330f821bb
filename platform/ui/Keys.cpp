/*
 * Converts keys between a packed shortcut number, its text such as "Ctrl+F5", and the character a
 * key press types. Reading and writing text share one name table; letters, digits and F1 to F12
 * are computed instead. Input that fits no form gives scNone, an empty string or 0 rather than an
 * error.
 */
#include "platform/ui/Keys.h"

#include <cctype>
#include <utility>

#include "platform/core/Format.h"

namespace vorta {
namespace {

struct KeyName {
  Word key;
  const char* name;
};

// The first name of a key is the one written back.
constexpr KeyName kKeyNames[] = {
    {VK_BACK, "BkSp"},     {VK_TAB, "Tab"},       {VK_ESCAPE, "Esc"},    {VK_ESCAPE, "Escape"},
    {VK_RETURN, "Enter"},  {VK_RETURN, "Return"}, {VK_SPACE, "Space"},   {VK_PRIOR, "PgUp"},
    {VK_NEXT, "PgDn"},     {VK_END, "End"},       {VK_HOME, "Home"},     {VK_LEFT, "Left"},
    {VK_UP, "Up"},         {VK_RIGHT, "Right"},   {VK_DOWN, "Down"},     {VK_INSERT, "Ins"},
    {VK_INSERT, "Insert"}, {VK_DELETE, "Del"},    {VK_DELETE, "Delete"},
};

std::string keyName(Word key) {
  for (const auto& k : kKeyNames)
    if (k.key == key) return k.name;
  // VK_F1 + 4 is written as "F5".
  if (key >= VK_F1 && key <= VK_F12) return "F" + std::to_string(key - VK_F1 + 1);
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'))
    return std::string(1, static_cast<char>(key));
  return {};
}

Word keyFromName(const std::string& name) {
  for (const auto& k : kKeyNames)
    if (SameText(name, k.name)) return k.key;
  if (name.size() == 1) {
    char c = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return static_cast<Word>(c);
  }
  // A lone "F" was already taken as the letter key above. An unreadable number becomes 0 and fails
  // the range check, as does the 13 of "F13".
  if (name.size() >= 2 && (name[0] == 'F' || name[0] == 'f')) {
    int n = StrToIntDef(name.substr(1), 0);
    if (n >= 1 && n <= 12) return static_cast<Word>(VK_F1 + n - 1);
  }
  return 0;
}

}  // namespace

TShortCut ShortCut(Word key, TShiftState shift) {
  // A shortcut keeps the key in its low twelve bits, the part ShortCutToKey masks out, so a key
  // reaching above them is refused.
  if (key & 0xF000) return scNone;
  TShortCut result = key;
  if (shift & ssShift) result |= scShift;
  if (shift & ssCtrl) result |= scCtrl;
  if (shift & ssAlt) result |= scAlt;
  return result;
}

void ShortCutToKey(TShortCut shortCut, Word& key, TShiftState& shift) {
  key = shortCut & 0x0FFF;
  shift = ssNone;
  if (shortCut & scShift) shift |= ssShift;
  if (shortCut & scCtrl) shift |= ssCtrl;
  if (shortCut & scAlt) shift |= ssAlt;
}

TShortCut TextToShortCut(std::string_view text) {
  std::string rest(text);
  TShiftState shift = ssNone;
  const std::pair<const char*, TShiftState> prefixes[] = {
      {"Shift+", ssShift}, {"Ctrl+", ssCtrl}, {"Alt+", ssAlt}};
  // Passes repeat until no prefix matches, so modifiers may come in any order: "Ctrl+Shift+F5"
  // loses "Ctrl+" in the first pass and "Shift+" in the second. The strict size test leaves a bare
  // "Ctrl+" whole, which then names no key.
  for (bool found = true; found;) {
    found = false;
    for (const auto& [prefix, bit] : prefixes) {
      std::string p = prefix;
      if (rest.size() > p.size() && SameText(rest.substr(0, p.size()), p)) {
        shift |= bit;
        rest.erase(0, p.size());
        found = true;
      }
    }
  }
  Word key = keyFromName(rest);
  return key ? ShortCut(key, shift) : scNone;
}

std::string ShortCutToText(TShortCut shortCut) {
  Word key;
  TShiftState shift;
  ShortCutToKey(shortCut, key, shift);
  std::string name = keyName(key);
  if (name.empty()) return {};
  // The modifier order is fixed, so "alt+ctrl+delete" read and written back becomes
  // "Ctrl+Alt+Del".
  std::string out;
  if (shift & ssShift) out += "Shift+";
  if (shift & ssCtrl) out += "Ctrl+";
  if (shift & ssAlt) out += "Alt+";
  return out + name;
}

TChar KeyToChar(Word key, TShiftState shift) {
  if (shift & (ssCtrl | ssAlt)) return 0;
  switch (key) {
    case VK_RETURN:
    case VK_ESCAPE:
    case VK_BACK:
    case VK_TAB:
    case VK_SPACE:
      return static_cast<TChar>(key);
  }
  // Key codes of letters are their capitals; adding 32 gives the small letter, 65 to 97 for A.
  // Caps Lock plays no part.
  if (key >= 'A' && key <= 'Z') return static_cast<TChar>((shift & ssShift) ? key : key + 32);
  // A digit with Shift held falls through to 0, meaning no character.
  if (key >= '0' && key <= '9' && !(shift & ssShift)) return static_cast<TChar>(key);
  return 0;
}

}  // namespace vorta
