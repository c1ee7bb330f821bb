/*
 * Lays out small banded reports and checks where their texts land, which jobs reach the printer
 * sink and how the preview moves and zooms. A test either reads the page model after Generate,
 * through findText or DumpTextOnly, or prints into a PrintCapture and reads the recorded job,
 * turning its PDF back into words with pdftotext. Several tests share InconsistencyReport, a
 * two-page report of 60 rows in two groups. It installs a global clock, just as PrintCapture
 * installs the global sink and dialogs, so these objects have to stay alive while the report
 * prints.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/db/MemTable.h"
#include "platform/report/Banded.h"
#include "platform/report/DataSetPipeline.h"
#include "platform/report/Preview.h"
#include "platform/report/TextDump.h"
#include "platform/report/tests/ReportTestUtil.h"

using namespace vorta;
using vorta::test::PdfToText;
using vorta::test::PrintCapture;

namespace {

// pdftotext's layout spacing depends on glyph positions; tests read words.
std::string squeeze(const std::string& s) { return std::regex_replace(s, std::regex("[ ]+"), " "); }

// Cuts at each form feed and drops whatever follows the last one. pdftotext ends every page with a
// form feed, so "a\fb\f" gives the two pages "a" and "b" and no empty third.
std::vector<std::string> pages(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0, ff;
  while ((ff = text.find('\f', start)) != std::string::npos) {
    out.push_back(squeeze(text.substr(start, ff - start)));
    start = ff + 1;
  }
  return out;
}

// Too long for the 80 mm description column, so it has to wrap. The test that looks for the
// wrapped lines searches this same constant for them.
const std::string kLong =
    "Conta contabil nao encontrada para o historico padrao da operacao de venda com "
    "substituicao tributaria, verifique o cadastro de parametros contabeis da empresa";

// Accounting inconsistencies of two companies, one with a long description.
struct InconsistencyReport {
  // Declared before the report that points to it: members are destroyed in reverse order, so the
  // rows outlive the report.
  TMemoryPipeline rows{
      {"CODIGO_EMPRESA", "DATA", "CHAVE", "ESPECIE", "DOCUMENTO", "DESCRICAO_ERRO"}};
  TBandedReport report;
  // A fixed time, so that the print date in the footer comes out as 17/12/2026 on any day the test
  // runs.
  ManualClock clock{EncodeDateTime(2026, 12, 17, 9, 30, 0, 0)};

  InconsistencyReport() {
    SetClock(&clock);
    // The dates go in as plain values; the field type marks the column as a date for the
    // dd/mm/yyyy format of dbData.
    rows.SetFieldType("DATA", ftDateTime);
    // Rows 1 to 35 belong to company 1 and 36 to 60 to company 2. The day 1 + i % 28 stays within
    // 1 and 28: row 2 falls on 03/12/2026 and row 28 on 01/12/2026. Only row 3 has the long
    // description.
    for (int i = 1; i <= 60; ++i)
      rows.AddRow({i <= 35 ? 1 : 2, EncodeDate(2026, 12, 1 + i % 28), 1000 + i, "NFS", i,
                   i == 3 ? kLong : "Erro " + std::to_string(i)});
    report.Title = "Inconsistencias";
    report.MarginBottom = 19.05;
    report.DataPipeline = &rows;
    report.TitleBand().AddLabel("ppTitulo", "Relação Inconsistências Contabilização", 0, 2);
    TReportBand& header = report.PageHeaderBand();
    header.Height = 16;
    header.AddLabel("lbEmpresa", "Empresa:", 0, 0);
    header.AddLabel("pplbEmpresa", "", 20, 0);
    header.AddLabel("lbPeriodo", "Período:", 100, 0);
    header.AddLabel("pplbPeriodo", "", 120, 0);
    const char* titles[] = {"Empresa", "Data", "Chave", "Espécie", "Documento", "Descrição"};
    const double lefts[] = {0, 20, 45, 65, 85, 110};
    for (int c = 0; c < 6; ++c)
      header.AddLabel(std::string("t") + titles[c], titles[c], lefts[c], 8);
    TReportBand& detail = report.DetailBand();
    detail.Height = 5;
    detail.AddDBText("dbEmpresa", "CODIGO_EMPRESA", 0, 0, 18);
    detail.AddDBText("dbData", "DATA", 20, 0, 22).DisplayFormat = "dd/mm/yyyy";
    detail.AddDBText("dbChave", "CHAVE", 45, 0, 18);
    detail.AddDBText("dbEspecie", "ESPECIE", 65, 0, 18);
    detail.AddDBText("dbDocumento", "DOCUMENTO", 85, 0, 20).DisplayFormat = "000000";
    TReportItem& memo = detail.Add(TItemKind::DBMemo, "dbDescricao", 110, 0, 80, 5);
    memo.DataField = "DESCRICAO_ERRO";
    // Lets the memo grow past its 5 mm, and the detail band with it; the other columns keep one
    // line.
    memo.Stretch = true;
    TReportGroup& group = report.AddGroup("CODIGO_EMPRESA");
    // With no height and no items the group header takes no room, so a group shows only by its
    // footer.
    group.Header->Height = 0;
    group.Footer->Height = 6;
    group.Footer->AddLabel("lbFim", "Fim da empresa", 0, 0);
    group.Footer->AddDBText("dbFim", "CODIGO_EMPRESA", 30, 0, 10);
    TReportBand& footer = report.PageFooterBand();
    footer.Height = 6;
    footer.AddLabel("lbEmissao", "Emissão:", 0, 0);
    footer.AddSystemVar("sdData", TSystemVar::PrintDate, 16, 0);
    footer.AddLabel("lbPag", "Pag.:", 150, 0);
    footer.AddSystemVar("sdPagina", TSystemVar::PageNo, 160, 0);
    footer.AddLabel("lbDe", "de", 166, 0);
    footer.AddSystemVar("sdPaginas", TSystemVar::PageCount, 172, 0);
    // The two captions are empty in the layout and filled when the report starts. The handler
    // holds this, so the fixture must not be copied or moved once built.
    report.BeforePrint = [this] {
      report.FindItem("pplbEmpresa")->Caption = "VORTA ALIMENTOS";
      report.FindItem("pplbPeriodo")->Caption = "17/12/2026 a 17/12/2026";
    };
  }
  // The clock is a member, so the global pointer to it must go before the member does.
  ~InconsistencyReport() { SetClock(nullptr); }
};

// Compares the whole text and returns the first match in item order, or null. The pointer leads
// into the page, so it is good only while the document stands unchanged.
const TextItem* findText(const Page& page, const std::string& text) {
  for (const auto& item : page.Items)
    if (auto* t = std::get_if<TextItem>(&item); t && t->Text == text) return t;
  return nullptr;
}

}  // namespace

// A data text in the page header shows the row the page starts on, the first
// row on the first page.
TEST(BandedReport, PageHeaderDataShowsTheRowThePageStartsOn) {
  InconsistencyReport f;
  // The six-digit format tells this text from the detail column, which prints the same key without
  // a format as 1001. Finding 001001 therefore proves that the header printed it.
  f.report.PageHeaderBand().AddDBText("dbCabecalho", "CHAVE", 150, 8, 20).DisplayFormat = "000000";
  const Document& d = f.report.Generate();
  ASSERT_EQ(d.Pages.size(), 2u);
  EXPECT_NE(findText(d.Pages[0], "001001"), nullptr);
}

// A text prints in the colour given it; the others stay black.
TEST(BandedReport, ATextPrintsInItsColour) {
  InconsistencyReport f;
  TReportItem& marca = f.report.PageHeaderBand().AddLabel("lbMarca", "Cópia", 150, 8);
  marca.Color = {192, 192, 192};
  const Document& d = f.report.Generate();
  const TextItem* t = findText(d.Pages[0], "Cópia");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->Color, (Rgb{192, 192, 192}));
  ASSERT_NE(findText(d.Pages[0], "Chave"), nullptr);
  // A default Rgb is the black of a text that was given no colour.
  EXPECT_EQ(findText(d.Pages[0], "Chave")->Color, Rgb{});
}

// Goes the whole way from rows to PDF and back to words, then turns to the page model for
// positions, which the extracted text cannot give exactly.
TEST(BandedReport, PrintsGroupsGrowingMemosAndPageNumbers) {
  PrintCapture capture;
  InconsistencyReport f;
  f.report.ShowPrintDialog = false;
  ASSERT_TRUE(f.report.Print());
  ASSERT_EQ(capture.Sink.Jobs.size(), 1u);
  auto p = pages(PdfToText(capture.Sink.Jobs[0].Pdf));
  ASSERT_EQ(p.size(), 2u);
  EXPECT_NE(p[0].find("Relação Inconsistências Contabilização"), std::string::npos);
  // The title band prints once, on the first page, while the page header and footer checked below
  // repeat on both.
  EXPECT_EQ(p[1].find("Relação Inconsistências Contabilização"), std::string::npos);
  for (const auto& page : p) {
    EXPECT_NE(page.find("Empresa: VORTA ALIMENTOS Período: 17/12/2026 a 17/12/2026"),
              std::string::npos);
    EXPECT_NE(page.find("Empresa Data Chave Espécie Documento Descrição"), std::string::npos);
    EXPECT_NE(page.find("Emissão: 17/12/2026"), std::string::npos);
  }
  EXPECT_NE(p[0].find("Pag.: 1 de 2"), std::string::npos);
  EXPECT_NE(p[1].find("Pag.: 2 de 2"), std::string::npos);
  // Row 2 in full: day 1 + 2 % 28 = 3, key 1000 + 2, and document 2 padded to six digits.
  EXPECT_NE(p[0].find("1 03/12/2026 1002 NFS 000002 Erro 2"), std::string::npos);

  // The footer of company 1 closes its rows, with company 1's code.
  std::string all = p[0] + p[1];
  // Documents 000035 and 000036 are the last row of company 1 and the first of company 2; the
  // footer has to fall between them. It prints after the change of company is known, yet must
  // still show code 1.
  size_t last1 = all.find("000035"), fim1 = all.find("Fim da empresa 1"),
         first2 = all.find("000036");
  ASSERT_NE(fim1, std::string::npos);
  EXPECT_LT(last1, fim1);
  EXPECT_LT(fim1, first2);
  EXPECT_NE(all.find("Fim da empresa 2"), std::string::npos);

  // The long description wraps inside its width and pushes the next row down.
  const Page& page1 = f.report.Pages().Pages[0];
  // A wrapped line is recognised as a piece of kLong in the description column. The length test is
  // needed because short texts are pieces of it too, such as the "de" of the page footer, which
  // also lies to the right of 116 mm.
  std::vector<const TextItem*> memoLines;
  for (const auto& item : page1.Items)
    if (auto* t = std::get_if<TextItem>(&item); t && t->X > 116 && t->Y > 0 &&
                                                kLong.find(t->Text) != std::string::npos &&
                                                t->Text.size() > 10)
      memoLines.push_back(t);
  ASSERT_GE(memoLines.size(), 2u);
  // The memo is 80 mm wide; the extra 0.01 absorbs rounding in the measured width.
  for (auto* t : memoLines) EXPECT_LE(TextWidth(t->Font, t->Text), 80.01);
  const TextItem* nextRow = findText(page1, "000004");
  ASSERT_NE(nextRow, nullptr);
  EXPECT_GT(nextRow->Y, memoLines.back()->Y + 1);
}

// Runs the same report through the file, printer and preview devices. Each block has its own
// capture, so its job count starts from zero.
TEST(BandedReport, DevicesDialogsAndPageRanges) {
  // The name contains the process id, so test processes running side by side do not share the
  // file.
  std::string pdf = vorta::test::TempPath("relatorio.pdf");
  {
    PrintCapture capture;
    InconsistencyReport f;
    f.report.DeviceType = "PDFFile";
    f.report.FileName = pdf;
    ASSERT_TRUE(f.report.Print());
    ASSERT_EQ(capture.Sink.Jobs.size(), 1u);
    EXPECT_EQ(capture.Sink.Jobs[0].Device, "PDFFile");
    EXPECT_EQ(capture.Sink.Jobs[0].PdfPath, pdf);
    // file_size throws when the file does not exist, so this also checks that the PDF was written
    // and not only recorded in the job.
    EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
    std::filesystem::remove(pdf);
  }
  {
    PrintCapture capture;
    InconsistencyReport f;
    capture.Dialogs.Choice.Confirmed = false;
    EXPECT_FALSE(f.report.Print());  // the dialog was cancelled: nothing printed
    EXPECT_TRUE(capture.Sink.Jobs.empty());
    // Confirmed, on printer "Laser", three copies, pages 2 to 2. Copies are passed on as a number
    // in one job and not sent as three jobs.
    capture.Dialogs.Choice = {true, "Laser", 3, 2, 2, false};
    EXPECT_TRUE(f.report.Print());
    ASSERT_EQ(capture.Sink.Jobs.size(), 1u);
    EXPECT_EQ(capture.Sink.Jobs[0].PrinterName, "Laser");
    EXPECT_EQ(capture.Sink.Jobs[0].Copies, 3);
    EXPECT_EQ(capture.Sink.Jobs[0].PageCount, 1);
    // Only page 2 is sent, but the footer still counts the whole report: "2 de 2", not "1 de 1".
    EXPECT_NE(squeeze(capture.Sink.Jobs[0].Text).find("2 | de | 2"), std::string::npos);
  }
  {
    PrintCapture capture;
    InconsistencyReport f;
    f.report.DeviceType = "Preview";
    // Printing from the preview window adds a second job: the first one records the preview
    // itself, the second goes to the printer.
    capture.Dialogs.PrintFromPreview = true;
    EXPECT_TRUE(f.report.Print());
    ASSERT_EQ(capture.Dialogs.Previews.size(), 1u);
    EXPECT_EQ(capture.Dialogs.PreviewPages[0].Pages.size(), 2u);
    ASSERT_EQ(capture.Sink.Jobs.size(), 2u);
    EXPECT_EQ(capture.Sink.Jobs[0].Device, "Preview");
    EXPECT_EQ(capture.Sink.Jobs[1].Device, "Printer");
  }
}

// Checks that a sub-report prints only the rows linked to the current master row, and that a band
// handler can hide an item for one row.
TEST(BandedReport, SubReportsFollowTheirMasterRowAndEventsHideItems) {
  PrintCapture capture;
  TMemoryPipeline orders{{"PEDIDO", "CLIENTE"}};
  orders.AddRow({10, "Açougue Central"});
  orders.AddRow({11, "Mercado Sul"});
  TMemoryPipeline items{{"PEDIDO", "PRODUTO", "PESO"}};
  // The rows of order 10 are not adjacent: Fraldinha comes after Alcatra of order 11. Stopping at
  // the first row of another order would lose it.
  items.AddRow({10, "Picanha", 12.5});
  items.AddRow({11, "Alcatra", 1234.5});
  items.AddRow({10, "Fraldinha", 3.0});
  TBandedReport report;
  report.DataPipeline = &orders;
  TReportBand& detail = report.DetailBand();
  detail.Height = 6;
  detail.AddDBText("dbCliente", "CLIENTE", 0, 0, 60);
  TReportItem& secret = detail.AddLabel("lbSul", "cliente do sul", 70, 0);
  // Runs before each detail row and reads the current order. It assigns Visible both ways, true
  // for 10 and false for 11, because the item is shared by all rows and keeps its last setting.
  detail.BeforePrint = [&] { secret.Visible = orders.FieldText("PEDIDO") != "11"; };
  // Starts at 6 mm, exactly where the band's design height ends, and has no height of its own; the
  // linked rows make the band grow.
  TReportItem& sub = detail.Add(TItemKind::SubReport, "subItens", 10, 6, 150, 0);
  sub.MasterLinkField = "PEDIDO";
  sub.DetailLinkField = "PEDIDO";
  sub.Report->DataPipeline = &items;
  sub.Report->DetailBand().Height = 5;
  sub.Report->DetailBand().AddDBText("dbProduto", "PRODUTO", 0, 0, 40);
  // The format is written with a comma for thousands and a point for decimals, but the output is
  // Brazilian: 1234.5 prints as 1.234,50.
  sub.Report->DetailBand().AddDBText("dbPeso", "PESO", 40, 0, 30).DisplayFormat = "#,##0.00";
  report.Generate();
  EXPECT_EQ(DumpTextOnly(report.Pages()),
            "Açougue Central | cliente do sul\n"
            "Picanha | 12,50\n"
            "Fraldinha | 3,00\n"
            "Mercado Sul\n"
            "Alcatra | 1.234,50\n");
}

// A sub-report that ran on to the next page: what follows it starts right
// under its last row there, not its band's height below the page's top.
TEST(BandedReport, TheBandAfterASubReportThatRanOnFollowsItsLastRow) {
  // 70 rows of 5 mm need 350 mm, more than the 297 mm of an A4 sheet, so the list must run on to
  // page 2.
  TMemoryPipeline items{{"PRODUTO"}};
  for (int i = 1; i <= 70; ++i) items.AddRow({"item " + std::to_string(i)});
  TBandedReport report;
  TReportBand& detail = report.DetailBand();
  // As tall as the sub-report's design height. Counting these 100 mm again on page 2 would put the
  // summary far below the last row.
  detail.Height = 100;
  TReportItem& sub = detail.Add(TItemKind::SubReport, "subItens", 0, 0, 150, 100);
  sub.Report->DataPipeline = &items;
  sub.Report->DetailBand().Height = 5;
  sub.Report->DetailBand().AddDBText("dbProduto", "PRODUTO", 0, 0, 40);
  report.SummaryBand().AddLabel("lbFim", "fim", 0, 0);
  report.Generate();
  ASSERT_EQ(report.Pages().Pages.size(), 2u);
  // Returns the top of a text on page 2. ADD_FAILURE records the miss without leaving the lambda,
  // which an ASSERT could not do here since the lambda returns a value; 0.0 only lets the test go
  // on.
  auto topo = [&](const std::string& texto) {
    for (const PageItem& item : report.Pages().Pages[1].Items)
      if (const auto* t = std::get_if<TextItem>(&item); t && t->Text == texto) return t->Y;
    ADD_FAILURE() << texto << " not on page 2";
    return 0.0;
  };
  EXPECT_NEAR(topo("fim"), topo("item 70") + 5, 0.01);
}

// A band that moves to the next page keeps its own texts although the page
// footer and header are laid out in between; a band may ask for a page of its
// own.
TEST(BandedReport, BandsKeepTheirTextsAcrossPageBreaksAndMayStartAPage) {
  TMemoryPipeline rows{{"LINHA"}};
  // The field text contains the " | " that the dump puts between items, which shows that the text
  // comes through whole.
  for (int i = 1; i <= 3; ++i) rows.AddRow({"linha " + std::to_string(i) + " a | b | c"});
  TBandedReport report;
  report.DataPipeline = &rows;
  TReportBand& detail = report.DetailBand();
  // Two bands take 240 mm and a third would need 360, so row 3 moves to page 2.
  detail.Height = 120;
  detail.AddDBText("dbLinha", "LINHA", 0, 0, 60);
  detail.AddLabel("lbA", "primeiro", 70, 0);
  detail.AddLabel("lbB", "segundo", 100, 0);
  report.PageFooterBand().Height = 10;
  report.PageFooterBand().AddLabel("lbRodape", "rodape", 0, 0);
  // Page 2 holds a single 120 mm band and has room left, so only this setting sends the summary to
  // page 3.
  report.SummaryBand().NewPage = true;
  report.SummaryBand().AddLabel("lbResumo", "resumo", 0, 0);
  report.Generate();
  ASSERT_EQ(report.Pages().Pages.size(), 3u);
  EXPECT_EQ(DumpTextOnly(report.Pages()),
            "linha 1 a | b | c | primeiro | segundo\n"
            "linha 2 a | b | c | primeiro | segundo\n"
            "rodape\n\f"
            "linha 3 a | b | c | primeiro | segundo\n"
            "rodape\n\f"
            "resumo\n"
            "rodape\n");
}

// Works without calling Generate: the page count is there right after Attach.
TEST(ReportPreview, NavigatesPagesAndZooms) {
  PrintCapture capture;
  InconsistencyReport f;
  TReportPreview preview;
  int changes = 0;
  preview.OnPageChange = [&] { ++changes; };
  preview.Attach(&f.report);
  EXPECT_EQ(preview.PageCount(), 2);
  EXPECT_EQ(preview.CurrentPage(), 1);
  preview.NextPage();
  // A move that changes nothing raises no OnPageChange either, which is why the count below is 3
  // and not 4.
  preview.NextPage();  // stays on the last page
  EXPECT_EQ(preview.Status(), "Página 2 de 2");
  preview.GotoPage(0);
  EXPECT_EQ(preview.CurrentPage(), 1);
  EXPECT_EQ(changes, 3);               // 1 on attach, to 2, back to 1
  // 854 is the page's 794 pixels plus the same 60 that the whole-page sum below takes off the
  // height, which gives exactly 100.
  preview.SetViewport(854, 1000, 96);  // A4 is 794 pixels wide at 96 dpi
  EXPECT_EQ(preview.ZoomPercentage(), 100);
  preview.SetZoomSetting(TZoomSetting::WholePage);
  // 940 / 1123 is 83.7 percent; the result is cut, not rounded up to 84.
  EXPECT_EQ(preview.ZoomPercentage(), 83);  // (1000 - 60) / 1123
  preview.SetZoomPercentage(150);
  EXPECT_EQ(preview.ZoomPercentage(), 150);
  EXPECT_TRUE(preview.Print());
  ASSERT_EQ(capture.Sink.Jobs.size(), 1u);
  EXPECT_EQ(capture.Sink.Jobs[0].PageCount, 2);
}

// Three texts show the order of precedence: an item's own DisplayFormat wins, and without one the
// field's format applies.
TEST(BandedReport, ReadsRowsOfADataSetWithItsDisplayFormats) {
  TMemTable table;
  table.FieldDefs.Add("NOME", ftString, 40);
  table.FieldDefs.Add("VALOR", ftFloat);
  table.CreateDataSet();
  for (auto [nome, valor] : {std::pair{"Picanha", 1234.5}, std::pair{"Cupim", 7.0}}) {
    table.Append();
    table.FieldByName("NOME")->SetAsString(nome);
    table.FieldByName("VALOR")->SetAsFloat(valor);
    table.Post();
  }
  table.FieldByName("VALOR")->DisplayFormat = ",0.00";
  TDataSetPipeline pipeline(table);
  TBandedReport report;
  report.DataPipeline = &pipeline;
  report.DetailBand().AddDBText("n", "NOME", 0, 0, 40);
  report.DetailBand().AddDBText("v", "VALOR", 50, 0, 30);  // the field's format
  // No thousands mark in this format, so 1234.5 prints as 1234,5 where the field's format gives
  // 1.234,50.
  report.DetailBand().AddDBText("f", "VALOR", 90, 0, 30).DisplayFormat = "0.0";  // the item's own
  report.Generate();
  EXPECT_EQ(DumpTextOnly(report.Pages()), "Picanha | 1.234,50 | 1234,5\nCupim | 7,00 | 7,0\n");
}

// A group footer's and the summary's handlers read the dataset itself, as a
// layout opening the closed group's sub-queries does: they see the last row
// of what they close, not the next group's first; the walk ends past the
// last row.
TEST(BandedReport, FooterHandlersSeeTheRowOfTheGroupTheyClose) {
  TMemTable table;
  table.FieldDefs.Add("LOTE", ftInteger);
  table.FieldDefs.Add("PESO", ftFloat);
  table.CreateDataSet();
  // Groups of two, one and two rows. In lot 5 the same row opens and closes the group.
  for (auto [lote, peso] : {std::pair{1, 263.5}, std::pair{1, 236.5}, std::pair{5, 221.0},
                            std::pair{7, 230.0}, std::pair{7, 212.0}}) {
    table.Append();
    table.FieldByName("LOTE")->SetAsInteger(lote);
    table.FieldByName("PESO")->SetAsFloat(peso);
    table.Post();
  }
  TDataSetPipeline pipeline(table);
  TBandedReport report;
  report.DataPipeline = &pipeline;
  report.DetailBand().AddDBText("peso", "PESO", 0, 0, 30);
  TReportGroup& lote = report.AddGroup("LOTE");
  lote.Header->Height = 5;
  TReportItem& abre = lote.Header->AddLabel("abre", "", 0, 0);
  // The header handler reads the first row of the group that is opening, so here the dataset
  // already stands on the new lot.
  lote.Header->BeforePrint = [&] {
    abre.Caption = "Lote " + table.FieldByName("LOTE")->AsString();
  };
  TReportItem& fecha = lote.Footer->AddLabel("fecha", "", 0, 0);
  // A change of LOTE shows only on the row after the group, yet this handler must read the row
  // before it: for lot 1 that is 236,5, not the 221 of lot 5.
  lote.Footer->BeforePrint = [&] {
    fecha.Caption = "Fim do lote " + table.FieldByName("LOTE")->AsString() + " em " +
                    table.FieldByName("PESO")->AsString();
  };
  TReportItem& resumo = report.SummaryBand().AddLabel("resumo", "", 0, 0);
  // Runs after the last row, when the walk has no current row to offer, and still has to read 212.
  report.SummaryBand().BeforePrint = [&] {
    resumo.Caption = "Último " + table.FieldByName("PESO")->AsString();
  };
  report.Generate();
  EXPECT_EQ(DumpTextOnly(report.Pages()),
            "Lote 1\n263,5\n236,5\nFim do lote 1 em 236,5\nLote 5\n221\nFim do lote 5 em 221\n"
            "Lote 7\n230\n212\nFim do lote 7 em 212\nÚltimo 212\n");
  // The row shown to the footer and summary handlers is only lent: once Generate returns, the
  // dataset is at its end, with RecNo still at the fifth and last row.
  EXPECT_TRUE(table.Eof());
  EXPECT_EQ(table.RecNo(), 5);
}
