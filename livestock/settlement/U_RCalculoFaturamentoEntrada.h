#pragma once
// "Imprime Documentos Financeiros" of the settlement calculation: the
// promissory note, in two copies, of each real payment form (situation R) of
// the settlement open in the settlement detail, issued by the employee
// chosen here to the cattle seller. The calculation screen opens it
// modally and frees it.
#include "livestock/settlement/U_RFaturamentoEntrada.h"

namespace vorta {

class TF_RCalculoFaturamentoEntrada : public TCF_RFaturamentoEntrada {
 public:
  explicit TF_RCalculoFaturamentoEntrada(TComponent* owner);
  ~TF_RCalculoFaturamentoEntrada() override;

  void FormShow(TObject* Sender) override;
  void B_ImprimeClick(TObject* Sender) override;
  void B_VisualizaClick(TObject* Sender) override;

 private:
  void Imprime(TObject* Sender);
};

extern TF_RCalculoFaturamentoEntrada* F_RCalculoFaturamentoEntrada;

}  // namespace vorta
