/*
 * Writes the sheets held in memory to an .xlsx file through libxlsxwriter, going sheet by sheet:
 * column widths first, then the cells in row and column order. The status codes the library
 * returns pass through Check, which turns a failure into an Exception with the path and the
 * library's reason. Nothing reaches the target path until workbook_close, so an earlier error just
 * drops the workbook through the guard.
 */
#include <xlsxwriter.h>

#include <map>
#include <string>

#include "platform/core/Exceptions.h"
#include "platform/office/Spreadsheet.h"

namespace vorta {

namespace {

// Frees a workbook abandoned on an error without writing it, so that a
// failed save leaves no half-filled file behind.
struct WorkbookGuard {
  lxw_workbook* book;
  ~WorkbookGuard() {
    if (book) lxw_workbook_free(book);
  }
};

[[noreturn]] void Fail(const std::string& path, const std::string& reason) {
  throw Exception("Não foi possível gravar a planilha '" + path + "': " + reason);
}

void Check(lxw_error error, const std::string& path) {
  if (error != LXW_NO_ERROR) Fail(path, lxw_strerror(error));
}

}  // namespace

void XlsxWriter::Save(const std::string& path) {
  const auto& sheets = SheetsToSave();
  WorkbookGuard guard{workbook_new(path.c_str())};
  if (!guard.book) Fail(path, "a pasta de trabalho não pôde ser criada");

  std::map<std::string, lxw_format*> dateFormats;
  for (const Sheet& sheet : sheets) {
    lxw_worksheet* ws = workbook_add_worksheet(guard.book, sheet.name.c_str());
    if (!ws) Fail(path, "nome de planilha recusado: '" + sheet.name + "'");
    for (const auto& [col, width] : sheet.widths)
      Check(worksheet_set_column(ws, col, col, width, nullptr), path);
    for (const auto& [row, cells] : sheet.rows) {
      for (const auto& [col, cell] : cells) {
        switch (cell.kind) {
          case Cell::Kind::Number:
            Check(worksheet_write_number(ws, row, col, cell.number, nullptr), path);
            break;
          case Cell::Kind::DateTime: {
            // One format per distinct pattern for the whole workbook: operator[] creates a null
            // slot on first use and the reference fills it, so later cells with the same pattern
            // share it. The workbook owns the formats.
            lxw_format*& format = dateFormats[cell.format];
            if (!format) {
              format = workbook_add_format(guard.book);
              format_set_num_format(format, cell.format.c_str());
            }
            Check(worksheet_write_number(ws, row, col, cell.number, format), path);
            break;
          }
          case Cell::Kind::Text:
            Check(worksheet_write_string(ws, row, col, cell.text.c_str(), nullptr), path);
            break;
        }
      }
    }
  }
  // workbook_close frees the workbook even when it returns an error, so the guard must let go of
  // it first or its destructor would free it again.
  lxw_workbook* book = guard.book;
  guard.book = nullptr;
  Check(workbook_close(book), path);
}

}  // namespace vorta
