#include "frame/FaixaToolBar.h"

namespace vorta {

void CriaFaixaToolBar(TForm* form, TPanel*& Panel_ToolBar, TPanel*& Panel_TopToolBar,
                      TToolBar*& ToolBar1, TBevel*& Bevel_Panel, int ButtonWidth,
                      int ButtonHeight) {
  Panel_ToolBar = make<TPanel>(form, "Panel_ToolBar", form);
  Panel_ToolBar->Align = alTop;
  Panel_ToolBar->Height = 37;
  Panel_ToolBar->Color = clWhite;

  Panel_TopToolBar = make<TPanel>(form, "Panel_TopToolBar", Panel_ToolBar);
  Panel_TopToolBar->Align = alTop;
  Panel_TopToolBar->Height = 5;
  Panel_TopToolBar->Color = clWhite;

  ToolBar1 = make<TToolBar>(form, "ToolBar1", Panel_ToolBar);
  ToolBar1->Align = alTop;
  ToolBar1->Top = 5;
  ToolBar1->Height = 30;
  ToolBar1->ButtonWidth = ButtonWidth;
  ToolBar1->ButtonHeight = ButtonHeight;
  ToolBar1->Color = clWhite;

  Bevel_Panel = make<TBevel>(form, "Bevel_Panel", Panel_ToolBar);
  Bevel_Panel->Align = alBottom;
  Bevel_Panel->Top = 34;
  Bevel_Panel->Height = 3;
}

void TFaixaToolBar::CriaFaixaToolBar(TForm* form, int ButtonWidth, int ButtonHeight) {
  vorta::CriaFaixaToolBar(form, Panel_ToolBar, Panel_TopToolBar, ToolBar1, Bevel_Panel, ButtonWidth,
                          ButtonHeight);
}

}  // namespace vorta
