/*
 * Lets screens print a banded report to PDF, drive a preview and answer the print dialogs.
 * TVisualizadorRelatorio owns a TReportPreview and passes its calls on to it, adding only the
 * window size and the page height in pixels. The dialogs run the other way: after
 * InstalaDialogosDeImpressao, a request for a printer reaches DialogosDaTela, which translates it
 * for PerguntaImpressora and translates the answer back.
 */
#include "frame/U_Relatorio_DefaultSaida.h"

#include "platform/report/Banded.h"
#include "platform/report/Preview.h"
#include "platform/report/Printer.h"

namespace vorta {

void ImprimeRelatorioEmPdf(TBandedReport& relatorio, const std::string& caminho) {
  // The device, file name and dialog setting stay on the caller's report; nothing here puts them
  // back after printing.
  relatorio.DeviceType = "PDFFile";
  relatorio.FileName = caminho;
  relatorio.ShowPrintDialog = false;
  relatorio.Print();
}

namespace {
constexpr int kDpi = 96;
constexpr int kLarguraJanela = 1024, kAlturaJanela = 768;
}  // namespace

TVisualizadorRelatorio::TVisualizadorRelatorio() : preview_(std::make_unique<TReportPreview>()) {
  preview_->SetViewport(kLarguraJanela, kAlturaJanela, kDpi);
  // OnPageChange is looked up at each event, so a screen may set or replace it after construction.
  preview_->OnPageChange = [this] {
    if (OnPageChange) OnPageChange();
  };
}

TVisualizadorRelatorio::~TVisualizadorRelatorio() = default;

void TVisualizadorRelatorio::Attach(TBandedReport* relatorio) { preview_->Attach(relatorio); }
void TVisualizadorRelatorio::GenerateAll() { preview_->GenerateAll(); }
int TVisualizadorRelatorio::PageCount() const { return preview_->PageCount(); }
int TVisualizadorRelatorio::CurrentPage() const { return preview_->CurrentPage(); }
void TVisualizadorRelatorio::FirstPage() { preview_->FirstPage(); }
void TVisualizadorRelatorio::PriorPage() { preview_->PriorPage(); }
void TVisualizadorRelatorio::NextPage() { preview_->NextPage(); }
void TVisualizadorRelatorio::LastPage() { preview_->LastPage(); }
void TVisualizadorRelatorio::GotoPage(int page) { preview_->GotoPage(page); }
void TVisualizadorRelatorio::ZoomLarguraDaPagina() {
  preview_->SetZoomSetting(TZoomSetting::PageWidth);
}
void TVisualizadorRelatorio::ZoomPaginaInteira() {
  preview_->SetZoomSetting(TZoomSetting::WholePage);
}
void TVisualizadorRelatorio::ZoomPercentual(int percent) { preview_->SetZoomPercentage(percent); }
int TVisualizadorRelatorio::ZoomPercentage() const { return preview_->ZoomPercentage(); }

int TVisualizadorRelatorio::AlturaDaPagina() const {
  const Page* page = preview_->CurrentPageModel();
  if (!page) return 0;
  // Millimetres become inches, then pixels, then the zoom applies: 297 mm at 50 % is 297 / 25.4 *
  // 96 / 2, about 561 pixels, plus the unzoomed dead space above and below.
  return static_cast<int>(page->Height / 25.4 * kDpi * ZoomPercentage() / 100 +
                          2 * preview_->DeadSpace);
}

int TVisualizadorRelatorio::AlturaDaJanela() const { return kAlturaJanela; }
std::string TVisualizadorRelatorio::Status() const { return preview_->Status(); }
bool TVisualizadorRelatorio::Print() { return preview_->Print(); }

namespace {

class DialogosDaTela : public PrintDialogs {
 public:
  PrinterChoice ChoosePrinter(const PrintSetupRequest& request) override {
    TRespostaImpressora r = PerguntaImpressora(
        {request.Title, request.Copies, request.PageCount, request.OfferPageRange});
    PrinterChoice c;
    c.Confirmed = r.Confirmado;
    c.PrinterName = r.Impressora;
    c.Copies = r.Copias;
    c.FromPage = r.DaPagina;
    c.ToPage = r.AtePagina;
    // The person's answer has no preview flag, so the request's own is handed back.
    c.Preview = request.Preview;
    return c;
  }
};

}  // namespace

void InstalaDialogosDeImpressao() {
  // Static because only its address is handed over; the object must outlive this call.
  static DialogosDaTela dialogos;
  SetPrintDialogs(&dialogos);
}

}  // namespace vorta
