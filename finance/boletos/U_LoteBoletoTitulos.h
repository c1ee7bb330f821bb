#pragma once
// The receivables list's boleto batch ("&Boleto"): the boletos of the
// titles ticked in "Gerar", generated, shown or printed one after another.
// The print dialog is shown for the first title only; the titles after it
// follow the clerk's choice (view or print, base date, justification, value).
// A title that cannot have one (not a boleto species, settled, no account,
// an account not homologated, an error of its own) gets the reason as an
// inconsistency of the list and the batch goes on.
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_Titulo_Receber_Novo;

class TLoteBoletoTitulos {
 public:
  explicit TLoteBoletoTitulos(TF_Titulo_Receber_Novo& Lista);

  TSpeedButton* b_Boleto{};
  // A homologation problem occurred in the last batch.
  bool vErroHomologacao = false;

  void b_BoletoClick(TObject* Sender);

 private:
  TF_Titulo_Receber_Novo& l_;
};

}  // namespace vorta
