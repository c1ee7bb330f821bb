#pragma once
// "Imprime Documentos Financeiros" of a real settlement: the promissory
// note, in two copies on a page, of each of its real payment forms, to the
// cattle seller (his own CPF/CNPJ), issued by the employee chosen here (the
// configured default issuer to start with). The real settlement list
// opens it for its current settlement.
#include "livestock/settlement/U_RFaturamentoEntrada.h"

namespace vorta {

class TF_RFaturamentoEntradaSituacao : public TCF_RFaturamentoEntrada {
 public:
  explicit TF_RFaturamentoEntradaSituacao(TComponent* owner);
  ~TF_RFaturamentoEntradaSituacao() override;

  void FormShow(TObject* Sender) override;
  void B_ImprimeClick(TObject* Sender) override;
  void B_VisualizaClick(TObject* Sender) override;

 private:
  void Imprime(TObject* Sender);
};

extern TF_RFaturamentoEntradaSituacao* F_RFaturamentoEntradaSituacao;

}  // namespace vorta
