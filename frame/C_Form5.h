#pragma once
// The second-generation screen with a leave button: Esc anywhere clicks
// "&Sair"; Enter moves through the fields as Tab does, except in memos,
// where it breaks the line.
#include "frame/C_Global_Form5.h"
#include "frame/TelaComSair.h"

namespace vorta {

extern template class TTelaComSair<TF_Global_Form5>;

class TF_Single_Form5 : public TTelaComSair<TF_Global_Form5> {
 public:
  explicit TF_Single_Form5(TComponent* owner);
};

}  // namespace vorta
