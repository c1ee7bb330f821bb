#pragma once
// "Itens do Acerto Forma de Pagamento": one payment form of the order
// settlement detail (U_AcertoDetalhe.h). The due date counts from today on
// the server; the value is the settlement's net value at the percentage
// while none is typed.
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
};

extern TF_AcertoDetalheItem* F_AcertoDetalheItem;

}  // namespace vorta
