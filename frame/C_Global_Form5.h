#pragma once
// The second-generation plain screen: the same white tool-bar strip, with a
// one-pixel separator at the start of the tool bar.
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_Global_Form5 : public TForm {
 public:
  explicit TF_Global_Form5(TComponent* owner);

  // The white tool-bar strip (FaixaToolBar.h).
  TPanel* Panel_ToolBar{};
  TPanel* Panel_TopToolBar{};
  TToolBar* ToolBar1{};
  TBevel* Bevel_Panel{};

  TPanel* Panel_Separator_1{};

  virtual void B_SairClick(TObject* Sender);
};

}  // namespace vorta
