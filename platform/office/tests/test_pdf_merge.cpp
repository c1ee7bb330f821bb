/*
 * Checks MergePdf and PdfPageCount against small PDFs built with qpdf in a temporary folder. Each
 * page gets its own width, so reading the widths back from an output shows which pages it holds
 * and in what order. The fixture makes a two-page and a one-page input before each test and
 * removes the folder afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/office/PdfMerge.h"

using namespace vorta;
namespace fs = std::filesystem;

namespace {

// A PDF whose pages are told apart by their widths.
void WritePdf(const fs::path& path, const std::vector<int>& widths) {
  QPDF pdf;
  pdf.emptyPDF();
  QPDFPageDocumentHelper pages(pdf);
  for (int w : widths) {
    auto page = QPDFObjectHandle::parse("<< /Type /Page /MediaBox [0 0 " + std::to_string(w) +
                                        " 100] /Resources << >> >>");
    page.replaceKey("/Contents", QPDFObjectHandle::newStream(&pdf, "0 0 m 10 10 l S"));
    // The false appends the page at the end, so pages keep the order of the widths given.
    pages.addPage(QPDFPageObjectHelper(pdf.makeIndirectObject(page)), false);
  }
  QPDFWriter writer(pdf, path.c_str());
  writer.write();
}

std::vector<int> PageWidths(const fs::path& path) {
  QPDF pdf;
  pdf.processFile(path.c_str());
  std::vector<int> widths;
  // The box starts at 0, so its third number, the right edge, is the page width.
  for (auto& page : QPDFPageDocumentHelper(pdf).getAllPages())
    widths.push_back(page.getObjectHandle().getKey("/MediaBox").getArrayItem(2).getIntValue());
  return widths;
}

class PdfMergeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A folder per test name keeps tests run in parallel apart, and clearing it first removes what
    // an interrupted run left.
    dir = fs::temp_directory_path() /
          ("pdf-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    a = dir / "a.pdf";
    b = dir / "b.pdf";
    WritePdf(a, {101, 102});
    WritePdf(b, {201});
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir, a, b;
};

}  // namespace

TEST_F(PdfMergeTest, PagesFollowTheListOrder) {
  fs::path out = dir / "mesclado.pdf";
  // The same input is listed twice and must give its page twice: 201, then 101 and 102, then 201
  // again.
  MergePdf({b.string(), a.string(), b.string()}, out.string());
  EXPECT_EQ(PageWidths(out), (std::vector<int>{201, 101, 102, 201}));
  EXPECT_EQ(PdfPageCount(out.string()), 4);

  MergePdf({a.string()}, out.string());  // replaces the earlier output
  EXPECT_EQ(PageWidths(out), (std::vector<int>{101, 102}));
}

// The inputs must be read in full before the output replaces one of them, or pages 101 and 102
// would be lost.
TEST_F(PdfMergeTest, TheOutputMayBeOneOfTheInputs) {
  MergePdf({a.string(), b.string()}, a.string());
  EXPECT_EQ(PageWidths(a), (std::vector<int>{101, 102, 201}));
}

TEST_F(PdfMergeTest, BadInputsRaiseAndLeaveTheOutputAlone) {
  fs::path text = dir / "nota.pdf";
  // The temporary stream closes at the end of this statement, so the text is on disk before
  // MergePdf reads it.
  std::ofstream(text) << "not a pdf at all";
  fs::path out = dir / "mesclado.pdf";
  // An existing output with a width no input has, so any change to it shows.
  WritePdf(out, {999});
  struct Case {
    std::vector<std::string> inputs;
    std::string named;  // the file the message names
  };
  const Case cases[] = {
      {{a.string(), (dir / "falta.pdf").string()}, (dir / "falta.pdf").string()},
      {{text.string(), a.string()}, text.string()},
      {{}, ""},
  };
  for (const Case& c : cases) {
    try {
      MergePdf(c.inputs, out.string());
      ADD_FAILURE() << "merged " << c.named;
    } catch (const Exception& e) {
      // For the empty list the name is "", which is found in any message, so that case only
      // requires that an Exception is raised.
      EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
    }
    EXPECT_EQ(PageWidths(out), std::vector<int>{999}) << c.named;
  }
  // A missing output folder is an error; MergePdf is not expected to create it.
  EXPECT_THROW(MergePdf({a.string()}, (dir / "sem-pasta" / "x.pdf").string()), Exception);
  EXPECT_THROW(PdfPageCount(text.string()), Exception);
}
