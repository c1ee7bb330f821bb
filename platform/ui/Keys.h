#pragma once
// Keys as the class library knows them: virtual-key codes, shift states,
// shortcut values (key plus modifier bits) and their texts ("Ctrl+S").
#include <cstdint>
#include <string>
#include <string_view>

namespace vorta {

using Word = uint16_t;
using TChar = char16_t;  // a typed character, as OnKeyPress sees it
using TShortCut = uint16_t;

// Shift state: a set of modifier bits (ssCtrl | ssShift).
using TShiftState = unsigned;
inline constexpr TShiftState ssNone = 0;
inline constexpr TShiftState ssShift = 1;
inline constexpr TShiftState ssAlt = 2;
inline constexpr TShiftState ssCtrl = 4;

inline constexpr Word VK_BACK = 8;
inline constexpr Word VK_TAB = 9;
inline constexpr Word VK_RETURN = 13;
inline constexpr Word VK_SHIFT = 16;
inline constexpr Word VK_CONTROL = 17;
inline constexpr Word VK_MENU = 18;
inline constexpr Word VK_ESCAPE = 27;
inline constexpr Word VK_SPACE = 32;
inline constexpr Word VK_PRIOR = 33;  // Page Up
inline constexpr Word VK_NEXT = 34;   // Page Down
inline constexpr Word VK_END = 35;
inline constexpr Word VK_HOME = 36;
inline constexpr Word VK_LEFT = 37;
inline constexpr Word VK_UP = 38;
inline constexpr Word VK_RIGHT = 39;
inline constexpr Word VK_DOWN = 40;
inline constexpr Word VK_INSERT = 45;
inline constexpr Word VK_DELETE = 46;
inline constexpr Word VK_F1 = 112;
inline constexpr Word VK_F2 = 113;
inline constexpr Word VK_F3 = 114;
inline constexpr Word VK_F4 = 115;
inline constexpr Word VK_F5 = 116;
inline constexpr Word VK_F6 = 117;
inline constexpr Word VK_F7 = 118;
inline constexpr Word VK_F8 = 119;
inline constexpr Word VK_F9 = 120;
inline constexpr Word VK_F10 = 121;
inline constexpr Word VK_F11 = 122;
inline constexpr Word VK_F12 = 123;
// Letters and digits are their upper-case ASCII codes ('A' = 65, '0' = 48).

inline constexpr TShortCut scShift = 0x2000;
inline constexpr TShortCut scCtrl = 0x4000;
inline constexpr TShortCut scAlt = 0x8000;
inline constexpr TShortCut scNone = 0;

TShortCut ShortCut(Word key, TShiftState shift);
void ShortCutToKey(TShortCut shortCut, Word& key, TShiftState& shift);
// "Esc", "Enter", "F3", "Ins", "Del", "Ctrl+S", "Alt+Enter", "Shift+Tab" ...
// (case-insensitive; "Escape", "Return", "Insert", "Delete" also read).
// An unknown text gives scNone.
TShortCut TextToShortCut(std::string_view text);
std::string ShortCutToText(TShortCut shortCut);

// The character a key gives when typed, 0 for keys that type nothing.
TChar KeyToChar(Word key, TShiftState shift);

}  // namespace vorta
