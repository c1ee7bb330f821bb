#include "frame/C_Global_Form7.h"

#include <algorithm>

#include "platform/ui/DBGrids.h"

namespace vorta {

TCF_Global_Form7::TCF_Global_Form7(TComponent* owner) : TForm(owner) {
  Caption = "<Inserir um Título>";
  Width = 615;
  Height = 335;
  KeyPreview = true;

  Panel_ToolBar = make<TPanel>(this, "Panel_ToolBar", this);
  Panel_ToolBar->Align = alTop;
  Panel_ToolBar->Color = clWhite;
  Panel_TopToolBar = make<TPanel>(this, "Panel_TopToolBar", Panel_ToolBar);
  Panel_TopToolBar->Align = alTop;
  Panel_TopToolBar->Color = clWhite;
  ToolBar1 = make<TToolBar>(this, "ToolBar1", Panel_ToolBar);
  ToolBar1->ButtonWidth = 70;
  ToolBar1->ButtonHeight = 26;
  ToolBar1->Color = clWhite;
  Panel_Separator_1 = make<TPanel>(this, "Panel_Separator_1", ToolBar1);
  Panel_Separator_1->Width = 1;
  Panel_Separator_1->Color = clWhite;
  Bevel_Panel = make<TBevel>(this, "Bevel_Panel", Panel_ToolBar);
  Bevel_Panel->Align = alBottom;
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
    if (std::find(Chaves.begin(), Chaves.end(), field->FieldName()) != Chaves.end())
      field->ProviderFlags = pfInUpdate | pfInWhere | pfInKey;
    else
      field->ProviderFlags &= ~static_cast<TProviderFlags>(pfInWhere);
  }
}

void TCF_Global_Form7::FormKeyPress(TObject* Sender, TChar& Key) {
  TForm::FormKeyPress(Sender, Key);
  if (Key != u'\r') return;
  TWinControl* focused = ActiveControl();
  if (auto* grid = dynamic_cast<TDBGrid*>(focused)) {
    int next = grid->SelectedIndex() + 1;
    grid->SetSelectedIndex(next < grid->ColumnCount() ? next : 0);
    return;
  }
  Key = 0;
  SelectNext(focused, true, true);
}

}  // namespace vorta
