#include "frame/DialogosDeImpressao.h"

#include "platform/core/Classes.h"
#include "platform/report/Printer.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

namespace {

class DialogosDaTela : public PrintDialogs {
 public:
  PrinterChoice ChoosePrinter(const PrintSetupRequest& request) override {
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
};

}  // namespace

void InstalaDialogosDeImpressao() {
  static DialogosDaTela dialogos;
  SetPrintDialogs(&dialogos);
}

}  // namespace vorta
