#include "frame/C_Global_Form.h"

namespace vorta {

TF_Global_Form::TF_Global_Form(TComponent* owner) : TForm(owner) {
  Caption = "<Inserir um Título>";
  Width = 400;
  Height = 212;
  CriaFaixaToolBar(this);
}

void TF_Global_Form::B_SairClick(TObject*) { Close(); }

}  // namespace vorta
