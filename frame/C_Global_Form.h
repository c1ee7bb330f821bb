#pragma once
// The first-generation plain screen: a white tool-bar strip across the top,
// into which descendants put their buttons.
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

// The white tool-bar strip of the plain screens: Panel_ToolBar along the
// top, holding a thin Panel_TopToolBar, ToolBar1 and Bevel_Panel at its foot.
struct TFaixaToolBar {
  TPanel* Panel_ToolBar{};
  TPanel* Panel_TopToolBar{};
  TToolBar* ToolBar1{};
  TBevel* Bevel_Panel{};

  // Creates the strip on the form, which owns its parts.
  void CriaFaixaToolBar(TForm* form);
};

class TF_Global_Form : public TForm, public TFaixaToolBar {
 public:
  explicit TF_Global_Form(TComponent* owner);

  virtual void B_SairClick(TObject* Sender);
};

}  // namespace vorta
