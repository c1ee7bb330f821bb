/*
 * Builds listing reports in memory and checks the result at three depths: the positions of the
 * report's own controls, the words of the rendered PDF with their coordinates, and the pages
 * handed to the preview. Rows come from a TMemoryPipeline that the listing reaches by pointer, so
 * the pipeline has to outlive each Generate or Preview that reads it. Columns go in through
 * AddColumn before the report runs, because that call decides both their places and the
 * orientation of the paper. Where a test prints, PrintCapture collects the jobs and dialogs in
 * place of a printer.
 */
#include <gtest/gtest.h>

#include <regex>

#include "platform/report/Listing.h"
#include "platform/report/Pdf.h"
#include "platform/report/tests/ReportTestUtil.h"

using namespace vorta;
using vorta::test::PdfToText;
using vorta::test::PrintCapture;

// The first column starts at 1 and each next one 10 units after the end of the last column kept: 1
// + 100 + 10 = 111, then 111 + 200 + 10 = 321. A dropped column does not move that position, so in
// the second case the fifth column takes 931, the place refused to the fourth, and ends at 1031.
TEST(Listing, ColumnsTurnThePageLandscapeOrAreDropped) {
  struct Case {
    const char* name;
    std::vector<int> widths;
    TOrientation orientation;
    int footerLeft;          // QRLabel5 after the columns
    std::vector<int> lefts;  // of the columns that stayed
  } cases[] = {
      {"fits in portrait", {100, 200, 150}, TOrientation::Portrait, 290, {1, 111, 321}},
      // The third column ends at 921: landscape. The fourth would end at 1231
      // and is dropped; the fifth still fits after the third.
      {"too wide", {300, 300, 300, 300, 100}, TOrientation::Landscape, 618, {1, 311, 621, 931}},
  };
  for (const auto& c : cases) {
    TListingReport listing;
    for (size_t i = 0; i < c.widths.size(); ++i)
      listing.AddColumn("C" + std::to_string(i), "F", c.widths[i], TReportAlignment::Left,
                        TReportAlignment::Left);
    EXPECT_EQ(listing.Orientation, c.orientation) << c.name;
    EXPECT_EQ(listing.QRLabel5->Left, c.footerLeft) << c.name;
    // The label and its value have to move together when the page turns, so their distance is
    // checked rather than their positions.
    EXPECT_EQ(listing.QRSysData2->Left - listing.QRLabel6->Left, 68) << c.name;
    // Comparing whole vectors checks the number of columns too: a dropped one must be missing from
    // the header band and from the detail band alike.
    std::vector<int> lefts, dataLefts;
    for (const auto& it : listing.ColumnHeaderBand1.Items()) lefts.push_back(it->Left);
    for (const auto& it : listing.DetailBand1.Items()) dataLefts.push_back(it->Left);
    EXPECT_EQ(lefts, c.lefts) << c.name;
    EXPECT_EQ(dataLefts, c.lefts) << c.name;
  }
}

// A title wider than its column stops at the column: printed, no word of
// the titles' line runs over the next title, and the data under them keep
// to their columns too.
TEST(Listing, TitlesWiderThanTheirColumnsStopAtThem) {
  PrintCapture capture;
  TMemoryPipeline rows{{"CODIGO", "QUEBRA", "CONFIRMA"}};
  rows.AddRow({1, "Não", "Sim"});
  TListingReport listing;
  listing.DataSet = &rows;
  listing.QRLabel1->Caption = "Listagem Motivo Devolução";
  listing.AddColumn("Código", "CODIGO", 64, TReportAlignment::Left, TReportAlignment::Left);
  listing.AddColumn("Quebra de Peso", "QUEBRA", 64, TReportAlignment::Left, TReportAlignment::Left);
  listing.AddColumn("Confirmar Motivo", "CONFIRMA", 64, TReportAlignment::Left,
                    TReportAlignment::Left);
  const Document& doc = listing.Generate();
  ASSERT_EQ(doc.Pages.size(), 1u);
  // With -bbox the text comes as one word element per printed word, with its box, which is what
  // makes overlaps measurable.
  const std::string boxes = PdfToText(RenderPdf(doc), "-bbox");
  struct Word {
    double xMin, yMin, xMax;
    std::string text;
  };
  std::vector<Word> words;
  const std::regex word(
      R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)"[^>]*>([^<]*)</word>)re");
  for (std::sregex_iterator i(boxes.begin(), boxes.end(), word), end; i != end; ++i)
    words.push_back({std::stod((*i)[1]), std::stod((*i)[2]), std::stod((*i)[3]), (*i)[4]});
  // A missing word is reported without ending the test, since a lambda that returns a Word cannot
  // use ASSERT; the zeroed Word lets the later checks run.
  auto first = [&](const std::string& text) {
    for (const Word& w : words)
      if (w.text == text) return w;
    ADD_FAILURE() << text << " is not printed:\n" << boxes;
    return Word{};
  };
  // The titles start where their columns do, the long ones cut at the next.
  const Word quebra = first("Quebra"), confirmar = first("Confirmar");
  EXPECT_GT(confirmar.xMin, quebra.xMin);
  for (const Word& a : words)
    for (const Word& b : words) {
      // Words count as being on one line when their yMin is exactly equal; the address test keeps
      // a word from being compared with itself.
      if (&a == &b || a.yMin != b.yMin) continue;
      // Two spans overlap when each starts before the other ends, so words that merely touch pass.
      EXPECT_FALSE(a.xMin < b.xMax && b.xMin < a.xMax)
          << '"' << a.text << "\" runs over \"" << b.text << "\"\n"
          << boxes;
    }
}

// The columns start at 1, 71 and 481, and the third ends at 781, which turns the page. The fourth
// would run from 791 to 1091 and no longer fits even in landscape.
TEST(Listing, PreviewShowsTheFrameAroundTheRows) {
  PrintCapture capture;
  TMemoryPipeline rows{{"CODIGO", "NOME", "CIDADE", "OBS"}};
  rows.AddRow({7, "Frigorífico Norte", "Cuiabá", "x"});
  rows.AddRow({12, "Açougue Sul", "Pelotas", "y"});
  TListingReport listing;
  listing.DataSet = &rows;
  listing.QRLabel1->Caption = "Listagem Clientes";
  listing.AddColumn("Código", "CODIGO", 60, TReportAlignment::Right, TReportAlignment::Right);
  listing.AddColumn("Nome", "NOME", 400, TReportAlignment::Left, TReportAlignment::Left);
  listing.AddColumn("Cidade", "CIDADE", 300, TReportAlignment::Left, TReportAlignment::Left);   // landscape
  listing.AddColumn("Observação", "OBS", 300, TReportAlignment::Left, TReportAlignment::Left);  // dropped
  listing.Preview();
  ASSERT_EQ(capture.Sink.Jobs.size(), 1u);
  EXPECT_EQ(capture.Sink.Jobs[0].Device, "Preview");
  ASSERT_EQ(capture.Dialogs.Previews.size(), 1u);
  const Document& doc = capture.Dialogs.PreviewPages[0];
  ASSERT_EQ(doc.Pages.size(), 1u);
  EXPECT_EQ(doc.Pages[0].Width, 297);  // landscape A4
  // Runs of blanks shrink to one so that a whole row can be searched for as a single string,
  // however far apart its columns are printed.
  std::string text = std::regex_replace(PdfToText(RenderPdf(doc)), std::regex(" +"), " ");
  for (const char* want : {"Listagem Clientes", "Código Nome Cidade", "7 Frigorífico Norte Cuiabá",
                           "12 Açougue Sul Pelotas", "VORTA - Sistemas Corporativos", "Página: 1"})
    EXPECT_NE(text.find(want), std::string::npos) << want << "\n" << text;
  EXPECT_EQ(text.find("Observação"), std::string::npos);

  TMemoryPipeline empty{{"CODIGO"}};
  listing.DataSet = &empty;
  listing.Preview();  // nothing to list: no preview, no job
  // The count is still the one job of the first preview.
  EXPECT_EQ(capture.Sink.Jobs.size(), 1u);
}
