#include "frame/DialogosDeImpressao.h"

#include "frame/U_ImpressoraTexto.h"
#include "platform/core/Classes.h"
#include "platform/report/Printer.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

namespace {

class DialogosDaTela : public PrintDialogs {
 public:
  PrinterChoice ChoosePrinter(const PrintSetupRequest& request) override {
    // The character printer's set-up is a window of its own: it also
    // switches the job's preview.
    if (request.OfferPreview) {
      Owned<TF_Configura_Impressora> configura = Create<TF_Configura_Impressora>(request);
      configura->ShowModal();
      return configura->Escolha;
    }
    Owned<TPrintDialog> dialog = Create<TPrintDialog>();
    dialog->Title = request.Title;
    dialog->Copies = request.Copies;
    dialog->MinPage = request.PageCount > 0 ? 1 : 0;
    dialog->MaxPage = request.OfferPageRange ? request.PageCount : 0;
    PrinterChoice c;
    c.Preview = request.Preview;
    c.Confirmed = dialog->Execute();
    if (!c.Confirmed) return c;
    c.PrinterName = dialog->PrinterName;
    c.Copies = dialog->Copies;
    if (dialog->PrintRange == prPageNums) {
      c.FromPage = dialog->FromPage;
      c.ToPage = dialog->ToPage;
    }
    return c;
  }

  bool ShowPreview(const PreviewRequest& request) override {
    if (request.Text.empty()) return PrintDialogs::ShowPreview(request);
    Owned<TF_Visualiza_Impressao> previa = Create<TF_Visualiza_Impressao>(request);
    previa->ShowModal();
    return previa->Imprimiu;
  }
};

}  // namespace

void InstalaDialogosDeImpressao() {
  static DialogosDaTela dialogos;
  SetPrintDialogs(&dialogos);
}

}  // namespace vorta
