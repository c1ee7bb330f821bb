#pragma once
// "Itens do Acerto Forma de Pagamento": one payment form of the order
// settlement detail (U_AcertoDetalhe.h). The due date counts from today on
// the server, dated and locked only by a form that is found; code 99 clears
// the date's read-only mark but leaves it as enabled as it was. The value
// is the settlement's net value at the percentage while none is typed.
#include "livestock/settlement/U_DetalheAcertoFormaPagamento.h"

namespace vorta {

class TF_AcertoDetalheItem : public TCF_DetalheAcertoFormaPagamento {
 public:
  explicit TF_AcertoDetalheItem(TComponent* owner);
  ~TF_AcertoDetalheItem() override;

  void DBEdit3Exit(TObject* Sender) override;

 protected:
  TDateTime BaseVencimento() override;
  bool CompraTransferencia() override;
  TQuery* Parametros() override;
  Variant Empresa() override;
  bool HabilitaVencimento99() override { return false; }
  bool TravaVencimentoSoComForma() override { return true; }
};

extern TF_AcertoDetalheItem* F_AcertoDetalheItem;

}  // namespace vorta
