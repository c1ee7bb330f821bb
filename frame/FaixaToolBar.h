#pragma once
// The white tool-bar strip that the plain screens of both generations put
// across their top. The buttons and pop-up menu items that descendants put
// into it are made by BotoesToolBar.h.
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

// The white tool-bar strip of the plain screens: Panel_ToolBar along the
// top, holding a thin Panel_TopToolBar, ToolBar1 and Bevel_Panel at its foot.
struct TFaixaToolBar {
  TPanel* Panel_ToolBar{};
  TPanel* Panel_TopToolBar{};
  TToolBar* ToolBar1{};
  TBevel* Bevel_Panel{};

  // Creates the strip on the form, which owns its parts; the tool bar's
  // buttons take the given size.
  void CriaFaixaToolBar(TForm* form, int ButtonWidth = 70, int ButtonHeight = 26);
};

}  // namespace vorta
