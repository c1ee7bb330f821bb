#pragma once
// "Titulo Adiantamento" of the current mapping form: the supplier's open
// advance and contract titles, of which the clerk picks those the imported
// note settles; each becomes an advance row of the form's proposed
// payables. Created, shown modally and released by the form's load.
#include "incoming/U_Nota_Entrada_Detalhe_Titulo_Adiantamento.h"
#include "platform/db/MemTable.h"

namespace vorta {

class TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3
    : public TF_Nota_Entrada_Detalhe_Titulo_Adiantamento {
 public:
  explicit TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3(TComponent* owner);
  ~TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3() override;

  TSpeedButton* btnAdicionaVencimento{};  // "Adiciona no Vencimento"
  double rVALOR_TOTAL = 0;                // the note's total, set by the caller
  TMemTable* Titulos{};                   // the mapping form's RxMTitulos

  // Lists the titles of the supplier family for the company, leaving out
  // those the payables already hold.
  void AbreTitulosV3(const Variant& cgc_fornecedor, const Variant& codigo_empresa);
  virtual void btnAdicionaVencimentoClick(TObject* Sender);
  void SpeedButton1Click(TObject* Sender) override { btnAdicionaVencimentoClick(Sender); }

 private:
  bool NosTitulos(double Sequencial);
};

extern TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3*
    F_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3;

}  // namespace vorta
