#pragma once
// "Detalhes da Forma de Pagamento" of the settlement calculation: one real
// payment form (situation R) on the calculation screen's
// Q_AcertoFormaPagamento (U_CalculoFaturamentoEntrada.h), whose before-post
// takes the species chosen here and checks the account. The due date counts
// from today on the server; the commitment is typed or searched.
#include "livestock/settlement/U_DetalheAcertoFormaPagamento.h"

namespace vorta {

class TF_CalculoDetalheAcertoFormaPagamento : public TCF_DetalheAcertoFormaPagamento {
 public:
  explicit TF_CalculoDetalheAcertoFormaPagamento(TComponent* owner);
  ~TF_CalculoDetalheAcertoFormaPagamento() override;

  void DBEdit3Exit(TObject* Sender) override;

 protected:
  TDateTime BaseVencimento() override;
  bool CompraTransferencia() override;
  TQuery* Parametros() override;
  Variant Empresa() override;
  bool PropoeEmpenho() override { return false; }
};

extern TF_CalculoDetalheAcertoFormaPagamento* F_CalculoDetalheAcertoFormaPagamento;

}  // namespace vorta
