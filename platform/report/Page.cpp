#include "platform/report/Page.h"

#include <map>

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {
std::map<std::string, PaperSize>& definedPapers() {
  static std::map<std::string, PaperSize> papers;
  return papers;
}
}  // namespace

void DefinePaper(const std::string& name, PaperSize size) {
  definedPapers()[UpperCase(name)] = size;
}

PaperSize PaperByName(const std::string& name) {
  if (auto it = definedPapers().find(UpperCase(name)); it != definedPapers().end())
    return it->second;
  static const struct {
    const char* name;
    PaperSize size;
  } kPapers[] = {{"A4", {210, 297}},        {"A3", {297, 420}},
                 {"A5", {148, 210}},        {"Letter", {215.9, 279.4}},
                 {"Legal", {215.9, 355.6}}, {"Continuous", {241.3, 279.4}}};
  for (const auto& p : kPapers)
    if (SameText(name, p.name)) return p.size;
  throw Exception("Papel desconhecido: " + name);
}

namespace {

// Splits at UTF-8 character boundaries so a cut word never breaks a letter.
size_t fitPrefix(const FontSpec& font, const std::string& word, double width) {
  size_t best = 0;
  for (size_t i = 1; i <= word.size(); ++i) {
    if (i < word.size() && (static_cast<unsigned char>(word[i]) & 0xC0) == 0x80) continue;
    if (TextWidth(font, word.substr(0, i)) > width) break;
    best = i;
  }
  if (best == 0) {  // not even one character fits: take one anyway
    best = 1;
    while (best < word.size() && (static_cast<unsigned char>(word[best]) & 0xC0) == 0x80) ++best;
  }
  return best;
}

// A line keeps the blanks typed between its words ("de  conforme" stays
// two blanks apart); a run of blanks where the line breaks goes with the
// break, and so do the blanks before the first word.
void wrapParagraph(const FontSpec& font, const std::string& para, double width,
                   std::vector<std::string>& out) {
  std::string line;
  size_t i = 0;
  bool any = false;
  while (i < para.size()) {
    size_t start = para.find_first_not_of(' ', i);
    if (start == std::string::npos) break;
    const std::string gap = para.substr(i, start - i);
    size_t end = para.find(' ', start);
    if (end == std::string::npos) end = para.size();
    std::string word = para.substr(start, end - start);
    i = end;
    std::string candidate = line.empty() ? word : line + gap + word;
    if (TextWidth(font, candidate) <= width) {
      line = std::move(candidate);
      continue;
    }
    if (!line.empty()) {
      out.push_back(line);
      any = true;
      line.clear();
    }
    while (TextWidth(font, word) > width) {
      size_t n = fitPrefix(font, word, width);
      out.push_back(word.substr(0, n));
      any = true;
      word.erase(0, n);
    }
    line = word;
  }
  if (!line.empty() || !any) out.push_back(line);
}

}  // namespace

std::vector<std::string> WrapText(const FontSpec& font, const std::string& text, double width) {
  std::vector<std::string> out;
  // A line ends at CR LF, LF or a CR alone, as the toolkit's string lists
  // split a memo's text.
  size_t start = 0;
  while (true) {
    size_t nl = text.find_first_of("\r\n", start);
    std::string para = text.substr(start, nl == std::string::npos ? nl : nl - start);
    wrapParagraph(font, para, width, out);
    if (nl == std::string::npos) break;
    start = nl + (text.compare(nl, 2, "\r\n") == 0 ? 2 : 1);
  }
  return out;
}

}  // namespace vorta
