#pragma once
// The first-generation screen with a leave button: Esc anywhere clicks
// "&Sair", and Enter moves through the fields as Tab does.
#include "frame/C_Global_Form.h"
#include "frame/TelaComSair.h"

namespace vorta {

extern template class TTelaComSair<TF_Global_Form>;

class TF_Single_Form : public TTelaComSair<TF_Global_Form> {
 public:
  explicit TF_Single_Form(TComponent* owner);
};

}  // namespace vorta
