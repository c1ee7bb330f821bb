/*
 * Turns a finished document into plain text in two forms. DumpText visits the items of each page
 * in document order and writes one record per item, with its position. DumpTextOnly keeps just the
 * non-empty texts and puts them in reading order, row by row.
 */
#include "platform/report/TextDump.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vorta {

namespace {

// Rounds halves away from zero before printing, so 0.25 gives 0.3. Adding 0.0 turns a negative
// zero into a plain one: -0.04 prints as 0.0, not -0.0.
std::string num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", std::round(v * 10) / 10 + 0.0);
  return buf;
}

// The visitor for page items: each overload appends one line to the caller's string, which must
// outlive it.
struct Dumper {
  std::string& out;
  std::string prefix;

  // Left-aligned text has no alignment flag, so a bold, right-aligned one reads "p1 T 10.0 5.0
  // [BR] Total".
  void operator()(const TextItem& t) {
    std::string flags;
    if (t.Font.Bold) flags += 'B';
    if (t.Font.Italic) flags += 'I';
    if (t.Font.Underline) flags += 'U';
    if (t.Alignment == TReportAlignment::Right) flags += 'R';
    if (t.Alignment == TReportAlignment::Center) flags += 'C';
    out += prefix + "T " + num(t.X) + " " + num(t.Y) + (flags.empty() ? "" : " [" + flags + "]") +
           " " + t.Text + "\n";
  }
  void operator()(const LineItem& l) {
    out += prefix + "L " + num(l.X1) + " " + num(l.Y1) + " " + num(l.X2) + " " + num(l.Y2) + "\n";
  }
  void operator()(const ShapeItem& s) {
    out +=
        prefix + "S " + num(s.X) + " " + num(s.Y) + " " + num(s.Width) + " " + num(s.Height) + "\n";
  }
  void operator()(const ImageItem& i) {
    out += prefix + "I " + num(i.X) + " " + num(i.Y) + " " + num(i.Width) + " " + num(i.Height) +
           " " + std::to_string(i.Image.Width) + "x" + std::to_string(i.Image.Height) + "\n";
  }
  void operator()(const BarsItem& b) {
    out += prefix + "Z " + num(b.X) + " " + num(b.Y) + " " + std::to_string(b.Widths.size()) + "\n";
  }
};

}  // namespace

std::string DumpText(const Document& document) {
  std::string out;
  for (size_t p = 0; p < document.Pages.size(); ++p) {
    Dumper d{out, "p" + std::to_string(p + 1) + " "};
    for (const PageItem& item : document.Pages[p].Items) std::visit(d, item);
  }
  return out;
}

std::string DumpTextOnly(const Document& document) {
  std::string out;
  for (size_t p = 0; p < document.Pages.size(); ++p) {
    if (p > 0) out += "\f";
    // Pointers into the document, which stays unchanged while they are used.
    std::vector<const TextItem*> texts;
    for (const PageItem& item : document.Pages[p].Items)
      if (auto* t = std::get_if<TextItem>(&item); t && !t->Text.empty()) texts.push_back(t);
    std::stable_sort(texts.begin(), texts.end(), [](const TextItem* a, const TextItem* b) {
      // Rows are steps of half a unit: Y 10.1 and 10.2 both round to 20 and share a row, while
      // 10.3 gives 21. Comparing rounded values keeps the ordering consistent, which a tolerance
      // between pairs would not.
      long ra = std::lround(a->Y * 2), rb = std::lround(b->Y * 2);
      return ra != rb ? ra < rb : a->X < b->X;
    });
    for (size_t i = 0; i < texts.size(); ++i) {
      // Must round exactly as the sort does, or the separators would not match the rows.
      bool sameRow = i > 0 && std::lround(texts[i]->Y * 2) == std::lround(texts[i - 1]->Y * 2);
      if (i > 0) out += sameRow ? " | " : "\n";
      out += texts[i]->Text;
    }
    out += "\n";
  }
  return out;
}

}  // namespace vorta
