#pragma once
// Cancels the current note of the invoiced-notes screen: the reason goes to
// the note's fiscal-book remark, the note is cancelled and its order follows
// when nothing of it is left active. All of it in one transaction.
//
//   F_Nota_Fiscal_Cancela = make<TF_Nota_Fiscal_Cancela>(&Application(), "F_Nota_Fiscal_Cancela");
//   Owned<TF_Nota_Fiscal_Cancela> dialogo(F_Nota_Fiscal_Cancela);
//   dialogo->ShowModal();  // closing reopens F_Nota_Faturada's list
//   if (dialogo->Cancelou) ...
#include "frame/C_Filter.h"

namespace vorta {

class TF_Nota_Fiscal_Cancela : public TFilter {
 public:
  explicit TF_Nota_Fiscal_Cancela(TComponent* owner);
  ~TF_Nota_Fiscal_Cancela() override;

  TLabel* Label1{};
  TEdit* Edit1{};          // "Motivo do Cancelamento"
  TCheckBox* CheckBox1{};  // "Gerar uma nova nota para re-impressão"

  // The cancellation was committed.
  bool Cancelou = false;

  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void B_OKClick(TObject* Sender) override;

 private:
  void Cancela();
};

extern TF_Nota_Fiscal_Cancela* F_Nota_Fiscal_Cancela;

}  // namespace vorta
