#pragma once
// The first-generation plain screen: a white tool-bar strip across the top,
// into which descendants put their buttons.
#include "frame/FaixaToolBar.h"
#include "platform/ui/Forms.h"

namespace vorta {

class TF_Global_Form : public TForm, public TFaixaToolBar {
 public:
  explicit TF_Global_Form(TComponent* owner);

  virtual void B_SairClick(TObject* Sender);
};

}  // namespace vorta
