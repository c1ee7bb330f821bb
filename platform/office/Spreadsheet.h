#pragma once
// Spreadsheet files written from plain values: the exports of queries and
// grids. A writer keeps the workbook in memory and writes it at Save, in the
// open format (.xlsx) or the older binary one (.xls); both take the same
// calls, so an export chooses the format only by the file name.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Variant.h"

namespace vorta {

// The name the exports give their first sheet.
inline constexpr const char* kDefaultSheetName = "Relatório";

class SpreadsheetWriter {
 public:
  struct Cell {
    enum class Kind { Number, Text, DateTime };
    Kind kind = Kind::Text;
    double number = 0;   // Number and DateTime (the day number)
    std::string text;    // Text (UTF-8)
    std::string format;  // DateTime: the number format, e.g. "dd/mm/yyyy"
  };
  struct Sheet {
    std::string name;
    std::map<int, std::map<int, Cell>> rows;  // row -> column -> cell, both from 0
    std::map<int, double> widths;             // column -> width in characters
  };

  virtual ~SpreadsheetWriter();

  // Adds a sheet and sends the following writes to it. Names are unique
  // (ignoring case), 1 to 31 characters, without any of []:*?/\ .
  void AddSheet(const std::string& name);

  // Rows and columns count from 0. Writing where a cell already is replaces it.
  // Without a sheet, the first write adds one named kDefaultSheetName.
  void WriteNumber(int row, int col, double value);
  void WriteInteger(int row, int col, int64_t value);
  // Shown with the given number format; an empty format means "dd/mm/yyyy"
  // for a whole day and "dd/mm/yyyy hh:mm:ss" otherwise.
  void WriteDateTime(int row, int col, TDateTime value, const std::string& format = {});
  void WriteText(int row, int col, const std::string& text);
  void WriteEmpty(int row, int col);
  // By the value's type: numbers as numbers, integers as integers, dates as
  // date-times, Null as an empty cell, everything else as its text.
  void Write(int row, int col, const Variant& value);
  // Row 0 of the current sheet: one title per column.
  void WriteHeader(const std::vector<std::string>& titles);
  void WriteRow(int row, const std::vector<Variant>& values);

  void SetColumnWidth(int col, double characters);
  // The width set for the column, or the spreadsheet's default of 8.43.
  double ColumnWidth(int col) const;

  // Writes the workbook to the file, replacing it. Raises Exception with the
  // path and the reason when the file cannot be written.
  virtual void Save(const std::string& path) = 0;

  virtual int MaxRows() const = 0;
  virtual int MaxColumns() const = 0;

  const std::vector<Sheet>& Sheets() const { return sheets_; }

 protected:
  // The sheets to write: at least one, the default one when nothing was added.
  const std::vector<Sheet>& SheetsToSave();

 private:
  Sheet& Current();
  void Put(int row, int col, Cell cell);

  std::vector<Sheet> sheets_;
};

// The open format (libxlsxwriter): up to 1048576 rows and 16384 columns.
class XlsxWriter final : public SpreadsheetWriter {
 public:
  void Save(const std::string& path) override;
  int MaxRows() const override { return 1048576; }
  int MaxColumns() const override { return 16384; }
};

// The binary format of the older spreadsheet versions: up to 65536 rows and
// 256 columns.
class XlsWriter final : public SpreadsheetWriter {
 public:
  void Save(const std::string& path) override;
  int MaxRows() const override { return 65536; }
  int MaxColumns() const override { return 256; }

  // The "Workbook" stream, without its container.
  std::string WorkbookStream();
};

enum class SpreadsheetFormat { Xls, Xlsx };
std::unique_ptr<SpreadsheetWriter> CreateSpreadsheetWriter(SpreadsheetFormat format);
// By the file's extension in any case (".xls", ".XLSX"); null for any other
// name, which the caller refuses with its own message.
std::unique_ptr<SpreadsheetWriter> CreateSpreadsheetWriterForFile(const std::string& path);

// The spreadsheet serial number of a day number. The two agree from
// 01/03/1900 on; before it the spreadsheet counts a 29/02/1900 that never was.
// A time alone (below 1) is kept.
double SpreadsheetSerial(TDateTime value);

}  // namespace vorta
