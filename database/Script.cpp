/*
 * Cuts script text into statements, one line at a time. SplitScript feeds each line to a
 * ScriptReader, which gathers text in a buffer and hands it to Emit when a closing ";" or a "/"
 * line comes; Finish gives up what is left. The literal, quote and comment flags live on between
 * lines, so lines must arrive in order.
 */
#include "database/Script.h"

#include <cctype>

namespace vorta {

namespace {

bool IsBlank(std::string_view s) {
  for (char c : s)
    if (!std::isspace(static_cast<unsigned char>(c))) return false;
  return true;
}

std::string_view TrimView(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// Skips leading blanks and comments; returns the offset of the first token.
size_t FirstTokenOffset(std::string_view s) {
  // A comment that never closes counts as running to the end: the result is then s.size(), meaning
  // no token yet.
  size_t i = 0;
  while (i < s.size()) {
    if (std::isspace(static_cast<unsigned char>(s[i]))) {
      ++i;
    } else if (s.compare(i, 2, "--") == 0) {
      i = s.find('\n', i);
      if (i == std::string_view::npos) return s.size();
    } else if (s.compare(i, 2, "/*") == 0) {
      i = s.find("*/", i + 2);
      if (i == std::string_view::npos) return s.size();
      i += 2;
    } else {
      break;
    }
  }
  return i;
}

// The word must be given in upper case. The character after it is checked too, so BEGIN_DATE is
// not taken for BEGIN.
bool StartsWithWord(std::string_view s, std::string_view word) {
  if (s.size() < word.size()) return false;
  for (size_t i = 0; i < word.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(s[i])) != word[i]) return false;
  return s.size() == word.size() ||
         !(std::isalnum(static_cast<unsigned char>(s[word.size()])) || s[word.size()] == '_');
}

bool IsBlockText(std::string_view text) {
  return StartsWithWord(text, "BEGIN") || StartsWithWord(text, "DECLARE");
}

}  // namespace

void ScriptReader::Emit(std::vector<ScriptStatement>& out) {
  std::string_view text = buffer_;
  text.remove_prefix(FirstTokenOffset(text));
  text = TrimView(text);
  // A block keeps the ";" of its END.
  if (!IsBlockText(text) && !text.empty() && text.back() == ';') {
    text.remove_suffix(1);
    text = TrimView(text);
  }
  if (!text.empty()) out.push_back({std::string(text), startLine_});
  buffer_.clear();
}

std::vector<ScriptStatement> ScriptReader::AddLine(std::string_view line) {
  std::vector<ScriptStatement> out;
  ++line_;
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

  if (!inLiteral_ && !inQuoted_ && !inComment_ && TrimView(line) == "/") {
    Emit(out);
    return out;
  }

  // Find the last significant character of the line, following literals and
  // comments that may span lines.
  char last = 0;
  size_t lastAt = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (inComment_) {
      if (c == '*' && i + 1 < line.size() && line[i + 1] == '/') {
        inComment_ = false;
        ++i;
      }
    } else if (inLiteral_) {
      if (c == '\'') inLiteral_ = false;  // '' re-enters at once: still inside
    } else if (inQuoted_) {
      if (c == '"') inQuoted_ = false;
    } else if (c == '-' && i + 1 < line.size() && line[i + 1] == '-') {
      break;
    } else if (c == '/' && i + 1 < line.size() && line[i + 1] == '*') {
      inComment_ = true;
      ++i;
    } else if (c == '\'') {
      // Recording the quote keeps a ";" inside the literal from counting: a line ending in 'a;'
      // ends no statement.
      inLiteral_ = true;
      last = c;
      lastAt = i;
    } else if (c == '"') {
      inQuoted_ = true;
      last = c;
      lastAt = i;
    } else if (!std::isspace(static_cast<unsigned char>(c))) {
      last = c;
      lastAt = i;
    }
  }

  if (buffer_.empty()) {
    if (IsBlank(line)) return out;
    startLine_ = line_;
  }
  // Turns the offset in the line into one in the buffer, so it must come before the append.
  lastAt += buffer_.size();
  buffer_.append(line);
  buffer_.push_back('\n');

  // Comment-only text before a statement is not a statement yet.
  size_t first = FirstTokenOffset(buffer_);
  if (first == buffer_.size()) {
    if (!inComment_) buffer_.clear();
    return out;
  }
  if (first > 0 && !inComment_) {
    // Restart the count at the statement's own first line.
    int dropped = 0;
    for (size_t i = 0; i < first; ++i)
      if (buffer_[i] == '\n') ++dropped;
    buffer_.erase(0, first);
    startLine_ += dropped;
    lastAt -= first;
  }

  bool inside = inLiteral_ || inQuoted_ || inComment_;
  if (!inside && !IsBlockText(buffer_) && last == ';') {
    buffer_.resize(lastAt);  // drops the ";" and a comment after it
    Emit(out);
  }
  return out;
}

std::vector<ScriptStatement> ScriptReader::Finish() {
  std::vector<ScriptStatement> out;
  Emit(out);
  // An unclosed literal must not swallow the next input; line_ keeps counting.
  inLiteral_ = inQuoted_ = inComment_ = false;
  return out;
}

std::vector<ScriptStatement> SplitScript(std::string_view script) {
  ScriptReader reader;
  std::vector<ScriptStatement> all;
  size_t pos = 0;
  // With "a;\nb", the first line yields "a" and Finish yields "b"; a final line break only feeds
  // one empty line more.
  while (pos <= script.size()) {
    size_t end = script.find('\n', pos);
    if (end == std::string_view::npos) end = script.size();
    for (auto& s : reader.AddLine(script.substr(pos, end - pos))) all.push_back(std::move(s));
    if (end == script.size()) break;
    pos = end + 1;
  }
  for (auto& s : reader.Finish()) all.push_back(std::move(s));
  return all;
}

}  // namespace vorta
