/*
 * Collects cells in memory, sheet by sheet, for a writer of either spreadsheet format. Writes go
 * to the sheet added last, so a sheet must be filled before the next is added. The typed Write
 * methods check their value and pass it to Put, which checks the position and stores the cell;
 * Write picks among them by variant type. The functions at the end choose the writer and convert
 * dates to serial numbers.
 */
#include "platform/office/Spreadsheet.h"

#include <cctype>
#include <cmath>
#include <filesystem>
#include <string_view>

#include "platform/core/Exceptions.h"
#include "platform/core/Text.h"

namespace vorta {

namespace {

constexpr double kDefaultColumnWidth = 8.43;
// Longest text a cell holds, in UTF-16 units.
constexpr int kMaxCellText = 32767;

// The casts keep tolower's argument in its valid range for bytes above 127.
bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

}  // namespace

SpreadsheetWriter::~SpreadsheetWriter() = default;

void SpreadsheetWriter::AddSheet(const std::string& name) {
  int length = Utf16Length(name);
  if (length < 1 || length > 31 || name.find_first_of("[]:*?/\\") != std::string::npos)
    throw Exception("Nome de planilha inválido: '" + name + "'");
  // Names must differ by more than case: after "Dados", "DADOS" is refused.
  for (const Sheet& s : sheets_) {
    if (SameNameIgnoringCase(s.name, name))
      throw Exception("Já existe uma planilha com o nome '" + name + "'");
  }
  sheets_.push_back(Sheet{name, {}, {}});
}

// Adds the default sheet on first use, so callers may write without AddSheet. The reference points
// into a vector and must not be held across a later AddSheet.
SpreadsheetWriter::Sheet& SpreadsheetWriter::Current() {
  if (sheets_.empty()) AddSheet(kDefaultSheetName);
  return sheets_.back();
}

const std::vector<SpreadsheetWriter::Sheet>& SpreadsheetWriter::SheetsToSave() {
  // Called for its side effect: a workbook with nothing written still gets one sheet.
  Current();
  return sheets_;
}

void SpreadsheetWriter::Put(int row, int col, Cell cell) {
  // Checked before Current, so a refused cell creates neither a sheet nor a row. Indexes count
  // from 0, and a second write to a position replaces the first.
  if (row < 0 || row >= MaxRows() || col < 0 || col >= MaxColumns())
    throw Exception("Célula fora dos limites da planilha (linha " + std::to_string(row) +
                    ", coluna " + std::to_string(col) + ")");
  Current().rows[row][col] = std::move(cell);
}

void SpreadsheetWriter::WriteNumber(int row, int col, double value) {
  if (!std::isfinite(value))
    throw Exception("Valor numérico inválido para a planilha (linha " + std::to_string(row) +
                    ", coluna " + std::to_string(col) + ")");
  Put(row, col, Cell{Cell::Kind::Number, value, {}, {}});
}

void SpreadsheetWriter::WriteInteger(int row, int col, int64_t value) {
  // Stored as a double, which is exact for integers up to 2^53 in magnitude.
  WriteNumber(row, col, static_cast<double>(value));
}

void SpreadsheetWriter::WriteDateTime(int row, int col, TDateTime value,
                                      const std::string& format) {
  if (!std::isfinite(value.Value))
    throw Exception("Data inválida para a planilha (linha " + std::to_string(row) + ", coluna " +
                    std::to_string(col) + ")");
  std::string shown = format;
  // Without a format, the fraction decides: 45000 shows as a date alone, 45000.5 with its time. A
  // moment at exactly midnight therefore shows no time.
  if (shown.empty())
    shown = value.Value == std::floor(value.Value) ? "dd/mm/yyyy" : "dd/mm/yyyy hh:mm:ss";
  Put(row, col, Cell{Cell::Kind::DateTime, SpreadsheetSerial(value), {}, std::move(shown)});
}

void SpreadsheetWriter::WriteText(int row, int col, const std::string& text) {
  // Counted in UTF-16 units, not bytes: "é" is two bytes but one unit.
  if (Utf16Length(text) > kMaxCellText)
    throw Exception("Texto maior que " + std::to_string(kMaxCellText) +
                    " caracteres para a planilha (linha " + std::to_string(row) + ", coluna " +
                    std::to_string(col) + ")");
  Put(row, col, Cell{Cell::Kind::Text, 0, text, {}});
}

// Empty cells are represented by absence, so this erases what an earlier write left. The row goes
// with its last cell, which keeps stored rows non-empty. No bounds check is needed, since nothing
// is stored.
void SpreadsheetWriter::WriteEmpty(int row, int col) {
  Sheet& sheet = Current();
  auto r = sheet.rows.find(row);
  if (r == sheet.rows.end()) return;
  r->second.erase(col);
  if (r->second.empty()) sheet.rows.erase(r);
}

void SpreadsheetWriter::Write(int row, int col, const Variant& value) {
  switch (value.Type()) {
    case VarType::Null:
      // Null clears the cell rather than skipping it, so rewriting a row leaves no old value under
      // a null.
      WriteEmpty(row, col);
      break;
    case VarType::Int:
      WriteInteger(row, col, value.AsInt64());
      break;
    case VarType::Double:
    case VarType::Currency:
      WriteNumber(row, col, value.AsFloat());
      break;
    case VarType::DateTime:
      WriteDateTime(row, col, value.AsDateTime());
      break;
    case VarType::Bytes:
      WriteEmpty(row, col);  // binary contents have no cell form
      break;
    default:
      WriteText(row, col, value.AsString());
  }
}

void SpreadsheetWriter::WriteHeader(const std::vector<std::string>& titles) {
  // Titles occupy row 0; data rows written there would overwrite them.
  for (size_t c = 0; c < titles.size(); ++c) WriteText(0, static_cast<int>(c), titles[c]);
}

void SpreadsheetWriter::WriteRow(int row, const std::vector<Variant>& values) {
  // Cells to the right of the last value keep their contents.
  for (size_t c = 0; c < values.size(); ++c) Write(row, static_cast<int>(c), values[c]);
}

void SpreadsheetWriter::SetColumnWidth(int col, double characters) {
  if (col < 0 || col >= MaxColumns())
    throw Exception("Coluna fora dos limites da planilha (" + std::to_string(col) + ")");
  // Phrased as a negated range so that NaN, which fails both comparisons, is refused too.
  if (!(characters >= 0 && characters <= 255))
    throw Exception("Largura de coluna inválida para a planilha (coluna " + std::to_string(col) +
                    ")");
  Current().widths[col] = characters;
}

double SpreadsheetWriter::ColumnWidth(int col) const {
  // Being const, this cannot go through Current, which may add a sheet; it answers with the
  // default instead.
  if (sheets_.empty()) return kDefaultColumnWidth;
  auto w = sheets_.back().widths.find(col);
  return w == sheets_.back().widths.end() ? kDefaultColumnWidth : w->second;
}

std::unique_ptr<SpreadsheetWriter> CreateSpreadsheetWriter(SpreadsheetFormat format) {
  if (format == SpreadsheetFormat::Xls) return std::make_unique<XlsWriter>();
  return std::make_unique<XlsxWriter>();
}

// Only the last extension counts, in any case: "a.xls.Xlsx" gives the Xlsx writer. Other
// extensions return null, which the caller must test for.
std::unique_ptr<SpreadsheetWriter> CreateSpreadsheetWriterForFile(const std::string& path) {
  std::string extension = std::filesystem::path(path).extension().string();
  for (char& c : extension) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (extension == ".XLS") return CreateSpreadsheetWriter(SpreadsheetFormat::Xls);
  if (extension == ".XLSX") return CreateSpreadsheetWriter(SpreadsheetFormat::Xlsx);
  return nullptr;
}

// Spreadsheets count a 29 February 1900 that did not exist, so the two day counts agree only from
// 1 March 1900, which is 61 in both. Earlier days shift by one: 1 January 1900 is 2 here and
// becomes 1, and 28 February goes from 60 to 59.
double SpreadsheetSerial(TDateTime value) {
  // Times alone (below 1) keep their value: both read them as a time of day.
  return value.Value >= 1 && value.Value < 61 ? value.Value - 1 : value.Value;
}

}  // namespace vorta
