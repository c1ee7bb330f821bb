#pragma once
// Asks the number of the first pre-printed form of a note print run. The
// proposal comes from F_Nota_Faturada's v_numero_aux; what the clerk typed
// goes back as text into its v_aux, on OK and on Cancel alike, and `ok`
// tells which of the two closed the dialog.
#include "frame/C_Filter.h"

namespace vorta {

class TF_Numero_Nota : public TFilter {
 public:
  explicit TF_Numero_Nota(TComponent* owner);
  ~TF_Numero_Nota() override;

  TLabel* Label1{};
  TEdit* Edit1{};  // whole numbers only

  bool ok = false;

  void FormShow(TObject* Sender) override;
  void B_OKClick(TObject* Sender) override;
  void B_CancelaClick(TObject* Sender) override;
  virtual void Edit1KeyPress(TObject* Sender, TChar& Key);

 private:
  void DevolveNumero();
};

extern TF_Numero_Nota* F_Numero_Nota;

}  // namespace vorta
