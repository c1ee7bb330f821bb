#include "frame/C_Filter.h"

#include "platform/ui/DBGrids.h"

namespace vorta {

TFilter::TFilter(TComponent* owner) : TForm(owner) {
  Width = 356;
  Height = 148;
  KeyPreview = true;

  Panel_ToolBar = make<TPanel>(this, "Panel_ToolBar", this);
  Panel_ToolBar->Align = alTop;
  Panel_ToolBar->Color = clWhite;
  Panel_TopToolBar = make<TPanel>(this, "Panel_TopToolBar", Panel_ToolBar);
  Panel_TopToolBar->Align = alTop;
  Panel_TopToolBar->Color = clWhite;
  ToolBar1 = make<TToolBar>(this, "ToolBar1", Panel_ToolBar);
  ToolBar1->ButtonWidth = 67;
  ToolBar1->ButtonHeight = 25;
  ToolBar1->Color = clWhite;
  Bevel_Panel = make<TBevel>(this, "Bevel_Panel", Panel_ToolBar);
  Bevel_Panel->Align = alBottom;

  B_OK = make<TSpeedButton>(this, "B_OK", ToolBar1);
  B_OK->Caption = "&OK";
  B_OK->Flat = true;
  B_OK->OnClick = [this](TObject* s) { B_OKClick(s); };
  B_Cancela = make<TSpeedButton>(this, "B_Cancela", ToolBar1);
  B_Cancela->Caption = "&Cancela";
  B_Cancela->Flat = true;
  B_Cancela->OnClick = [this](TObject* s) { B_CancelaClick(s); };
}

void TFilter::B_OKClick(TObject*) { Close(); }

void TFilter::B_CancelaClick(TObject*) { Close(); }

void TFilter::FormKeyPress(TObject* Sender, TChar& Key) {
  TForm::FormKeyPress(Sender, Key);
  if (Key != u'\r') return;
  TWinControl* focused = ActiveControl();
  if (auto* grid = dynamic_cast<TDBGrid*>(focused)) {
    int next = grid->SelectedIndex() + 1;
    grid->SetSelectedIndex(next < grid->ColumnCount() ? next : 0);
    return;
  }
  if (focused && focused->InheritsFrom("TCustomMemo")) return;
  Key = 0;
  SelectNext(focused, true, true);
}

}  // namespace vorta
