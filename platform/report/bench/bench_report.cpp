// Rendering costs of the two print paths that the layouts use most: a
// thousand pages of fixed-position text and a hundred pages of a banded report.
#include <benchmark/benchmark.h>

#include "platform/report/Banded.h"
#include "platform/report/Pdf.h"
#include "platform/report/RDprint.h"

using namespace vorta;

namespace {

// Throws every job away and keeps only the sum of its sizes, so the timing holds the rendering but
// no spooling. The sum also gives the benchmark a result that depends on the submitted bytes.
class NullSink : public PrinterSink {
 public:
  size_t Bytes = 0;
  void Submit(PrintJob job) override { Bytes += job.Pdf.size() + job.Raw.size() + job.Text.size(); }
};

// 1,000 note-like pages: a header, 40 item lines of mixed pitches, a footer.
void FixedPositionThousandPages(benchmark::State& state) {
  NullSink sink;
  SetPrinterSink(&sink);
  for (auto _ : state) {
    // A new report for each iteration, so the time runs from opening to closing and no pages carry
    // over from the round before.
    TRDprint rd;
    rd.TamanhoQteLinhas = 66;
    rd.TamanhoQteColunas = 160;
    rd.FonteTamanhoPadrao = S20cpp;
    rd.Abrir();
    for (int page = 0; page < 1000; ++page) {
      // Skipped for page 0: 999 breaks separate the 1,000 pages.
      if (page) rd.Novapagina();
      rd.ImpF(1, 10, "NOTA FISCAL 000123", {negrito, expandido});
      rd.Imp(3, 100, "EMISSÃO 17/12/2026");
      for (int line = 10; line < 50; ++line) {
        rd.Imp(line, 2, "000123");
        rd.ImpF(line, 12, "PICANHA BOVINA RESFRIADA EMBALADA A VACUO", {comp17});
        rd.ImpD(line, 120, "1.234,56");
        rd.Imp(line, 130, "KG");
      }
      rd.ImpF(60, 2, "Observações da nota com um texto longo de rodapé", {comp12});
    }
    rd.Fechar();
  }
  // The sink is a local object and the registration is global, so it is taken back before the
  // function returns and the pointer dangles.
  SetPrinterSink(nullptr);
  benchmark::DoNotOptimize(sink.Bytes);
}
BENCHMARK(FixedPositionThousandPages)->Unit(benchmark::kMillisecond);

// About 100 pages: 4,000 rows in groups of 50 with a growing memo every tenth row.
void BandedHundredPages(benchmark::State& state) {
  // Filled once outside the timed loop; the iterations walk the same rows again, and only layout
  // and PDF output are measured.
  TMemoryPipeline rows{{"GRUPO", "CODIGO", "NOME", "VALOR", "OBS"}};
  // Integer division makes the groups: rows 0 to 49 get GRUPO 0 and rows 3950 to 3999 get 79, so
  // 80 group footers print. Rows with i % 10 equal to 0, 400 of them, carry the long text.
  for (int i = 0; i < 4000; ++i)
    rows.AddRow({i / 50, i, "Cliente " + std::to_string(i), i * 1.5,
                 i % 10 ? std::string("curta")
                        : std::string("observação longa que quebra em mais de uma linha dentro "
                                      "da coluna estreita do relatório")});
  for (auto _ : state) {
    TBandedReport report;
    report.DataPipeline = &rows;
    report.PageHeaderBand().AddLabel("t", "Relação de clientes", 0, 0);
    TReportBand& d = report.DetailBand();
    d.Height = 5;
    d.AddDBText("c", "CODIGO", 0, 0, 20);
    d.AddDBText("n", "NOME", 25, 0, 60);
    d.AddDBText("v", "VALOR", 90, 0, 30).DisplayFormat = "#,##0.00";
    TReportItem& m = d.Add(TItemKind::DBMemo, "o", 125, 0, 60, 5);
    m.DataField = "OBS";
    m.Stretch = true;
    TReportGroup& g = report.AddGroup("GRUPO");
    g.Footer->Height = 6;
    g.Footer->AddLabel("f", "Fim do grupo", 0, 0);
    report.PageFooterBand().AddSystemVar("p", TSystemVar::PageNo, 180, 0);
    report.PageFooterBand().AddSystemVar("q", TSystemVar::PageCount, 190, 0);
    const Document& doc = report.Generate();
    std::string pdf = RenderPdf(doc);
    // Shown beside the time, because a layout change that alters the page count also changes what
    // the time means.
    state.counters["pages"] = static_cast<double>(doc.Pages.size());
    benchmark::DoNotOptimize(pdf.size());
  }
}
BENCHMARK(BandedHundredPages)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
