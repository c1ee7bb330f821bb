#pragma once
// Edit masks ("LLL 0A00", "99.999.999/9999-99;0;_"): what a masked edit
// makes of the text a person types into it. The mask's first section holds
// its positions: L a letter, A a letter or digit, C any character, 0 a
// digit, each required; l, a, c, 9 the same optional; # an optional digit
// or sign; > and < turn what follows to upper or lower case (<> back to as
// typed); \ makes the next character a literal, _ stands for a blank; any
// other character is a literal the edit puts in its place by itself. The
// second section, "0", keeps the literals out of the value; the third names
// the character shown in an empty position ("_" when not given).
#include <string>

namespace vorta {

struct MaskedText {
  bool Fits = true;
  // The value the edit hands over: with or without the literals, as the
  // mask says; "" when nothing was typed.
  std::string Value;
  // The text as the edit shows it: every position, the empty ones blank.
  std::string Shown;
};

// Takes `typed` through `mask` position by position, as its keystrokes
// reach the edit: a literal typed where the mask has it is the literal; a
// character that fits its position fills it; the blank character (or a
// blank) leaves a position empty. A character that fits nowhere it comes,
// more characters than the mask holds, or a required position left empty
// (unless nothing at all was typed) do not fit.
MaskedText TakeThroughMask(const std::string& mask, const std::string& typed);

// A stored value as an edit under `mask` shows it: a mask that keeps its
// literals out of the value ("999.999.999-99;0;_") puts them back among the
// stored characters ("12345678909" shows "123.456.789-09"). Under any other
// mask, and for an empty value or one the mask cannot hold (a value stored
// with other punctuation), the value shows as it is stored. Unlike the
// run-time's FormatMaskText (platform/core/Format.h), which fills the mask
// from whatever it is given, an edit never shows a value cut or reshuffled.
std::string ShowThroughMask(const std::string& mask, const std::string& value);

// Whether the mask is one of a date or a time ("!99/99/0000;1;_",
// "!90:00;1;_"): such a text is read as a date or a time, not shaped here.
bool IsDateOrTimeMask(const std::string& mask);

}  // namespace vorta
