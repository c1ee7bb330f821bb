#pragma once
// "Detalhes Forma Pagamento" of a real settlement: one payment form
// (situation R) on the real settlement detail's Q_FormaPagamento
// (U_ItemFaturamentoDetalheSituacao.h). The due date counts from today on
// the server; the percentage fills the value while none is typed and the
// forms may not pass 100 %; a typed value gives the percentage.
#include "livestock/settlement/U_DetalheAcertoFormaPagamento.h"

namespace vorta {

class TF_DetalheAcertoFormaPagamentoSituacao : public TCF_DetalheAcertoFormaPagamento {
 public:
  explicit TF_DetalheAcertoFormaPagamentoSituacao(TComponent* owner);
  ~TF_DetalheAcertoFormaPagamentoSituacao() override;

  void DBEdit3Exit(TObject* Sender) override;
  virtual void DBEdit4Exit(TObject* Sender);

 protected:
  TDateTime BaseVencimento() override;
  bool CompraTransferencia() override { return false; }
  TQuery* Parametros() override;
  Variant Empresa() override;
  bool PropoeEmpenho() override { return false; }
  bool TravaVencimentoSoComForma() override { return true; }

 private:
  double valor_anterior = 0;
};

extern TF_DetalheAcertoFormaPagamentoSituacao* F_DetalheAcertoFormaPagamentoSituacao;

}  // namespace vorta
