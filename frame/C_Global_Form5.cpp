/*
 * Sets the default caption and size and builds the tool-bar strip; the strip must come first,
 * because the separator is created with ToolBar1 as its parent.
 */
#include "frame/C_Global_Form5.h"

#include "frame/FaixaToolBar.h"

namespace vorta {

TF_Global_Form5::TF_Global_Form5(TComponent* owner) : TForm(owner) {
  Caption = "<Inserir um Título>";
  Width = 398;
  Height = 210;
  CriaFaixaToolBar(this, Panel_ToolBar, Panel_TopToolBar, ToolBar1, Bevel_Panel);

  Panel_Separator_1 = make<TPanel>(this, "Panel_Separator_1", ToolBar1);
  Panel_Separator_1->Width = 1;
  Panel_Separator_1->Height = 26;
  Panel_Separator_1->Color = clWhite;
}

void TF_Global_Form5::B_SairClick(TObject*) { Close(); }

}  // namespace vorta
