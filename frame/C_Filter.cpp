/*
 * Gives small dialogs their OK and Cancel buttons, Enter as a step to the next control, and a way
 * to finish the focused edit before a button acts.
 */
#include "frame/C_Filter.h"

#include "frame/TelaComSair.h"
#include "platform/core/Exceptions.h"

namespace vorta {

TFilter::TFilter(TComponent* owner) : TForm(owner) {
  Width = 356;
  Height = 148;
  KeyPreview = true;

  CriaFaixaToolBar(this, 67, 25);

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

void TFilter::ExecutaOnExit() {
  TWinControl* edit = ActiveControl();
  if (!edit) return;
  // Abort raises, so the calling handler stops here too and does not use a value the edit's exit
  // refused.
  if (!SetActiveControl(nullptr) && ActiveControl() == edit) Abort();
  if (ActiveControl() != edit && edit->CanFocus()) edit->SetFocus();
}

void TFilter::FormKeyPress(TObject* Sender, TChar& Key) {
  TForm::FormKeyPress(Sender, Key);
  EnterComoTab(*this, Key, true);
}

}  // namespace vorta
