#pragma once
// "Cancelamento de Nota Fiscal de Saída Avulsa": cancels the current note of
// the stand-alone note list inside the system. A note already received as a
// transfer in the destination plant's database (reached through that
// company's database link) cannot be cancelled; otherwise the database
// package cancels it, the reason and the cancelled status are recorded, the
// fixed assets its items moved go back where they were, and its instructed
// receivable titles are cancelled - all of it in one transaction, nothing
// left when any step fails.
#include <string>

#include "frame/C_Filter.h"

namespace vorta {

class TQuery;

class TF_Nota_Avulsa_Cancela : public TFilter {
 public:
  explicit TF_Nota_Avulsa_Cancela(TComponent* owner);
  ~TF_Nota_Avulsa_Cancela() override;

  TLabel* Label1{};
  TEdit* Edit1{};  // "Motivo do Cancelamento", 40 characters
  TQuery* Q_Transferencia{};
  TQuery* Q_Destino{};
  // Q_Destino's text as built, so that the link is written into it afresh
  // at each confirmation.
  std::string sql_Destino;

  void FormShow(TObject* Sender) override;
  void B_OKClick(TObject* Sender) override;

 private:
  void Cancela();
};

extern TF_Nota_Avulsa_Cancela* F_Nota_Avulsa_Cancela;

}  // namespace vorta
