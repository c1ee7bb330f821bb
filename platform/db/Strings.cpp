/*
 * Keeps an ordered list of text lines that can also be read as one text or as name=value pairs.
 * The edits work on the one vector lines_ and end in Changed(), called after the vector holds its
 * new content, so whatever reacts to it sees the finished list. Pair edits go through the plain
 * line edits, and a bad index throws before anything is touched.
 */
#include "platform/db/Strings.h"

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

[[noreturn]] void indexError(int index) {
  throw Exception("List index out of bounds (" + std::to_string(index) + ")");
}

bool sameName(std::string_view a, std::string_view b) {
  return SameText(std::string(a), std::string(b));
}

}  // namespace

// Self-assignment is skipped, so it doesn't report a change.
TDbStrings& TDbStrings::operator=(const TDbStrings& other) {
  if (this != &other) Assign(other);
  return *this;
}

const std::string& TDbStrings::Get(int index) const {
  if (index < 0 || index >= Count()) indexError(index);
  return lines_[index];
}

void TDbStrings::Put(int index, const std::string& text) {
  if (index < 0 || index >= Count()) indexError(index);
  lines_[index] = text;
  Changed();
}

void TDbStrings::Clear() {
  lines_.clear();
  Changed();
}

int TDbStrings::Add(const std::string& line) {
  lines_.push_back(line);
  Changed();
  return Count() - 1;
}

void TDbStrings::Insert(int index, const std::string& line) {
  // Unlike the other index checks, Count() itself is allowed and appends.
  if (index < 0 || index > Count()) indexError(index);
  lines_.insert(lines_.begin() + index, line);
  Changed();
}

void TDbStrings::Delete(int index) {
  if (index < 0 || index >= Count()) indexError(index);
  lines_.erase(lines_.begin() + index);
  Changed();
}

void TDbStrings::Assign(const TDbStrings& other) { Assign(other.lines_); }

void TDbStrings::Assign(const std::vector<std::string>& lines) {
  lines_ = lines;
  Changed();
}

int TDbStrings::IndexOf(const std::string& line) const {
  for (int i = 0; i < Count(); ++i)
    if (SameText(lines_[i], line)) return i;
  return -1;
}

// The last line gets a line break too: "a", "b" reads "a\r\nb\r\n".
std::string TDbStrings::Text() const {
  std::string text;
  for (const auto& line : lines_) {
    text += line;
    text += "\r\n";
  }
  return text;
}

void TDbStrings::SetText(std::string_view text) {
  lines_.clear();
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines_.emplace_back(text.substr(start));
      break;
    }
    lines_.emplace_back(text.substr(start, end - start));
    // CR LF counts as one break, a lone CR or LF also as one: in "a\r\nb" the break is at 1 and
    // the next line starts at 3. A break that ends the text adds no empty line.
    start = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
  }
  Changed();
}

std::string TDbStrings::Names(int index) const {
  const std::string& line = Get(index);
  size_t eq = line.find('=');
  return eq == std::string::npos ? std::string() : line.substr(0, eq);
}

int TDbStrings::IndexOfName(std::string_view name) const {
  for (int i = 0; i < Count(); ++i) {
    size_t eq = lines_[i].find('=');
    if (eq != std::string::npos && sameName(std::string_view(lines_[i]).substr(0, eq), name))
      return i;
  }
  return -1;
}

std::string TDbStrings::Value(std::string_view name) const {
  int i = IndexOfName(name);
  if (i < 0) return "";
  // IndexOfName only returns lines with '=', so find succeeds; "A=b=c" gives "b=c".
  return lines_[i].substr(lines_[i].find('=') + 1);
}

void TDbStrings::SetValue(std::string_view name, const std::string& value) {
  int i = IndexOfName(name);
  // An empty value removes the first matching line; with no match nothing changes.
  if (value.empty()) {
    if (i >= 0) Delete(i);
    return;
  }
  std::string line = std::string(name) + "=" + value;
  if (i >= 0)
    Put(i, line);
  else
    Add(line);
}

}  // namespace vorta
