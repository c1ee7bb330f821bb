#pragma once
// The first-generation plain screen: a white tool-bar strip across the top,
// into which descendants put their buttons.
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_Global_Form : public TForm {
 public:
  explicit TF_Global_Form(TComponent* owner);

  // The white tool-bar strip (FaixaToolBar.h).
  TPanel* Panel_ToolBar{};
  TPanel* Panel_TopToolBar{};
  TToolBar* ToolBar1{};
  TBevel* Bevel_Panel{};

  virtual void B_SairClick(TObject* Sender);
};

}  // namespace vorta
