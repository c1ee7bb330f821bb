// Where a band's items land when something in it grows: a table of reports
// and the page and height each text ends up at.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/report/Banded.h"

using namespace vorta;

namespace {

constexpr double kTop = 10;  // the report's top margin: where the first band starts

// Serves both as the expected place in the table and as the place found after layout.
struct Where {
  std::string text;
  size_t page;  // from 1
  double y;     // mm from the sheet's top
};

// A report without header or footer on A4, whose detail prints once.
struct Flow {
  TBandedReport report;
  // A deque because adding at its end leaves the earlier elements where they are; the sub-reports
  // keep pointers to these pipelines, which a growing vector would move.
  std::deque<TMemoryPipeline> data;

  Flow() {
    report.MarginTop = kTop;
    report.DetailBand().Height = 0;
  }

  // A sub-report of `rows` texts, one 5 mm row each, under the field TEXTO.
  TReportItem& Rows(TReportBand& band, const std::string& name, double left, double top,
                    const std::vector<std::string>& rows) {
    TMemoryPipeline& p = data.emplace_back(std::vector<std::string>{"TEXTO"});
    for (const auto& r : rows) p.AddRow({r});
    // Drawn with no height, so its design bottom equals its top. Cases that need a drawn height
    // set it on the returned item.
    TReportItem& sub = band.Add(TItemKind::SubReport, name, left, top, 90, 0);
    sub.Report->DataPipeline = &p;
    sub.Report->DetailBand().Height = 5;
    sub.Report->DetailBand().AddDBText(name + "Texto", "TEXTO", 0, 0, 80);
    return sub;
  }

  // Drawn 5 mm high and free to grow; the gap to what lies below is measured from that 5 mm
  // bottom.
  static TReportItem& Memo(TReportBand& band, const std::string& text, double left, double top,
                           double width = 60) {
    TReportItem& m = band.Add(TItemKind::Memo, "memo", left, top, width, 5);
    m.Caption = text;
    m.Stretch = true;
    return m;
  }
};

std::vector<std::string> Numbered(const std::string& prefix, int n) {
  std::vector<std::string> out;
  for (int i = 1; i <= n; ++i) out.push_back(prefix + std::to_string(i));
  return out;
}

// Puts breaks between the lines but none at the end, so n lines measure exactly n line heights.
std::string Lines(const std::string& prefix, int n) {
  std::string out;
  for (const std::string& l : Numbered(prefix, n)) out += (out.empty() ? "" : "\n") + l;
  return out;
}

// Returns the first match, so a text named in a case should occur only once in its layout.
const Where* Find(const std::vector<Where>& placed, const std::string& text) {
  for (const Where& w : placed)
    if (w.text == text) return &w;
  return nullptr;
}

}  // namespace

// Each case builds a layout, and the table gives the page and top of the texts that matter.
// Expected heights are sums of the top margin, 5 mm rows, line heights and design gaps.
TEST(BandFlow, WhatFollowsWhatGrowsStartsAfterItsLastLine) {
  const double lh = LineHeight(FontSpec{});
  const double bottom = 297 - 6.35;  // A4 less the bottom margin
  // Memo lines a page holds from its top margin.
  const int perPage = static_cast<int>((bottom - kTop + 0.01) / lh);
  struct Case {
    const char* what;
    std::function<void(Flow&)> build;
    std::vector<Where> expect;
  };
  const Case cases[] = {
      {"two sub-reports in one band: the second starts under the first's last row",
       [](Flow& f) {
         // The second sub-report is drawn at 2 mm, inside the space the first one grows into.
         // Three rows end at 15, so b1 starts there, and its two rows end the band at 25.
         TReportBand& d = f.report.DetailBand();
         d.Height = 10;
         f.Rows(d, "subClasses", 0, 0, {"a1", "a2", "a3"});
         f.Rows(d, "subEspecies", 0, 2, {"b1", "b2"});
         f.report.SummaryBand().AddLabel("lbDepois", "depois", 0, 0);
       },
       {{"a1", 1, kTop},
        {"a3", 1, kTop + 10},
        {"b1", 1, kTop + 15},
        {"b2", 1, kTop + 20},
        {"depois", 1, kTop + 25}}},
      {"a sub-report with room to spare leaves what is under it in place; one that reaches it "
       "pushes it on, keeping the design gap of a drawn height",
       [](Flow& f) {
         // Two columns, judged apart. On the left two rows end at 15, short of totais at 30. On
         // the right the drawn box ends at 25, 2 mm above assinatura, and six rows end at 35, so
         // the text moves to 37.
         TReportBand& d = f.report.DetailBand();
         d.Height = 40;
         f.Rows(d, "subItens", 0, 5, {"i1", "i2"});
         d.AddLabel("lbTotais", "totais", 0, 30);
         f.Rows(d, "subTitulos", 100, 5, Numbered("t", 6)).Height = 20;
         d.AddLabel("lbAssinatura", "assinatura", 100, 27);
       },
       {{"i2", 1, kTop + 10},
        {"totais", 1, kTop + 30},
        {"t6", 1, kTop + 30},
        {"assinatura", 1, kTop + 35 + 2}}},
      {"a stretching memo followed by a text: the text keeps its gap under the last line, the "
       "one beside it and the one above stay put",
       [](Flow& f) {
         // The memo's drawn bottom is 5, so cidade at 6 keeps a gap of 1 and data at 11 a gap of 6
         // under the third line. The text at 100 mm lies beside the 60 mm wide memo and stays. The
         // band grows to take in data, which sets where the summary starts.
         TReportBand& d = f.report.DetailBand();
         d.Height = 12;
         d.AddLabel("lbAcima", "acima", 100, 0);
         Flow::Memo(d, "um\ndois\ntres", 0, 0);
         d.AddLabel("lbAbaixo", "cidade", 0, 6);
         d.AddLabel("lbAoLado", "ao lado", 100, 6, 40);
         d.AddLabel("lbMaisAbaixo", "data", 0, 11);
         f.report.SummaryBand().AddLabel("lbDepois", "depois", 0, 0);
       },
       {{"acima", 1, kTop},
        {"tres", 1, kTop + 2 * lh},
        {"cidade", 1, kTop + 3 * lh + 1},
        {"ao lado", 1, kTop + 6},
        {"data", 1, kTop + 3 * lh + 6},
        {"depois", 1, kTop + 3 * lh + 11}}},
      {"a child band after a stretched band starts where the parent ended",
       [](Flow& f) {
         // Four lines outgrow the 5 mm parent; the child starts after the fourth and its text 1 mm
         // lower.
         TReportBand& d = f.report.DetailBand();
         d.Height = 5;
         Flow::Memo(d, "um\ndois\ntres\nquatro", 0, 0);
         d.ChildBand().Height = 5;
         d.ChildBand().AddLabel("lbFilha", "filha", 0, 1);
       },
       {{"quatro", 1, kTop + 3 * lh}, {"filha", 1, kTop + 4 * lh + 1}}},
      {"a sub-report that runs on to the next page: what follows comes after its last row there",
       [](Flow& f) {
         // Rows 57 to 60 end 20 mm below the top of page 2. The drawn gap from 2 to 3 is kept
         // there, so total lands at 21.
         TReportBand& d = f.report.DetailBand();
         d.Height = 5;
         f.Rows(d, "subLinhas", 0, 0, Numbered("linha ", 60)).Height = 2;
         d.AddLabel("lbTotal", "total", 0, 3);
       },
       // 56 rows of 5 mm fill the first page from 10 to 290
       {{"linha 56", 1, kTop + 55 * 5},
        {"linha 57", 2, kTop},
        {"linha 60", 2, kTop + 15},
        {"total", 2, kTop + 20 + 1}}},
      {"a memo longer than a page splits over the pages and what follows comes after it",
       [perPage](Flow& f) {
         // Three lines more than a page holds, so no page could take the memo whole and it has to
         // be split. The label beside it stays with the first part.
         TReportBand& d = f.report.DetailBand();
         d.Height = 5;
         d.AddLabel("lbCabeca", "cabeca", 100, 0);
         Flow::Memo(d, Lines("obs ", perPage + 3), 0, 0);
         d.AddLabel("lbCidade", "cidade", 0, 6);
       },
       {{"cabeca", 1, kTop},
        {"obs " + std::to_string(perPage), 1, kTop + (perPage - 1) * lh},
        {"obs " + std::to_string(perPage + 1), 2, kTop},
        {"obs " + std::to_string(perPage + 3), 2, kTop + 2 * lh},
        {"cidade", 2, kTop + 3 * lh + 1}}},
      {"a band whose items neither grow nor move keeps its design height, whatever they "
       "overhang",
       [](Flow& f) {
         // Both items reach below the band, to 5 and 6 mm, but the single memo line does not grow,
         // so the summary starts at 4.5.
         TReportBand& d = f.report.DetailBand();
         d.Height = 4.5;
         d.AddLabel("lbLinha", "linha", 0, 0, 40, 5);
         Flow::Memo(d, "curto", 100, 0).Height = 6;
         f.report.SummaryBand().AddLabel("lbDepois", "depois", 0, 0);
       },
       {{"linha", 1, kTop}, {"depois", 1, kTop + 4.5}}},
      {"a band that no longer fits moves to the next page whole, its memo with it",
       [](Flow& f) {
         // The title leaves about 30 mm of the page, too little for the ten lines. Unlike the memo
         // longer than a page, this band fits on an empty page, so it moves instead of splitting.
         f.report.TitleBand().Height = 250;
         f.report.TitleBand().AddLabel("lbTitulo", "titulo", 0, 0);
         TReportBand& d = f.report.DetailBand();
         d.Height = 5;
         d.AddLabel("lbLinha", "linha", 100, 0);
         Flow::Memo(d, Lines("obs ", 10), 0, 0);
       },
       {{"titulo", 1, kTop}, {"linha", 2, kTop}, {"obs 1", 2, kTop}, {"obs 10", 2, kTop + 9 * lh}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new report per case, so no band, item or height carries over to the next.
    Flow f;
    c.build(f);
    const Document& d = f.report.Generate();
    // Collects the texts of all pages first, so a text that landed on the wrong page is reported
    // with that page and not as missing.
    std::vector<Where> placed;
    for (size_t p = 0; p < d.Pages.size(); ++p)
      for (const PageItem& item : d.Pages[p].Items)
        if (const auto* t = std::get_if<TextItem>(&item)) placed.push_back({t->Text, p + 1, t->Y});
    for (const Where& e : c.expect) {
      const Where* w = Find(placed, e.text);
      ASSERT_NE(w, nullptr) << e.text;
      EXPECT_EQ(w->page, e.page) << e.text;
      EXPECT_NEAR(w->y, e.y, 0.01) << e.text;
    }
  }
}
