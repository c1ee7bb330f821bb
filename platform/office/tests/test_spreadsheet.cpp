/*
 * Writes workbooks through XlsxWriter and XlsWriter and checks what comes out. The XLSX side is
 * saved to a folder of the running test, its members are printed by the external unzip program,
 * and the XML is searched for exact fragments, so a change of attribute order in the writer shows
 * up here as a failure. Other cases need no reader: they look at exceptions, at the writer's own
 * in-memory sheets, at the format chosen for a path and at day numbers. Rows and columns are
 * zero-based in the calls and one-based in the XML.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/office/Spreadsheet.h"

using namespace vorta;
namespace fs = std::filesystem;

namespace {

// Runs a program (argument vector, no shell) and returns what it printed.
std::string Run(const std::vector<std::string>& argv) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  pid_t pid = fork();
  if (pid == 0) {
    // Both original descriptors are closed once standard output points at the pipe, so the child
    // holds its write end only as descriptor 1.
    dup2(fds[1], STDOUT_FILENO);
    close(fds[0]);
    close(fds[1]);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    // execvp finds the end of the arguments by this null. The other pointers borrow the text of
    // argv, which stays alive until the program is replaced.
    args.push_back(nullptr);
    execvp(args[0], args.data());
    // Reached only when execvp fails. _exit skips the exit handlers and the stdio buffers copied
    // from the test process, which would otherwise be flushed twice.
    _exit(127);
  }
  // While the parent holds a write end of its own, read never reports end of file and the loop
  // below would hang.
  close(fds[1]);
  std::string out;
  char buf[4096];
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, n);
  close(fds[0]);
  int status = 0;
  // The wait comes after the output is drained: a child blocked on a full pipe could not exit, and
  // waiting first would stop both.
  waitpid(pid, &status, 0);
  return out;
}

std::string Unzipped(const fs::path& file, const std::string& member) {
  return Run({"unzip", "-p", file.string(), member});
}

class SpreadsheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name in the path keeps tests of this fixture out of each other's files, and the
    // removal below clears what an interrupted run left.
    dir =
        fs::temp_directory_path() /
        ("office-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

}  // namespace

TEST_F(SpreadsheetTest, XlsxHoldsTypedCellsUnderTheirSheets) {
  XlsxWriter xlsx;
  xlsx.WriteHeader({"Código", "Descrição", "Peso", "Emissão"});
  xlsx.WriteRow(1, {Variant(7), Variant("Carcaça"), Variant(123.25),
                    Variant(EncodeDateTime(2024, 3, 15, 10, 30, 0, 0))});
  // "12,5" is passed as text and must not turn into a number. The empty Variant is column 2 of row
  // 2, which would be cell C3.
  xlsx.WriteRow(2, {Variant(8), Variant("12,5"), Variant(), Variant(EncodeDate(2024, 3, 16))});
  xlsx.SetColumnWidth(1, 30);
  xlsx.AddSheet("Resumo");
  // Writes go to the sheet added last, so this lands in A1 of sheet2.xml, while everything above
  // stays on the first sheet.
  xlsx.WriteText(0, 0, "Total");
  fs::path file = dir / "saida.xlsx";
  xlsx.Save(file.string());

  std::string book = Unzipped(file, "xl/workbook.xml");
  EXPECT_NE(book.find("name=\"Relatório\" sheetId=\"1\""), std::string::npos) << book;
  EXPECT_NE(book.find("name=\"Resumo\" sheetId=\"2\""), std::string::npos) << book;

  std::string sheet = Unzipped(file, "xl/worksheets/sheet1.xml");
  std::string strings = Unzipped(file, "xl/sharedStrings.xml");
  std::string styles = Unzipped(file, "xl/styles.xml");
  // The angle brackets around the text make the whole text node match, not just a part of a longer
  // one.
  for (const char* text : {"Código", "Descrição", "Carcaça", "12,5"})
    EXPECT_NE(strings.find(std::string(">") + text + "<"), std::string::npos) << text;
  // Numbers stay numbers; the comma text stays text; dates are day numbers
  // shown through a date format; the empty cell is left out.
  EXPECT_NE(sheet.find("<c r=\"A2\"><v>7</v></c>"), std::string::npos) << sheet;
  EXPECT_NE(sheet.find("<c r=\"C2\"><v>123.25</v></c>"), std::string::npos) << sheet;
  EXPECT_NE(sheet.find("<c r=\"B3\" t=\"s\">"), std::string::npos) << sheet;
  // 15 March 2024 is day 45366, and 10:30 is 10.5 / 24 = 0.4375 of a day. Style 1 shows date and
  // time, style 2 the date alone.
  EXPECT_NE(sheet.find("<c r=\"D2\" s=\"1\"><v>45366.4375</v></c>"), std::string::npos) << sheet;
  EXPECT_NE(sheet.find("<c r=\"D3\" s=\"2\"><v>45367</v></c>"), std::string::npos) << sheet;
  EXPECT_EQ(sheet.find("r=\"C3\""), std::string::npos) << sheet;
  EXPECT_NE(styles.find("formatCode=\"dd/mm/yyyy hh:mm:ss\""), std::string::npos) << styles;
  EXPECT_NE(styles.find("formatCode=\"dd/mm/yyyy\""), std::string::npos) << styles;
  // Column 1 counted from zero is column 2 in the XML.
  EXPECT_NE(sheet.find("<col min=\"2\" max=\"2\" width=\"30"), std::string::npos) << sheet;
  EXPECT_NE(Unzipped(file, "xl/worksheets/sheet2.xml").find("<c r=\"A1\" t=\"s\">"),
            std::string::npos);
}

TEST_F(SpreadsheetTest, AWorkbookWithNothingWrittenStillHasItsFirstSheet) {
  XlsxWriter xlsx;
  fs::path file = dir / "vazia.xlsx";
  xlsx.Save(file.string());
  EXPECT_NE(Unzipped(file, "xl/workbook.xml").find("name=\"Relatório\""), std::string::npos);
}

TEST_F(SpreadsheetTest, RefusesWhatTheFormatCannotHold) {
  struct Case {
    const char* what;
    // Captureless lambdas convert to this plain function pointer, and taking the base class lets
    // one action run against both writers.
    void (*act)(SpreadsheetWriter&);
    bool xlsAccepts, xlsxAccepts;
  };
  // Positions are zero-based, so row 65536 and column 256 are the first ones past the XLS grid of
  // 65536 by 256, yet well inside the XLSX one.
  const Case cases[] = {
      {"empty sheet name", [](SpreadsheetWriter& w) { w.AddSheet(""); }, false, false},
      {"32-character sheet name", [](SpreadsheetWriter& w) { w.AddSheet(std::string(32, 'a')); },
       false, false},
      {"31 accented characters",
       [](SpreadsheetWriter& w) {
         std::string name;
         // Each "ç" takes two bytes in UTF-8, so the name has 62 bytes but 31 characters. Its
         // acceptance shows that the limit counts characters.
         for (int i = 0; i < 31; ++i) name += "ç";
         w.AddSheet(name);
       },
       true, true},
      {"slash in sheet name", [](SpreadsheetWriter& w) { w.AddSheet("01/2024"); }, false, false},
      {"same name in other case",
       [](SpreadsheetWriter& w) {
         w.AddSheet("Dados");
         // The two names differ only in case, so the refusal depends on comparing them without
         // regard to case.
         w.AddSheet("DADOS");
       },
       false, false},
      {"row 65536", [](SpreadsheetWriter& w) { w.WriteNumber(65536, 0, 1); }, false, true},
      {"column 256", [](SpreadsheetWriter& w) { w.WriteNumber(0, 256, 1); }, false, true},
      {"negative row", [](SpreadsheetWriter& w) { w.WriteText(-1, 0, "x"); }, false, false},
      {"not a number", [](SpreadsheetWriter& w) { w.WriteNumber(0, 0, std::nan("")); }, false,
       false},
      {"text over 32767 characters",
       [](SpreadsheetWriter& w) { w.WriteText(0, 0, std::string(32768, 'x')); }, false, false},
  };
  for (const Case& c : cases) {
    // Fresh writers for each case keep a sheet or cell left by one action from influencing the
    // next.
    XlsWriter xls;
    XlsxWriter xlsx;
    if (c.xlsAccepts)
      EXPECT_NO_THROW(c.act(xls)) << c.what;
    else
      EXPECT_THROW(c.act(xls), Exception) << c.what;
    if (c.xlsxAccepts)
      EXPECT_NO_THROW(c.act(xlsx)) << c.what;
    else
      EXPECT_THROW(c.act(xlsx), Exception) << c.what;
  }
}

TEST_F(SpreadsheetTest, SavingWhereNoFileCanBeRaises) {
  for (auto format : {SpreadsheetFormat::Xls, SpreadsheetFormat::Xlsx}) {
    auto writer = CreateSpreadsheetWriter(format);
    writer->WriteText(0, 0, "x");
    // The folder "sem-pasta" is never created, so opening the file has to fail. The format was
    // already fixed above, so the extension does not matter.
    fs::path file = dir / "sem-pasta" / "saida.xls";
    try {
      writer->Save(file.string());
      ADD_FAILURE() << "saved into a missing folder";
    } catch (const Exception& e) {
      EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
    }
  }
}

TEST_F(SpreadsheetTest, WritingAnEmptyValueClearsTheCell) {
  XlsWriter xls;
  xls.WriteText(0, 0, "antes");
  xls.WriteText(0, 1, "fica");
  // An empty value erases the entry from the row's map instead of storing an empty cell. The
  // neighbour in column 1 keeps the row itself alive for the at(0) below.
  xls.Write(0, 0, Variant());
  ASSERT_EQ(xls.Sheets().size(), 1u);
  const auto& row = xls.Sheets()[0].rows.at(0);
  EXPECT_EQ(row.count(0), 0u);
  EXPECT_EQ(row.at(1).text, "fica");
  // 8.43 is what a column reports until a width is set for it.
  EXPECT_EQ(xls.ColumnWidth(3), 8.43);
  xls.SetColumnWidth(3, 12.5);
  EXPECT_EQ(xls.ColumnWidth(3), 12.5);
}

TEST(SpreadsheetWriterForFile, ChoosesTheFormatByExtension) {
  struct Case {
    const char* path;
    // The row limit tells which writer came back: 65536 for XLS, 1048576 for XLSX.
    int maxRows;  // 0: refused
  };
  const Case cases[] = {
      {"/tmp/grade.xls", 65536},   {"/tmp/GRADE.XLS", 65536}, {"/tmp/grade.Xlsx", 1048576},
      {"/tmp/grade.xlsx.bak", 0},  {"/tmp/grade", 0},         {"/tmp/grade.csv", 0},
      {"/tmp/pasta.xls/grade", 0},
  };
  for (const Case& c : cases) {
    auto writer = CreateSpreadsheetWriterForFile(c.path);
    // A null writer counts as 0. Only the last extension of the file name decides, in upper or
    // lower case: "grade.xlsx.bak" is refused, and so is a file without extension in a folder
    // named "pasta.xls".
    EXPECT_EQ(writer ? writer->MaxRows() : 0, c.maxRows) << c.path;
  }
}

TEST(SpreadsheetSerial, CountsTheLeapDayThatNeverWas) {
  struct Case {
    TDateTime day;
    double serial;
  };
  // Number 60 belongs to 29 February 1900, a day that did not exist: 28 February is 59 and 1 March
  // is 61. A time alone keeps its fraction, 0.75 for 18:00.
  const Case cases[] = {
      {EncodeDate(1900, 1, 1), 1},      {EncodeDate(1900, 2, 28), 59}, {EncodeDate(1900, 3, 1), 61},
      {EncodeDate(2024, 3, 15), 45366}, {TDateTime(0.75), 0.75},  // a time alone
  };
  for (const Case& c : cases) EXPECT_EQ(SpreadsheetSerial(c.day), c.serial) << c.day.Value;
}
