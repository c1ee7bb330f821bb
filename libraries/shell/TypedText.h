#pragma once
// How the console reads a text the person types (a control's text, a cell's,
// an item's, an input box's answer): the same rule on the host's side, for
// the answers to dialogs, and on the library's, for the commands on forms.
#include <string>

namespace vorta {
namespace console {

// A text the person types, as the command line gives it: as it stands, or,
// when it opens with a quote, the quoted text without its quotes, where \"
// is a quote, \\ a backslash and \n a line break (a memo's next line).
// Blanks at either end, a quote first or an empty text ("") are typed
// quoted. False, with `error` set, when an opening quote is not closed at
// the end of the text.
inline bool TypedText(const std::string& raw, std::string& text, std::string& error) {
  if (raw.empty() || raw[0] != '"') {
    text = raw;
    return true;
  }
  std::string s;
  for (size_t i = 1; i < raw.size(); ++i) {
    const char c = raw[i];
    if (c == '\\' && i + 1 < raw.size()) {
      const char next = raw[i + 1];
      if (next == '"' || next == '\\') {
        s += next;
        ++i;
        continue;
      }
      if (next == 'n') {
        s += "\r\n";
        ++i;
        continue;
      }
    }
    if (c == '"') {
      if (i + 1 != raw.size()) break;
      text = s;
      return true;
    }
    s += c;
  }
  error = "a text that opens with a quote is quoted whole (" + raw +
          "): write a quote inside it as \\\" and end it with a quote";
  return false;
}

}  // namespace console
}  // namespace vorta
