#include "frame/C_Filter5.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/DBGrids.h"

namespace vorta {

TFilter5::TFilter5(TComponent* owner) : TForm(owner) {
  Width = 405;
  Height = 187;
  KeyPreview = true;

  CriaFaixaToolBar(this, 23, 22);  // the tool bar's own button size

  SpeedButton2 = make<TSpeedButton>(this, "SpeedButton2", ToolBar1);
  SpeedButton2->Caption = "&OK";
  SpeedButton2->Flat = true;
  SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
  SpeedButton1 = make<TSpeedButton>(this, "SpeedButton1", ToolBar1);
  SpeedButton1->Caption = "&Cancela";
  SpeedButton1->Flat = true;
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
}

void TFilter5::SpeedButton2Click(TObject*) {
  SetActiveControl(nullptr);  // a pending edit writes its value and runs its exit
  SetModalResult(mrOk);
}

void TFilter5::SpeedButton1Click(TObject*) {
  SetActiveControl(nullptr);
  SetModalResult(mrCancel);
}

void TFilter5::FormKeyPress(TObject* Sender, TChar& Key) {
  TForm::FormKeyPress(Sender, Key);
  if (Key != u'\r') return;
  TWinControl* focused = ActiveControl();
  if (!focused) return;
  if (auto* grid = dynamic_cast<TDBGrid*>(focused)) {
    int next = grid->SelectedIndex() + 1;
    grid->SetSelectedIndex(next < grid->ColumnCount() ? next : 0);
    return;
  }
  Key = 0;
  try {
    SelectNext(focused, true, true);
  } catch (const Exception&) {
    // The clerk stays in the field; Enter is only a shortcut for Tab here.
  }
}

}  // namespace vorta
