#pragma once
// What screens do with banded reports: print one into a PDF file, drive a
// preview, answer the print dialogs. Screens hold only a pointer to a report,
// so their headers stay free of the report layer.
#include <functional>
#include <memory>
#include <string>

namespace vorta {

class TBandedReport;
class TReportPreview;

// Prints the report into a PDF file, without a print dialog.
void ImprimeRelatorioEmPdf(TBandedReport& relatorio, const std::string& caminho);

// The state of a preview window: pages, page shown, zoom, status text.
class TVisualizadorRelatorio {
 public:
  TVisualizadorRelatorio();
  ~TVisualizadorRelatorio();

  // Generates the report's pages and shows the first.
  void Attach(TBandedReport* relatorio);
  void GenerateAll();
  int PageCount() const;
  int CurrentPage() const;
  void FirstPage();
  void PriorPage();
  void NextPage();
  void LastPage();
  void GotoPage(int page);  // clamped to the pages there are

  void ZoomLarguraDaPagina();
  void ZoomPaginaInteira();
  void ZoomPercentual(int percent);
  int ZoomPercentage() const;
  // The shown page's height in screen pixels at the current zoom, and the
  // height of the window showing it.
  int AlturaDaPagina() const;
  int AlturaDaJanela() const;

  std::string Status() const;
  std::function<void()> OnPageChange;
  // The report's print dialog, then the printer.
  bool Print();

 private:
  std::unique_ptr<TReportPreview> preview_;
};

// A print dialog's question and answer, as the screen sees them.
struct TPedidoImpressora {
  std::string Titulo;
  int Copias = 1;
  int Paginas = 0;
  bool OfereceIntervalo = true;
};
struct TRespostaImpressora {
  bool Confirmado = false;
  std::string Impressora;
  int Copias = 1;
  int DaPagina = 0, AtePagina = 0;  // 0, 0: every page
};

// Asks the person through the screen's print dialog (defined with the
// preview form).
TRespostaImpressora PerguntaImpressora(const TPedidoImpressora& pedido);
// Sends the reports' print dialogs to PerguntaImpressora from now on.
void InstalaDialogosDeImpressao();

}  // namespace vorta
