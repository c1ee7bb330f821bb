/*
 * Sets the default caption and size, builds the tool-bar strip that descendants need before adding
 * buttons, and closes the form in the leave handler.
 */
#include "frame/C_Global_Form.h"

#include "frame/FaixaToolBar.h"

namespace vorta {

TF_Global_Form::TF_Global_Form(TComponent* owner) : TForm(owner) {
  Caption = "<Inserir um Título>";
  Width = 400;
  Height = 212;
  CriaFaixaToolBar(this, Panel_ToolBar, Panel_TopToolBar, ToolBar1, Bevel_Panel);
}

void TF_Global_Form::B_SairClick(TObject*) { Close(); }

}  // namespace vorta
