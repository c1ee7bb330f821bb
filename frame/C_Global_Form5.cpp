#include "frame/C_Global_Form5.h"

namespace vorta {

TF_Global_Form5::TF_Global_Form5(TComponent* owner) : TForm(owner) {
  Caption = "<Inserir um Título>";
  Width = 398;
  Height = 210;

  Panel_ToolBar = make<TPanel>(this, "Panel_ToolBar", this);
  Panel_ToolBar->Align = alTop;
  Panel_ToolBar->Height = 37;
  Panel_ToolBar->Color = clWhite;

  Panel_TopToolBar = make<TPanel>(this, "Panel_TopToolBar", Panel_ToolBar);
  Panel_TopToolBar->Align = alTop;
  Panel_TopToolBar->Height = 5;
  Panel_TopToolBar->Color = clWhite;

  ToolBar1 = make<TToolBar>(this, "ToolBar1", Panel_ToolBar);
  ToolBar1->Align = alTop;
  ToolBar1->Top = 5;
  ToolBar1->Height = 30;
  ToolBar1->ButtonWidth = 70;
  ToolBar1->ButtonHeight = 26;
  ToolBar1->Color = clWhite;

  Panel_Separator_1 = make<TPanel>(this, "Panel_Separator_1", ToolBar1);
  Panel_Separator_1->Width = 1;
  Panel_Separator_1->Height = 26;
  Panel_Separator_1->Color = clWhite;

  Bevel_Panel = make<TBevel>(this, "Bevel_Panel", Panel_ToolBar);
  Bevel_Panel->Align = alBottom;
  Bevel_Panel->Top = 34;
  Bevel_Panel->Height = 3;
}

void TF_Global_Form5::B_SairClick(TObject*) { Close(); }

}  // namespace vorta
