/*
 * Lays out rows as a text grid in two passes. PrintTable flattens every cell to one line and finds
 * the widest text of each column, then writes header, rule and rows at those widths. Nothing is
 * printed until all rows are measured.
 */
#include "tools/vorta-sql/TablePrinter.h"

#include <algorithm>
#include <sstream>

namespace vorta {

namespace {

// Skips UTF-8 continuation bytes (10xxxxxx), so "ação" is 6 bytes but counts as 4.
size_t DisplayWidth(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;  // count lead bytes only
  return n;
}

// Line breaks and tabs inside a value would break the grid.
std::string OneLine(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    if (c == '\r') continue;
    out.push_back(c == '\n' || c == '\t' ? ' ' : c);
  }
  return out;
}

void Pad(std::ostream& out, const std::string& text, size_t width, bool right) {
  // The width must be at least the text's own, or this unsigned subtraction wraps to a huge fill.
  size_t fill = width - DisplayWidth(text);
  if (right) out << std::string(fill, ' ');
  out << text;
  if (!right) out << std::string(fill, ' ');
}

}  // namespace

void PrintTable(std::ostream& out, const std::vector<TableColumn>& columns,
                const std::vector<std::vector<std::string>>& rows) {
  std::vector<std::vector<std::string>> cells;
  cells.reserve(rows.size());
  std::vector<size_t> width(columns.size());
  for (size_t c = 0; c < columns.size(); ++c) width[c] = DisplayWidth(columns[c].Name);
  for (const auto& row : rows) {
    auto& line = cells.emplace_back();
    for (size_t c = 0; c < columns.size(); ++c) {
      // Short rows are filled with empty cells and surplus values dropped, so printLine can index
      // every column.
      line.push_back(c < row.size() ? OneLine(row[c]) : std::string());
      width[c] = std::max(width[c], DisplayWidth(line.back()));
    }
  }

  auto printLine = [&](const std::vector<std::string>& values, bool header) {
    std::ostringstream line;
    for (size_t c = 0; c < columns.size(); ++c) {
      if (c > 0) line << " | ";
      Pad(line, values[c], width[c], !header && columns[c].RightAligned);
    }
    std::string text = line.str();
    // For a line of blanks only, npos + 1 is 0 and the whole text is erased.
    text.erase(text.find_last_not_of(' ') + 1);  // no trailing blanks
    out << text << '\n';
  };

  std::vector<std::string> names;
  for (const auto& col : columns) names.push_back(col.Name);
  printLine(names, true);
  for (size_t c = 0; c < columns.size(); ++c) {
    if (c > 0) out << "-+-";
    out << std::string(width[c], '-');
  }
  out << '\n';
  for (const auto& line : cells) printLine(line, false);
}

}  // namespace vorta
