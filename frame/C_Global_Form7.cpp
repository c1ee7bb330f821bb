/*
 * Builds a form with the tool-bar strip and turns Enter into a move between fields, and offers two
 * helpers that set how a dataset's fields take part in updates.
 */
#include "frame/C_Global_Form7.h"

#include <algorithm>

#include "frame/TelaComSair.h"

namespace vorta {

TCF_Global_Form7::TCF_Global_Form7(TComponent* owner) : TForm(owner) {
  Caption = "<Inserir um Título>";
  Width = 615;
  Height = 335;
  // The form sees each key before the focused control does; without this FormKeyPress would miss
  // an Enter typed in a field.
  KeyPreview = true;

  CriaFaixaToolBar(this);
  Panel_Separator_1 = make<TPanel>(this, "Panel_Separator_1", ToolBar1);
  Panel_Separator_1->Width = 1;
  Panel_Separator_1->Color = clWhite;
}

void TCF_Global_Form7::SetFlagField(TDataSet* DataSet, const std::vector<std::string>& Campos,
                                    TProviderFlags Flags) {
  for (const std::string& campo : Campos) {
    TField* field = DataSet->FieldByName(campo);
    field->ProviderFlags = Flags;
    field->Required = false;
  }
}

void TCF_Global_Form7::SetFlagKey(TDataSet* DataSet, const std::vector<std::string>& Chaves) {
  for (int i = 0; i < DataSet->FieldCount(); ++i) {
    TField* field = DataSet->Fields(i);
    // The comparison is case-sensitive: "codigo" in Chaves does not make CODIGO a key. Fields
    // outside Chaves lose only pfInWhere and keep their other flags.
    if (std::find(Chaves.begin(), Chaves.end(), field->FieldName()) != Chaves.end())
      field->ProviderFlags = pfInUpdate | pfInWhere | pfInKey;
    else
      field->ProviderFlags &= ~static_cast<TProviderFlags>(pfInWhere);
  }
}

void TCF_Global_Form7::FormKeyPress(TObject* Sender, TChar& Key) {
  TForm::FormKeyPress(Sender, Key);
  EnterComoTab(*this, Key, false);
}

}  // namespace vorta
