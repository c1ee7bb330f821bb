#pragma once
// "Formulário de Confirmação": before notes are printed on pre-numbered
// forms the clerk types the number printed on the next form; the printing
// goes on (OK) only when it equals the number of the first note to print.
#include "frame/C_Filter5.h"

namespace vorta {

class TF_eDocValidaNumeroNota : public TFilter5 {
 public:
  explicit TF_eDocValidaNumeroNota(TComponent* owner);

  TGroupBox* GroupBox1{};
  TLabel* Label1{};
  TEdit* Edit1{};

  // The number the typed one must equal; set by the console.
  double v_numero_nota = 0;

  void SpeedButton2Click(TObject* Sender) override;
};

}  // namespace vorta
