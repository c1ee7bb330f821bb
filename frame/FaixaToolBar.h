#pragma once
// The white tool-bar strip that the plain screens of both generations put
// across their top. The buttons and pop-up menu items that descendants put
// into it are made by BotoesToolBar.h.
//
// The plain screens' bases keep the strip's parts as members of their own
// and only their sources include this header: every screen names ToolBar1,
// but a change to how the strip is built must not recompile every screen.
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

// Creates the strip on the form, which owns its parts: Panel_ToolBar along
// the top, holding a thin Panel_TopToolBar, ToolBar1 and Bevel_Panel at its
// foot, each put into the form's pointer of that name. The tool bar's
// buttons take the given size.
void CriaFaixaToolBar(TForm* form, TPanel*& Panel_ToolBar, TPanel*& Panel_TopToolBar,
                      TToolBar*& ToolBar1, TBevel*& Bevel_Panel, int ButtonWidth = 70,
                      int ButtonHeight = 26);

// The strip as a part of a dialog or a later form base that inherits it.
struct TFaixaToolBar {
  TPanel* Panel_ToolBar{};
  TPanel* Panel_TopToolBar{};
  TToolBar* ToolBar1{};
  TBevel* Bevel_Panel{};

  void CriaFaixaToolBar(TForm* form, int ButtonWidth = 70, int ButtonHeight = 26);
};

}  // namespace vorta
