#include "frame/C_Form.h"

#include "platform/ui/DBGrids.h"

namespace vorta {

void EnterComoTab(TForm& form, TChar& Key, bool memoKeepsEnter) {
  if (Key != 13) return;
  TWinControl* focused = form.ActiveControl();
  if (auto* grid = dynamic_cast<TDBGrid*>(focused)) {
    if (grid->ColumnCount() > 0)
      grid->SetSelectedIndex((grid->SelectedIndex() + 1) % grid->ColumnCount());
    return;
  }
  if (memoKeepsEnter && focused && focused->InheritsFrom("TCustomMemo")) return;
  Key = 0;
  form.SelectNext(focused, true, true);
}

TF_Single_Form::TF_Single_Form(TComponent* owner) : TF_Global_Form(owner) {
  KeyPreview = true;

  B_Sair = make<TSpeedButton>(this, "B_Sair", ToolBar1);
  B_Sair->Width = 80;
  B_Sair->Height = 26;
  B_Sair->Flat = true;
  B_Sair->Caption = "&Sair";
  B_Sair->Hint = "Cerra la pantalla";
  B_Sair->ShowHint = true;
  B_Sair->OnClick = [this](TObject* s) { B_SairClick(s); };

  PopupMenu3 = make<TPopupMenu>(this, "PopupMenu3");
  Sair1 = make<TMenuItem>(this, "Sair1");
  Sair1->Caption = "&Salir";
  Sair1->ShortCut = TextToShortCut("Esc");
  Sair1->OnClick = [this](TObject* s) { Sair1Click(s); };
  PopupMenu3->Add(Sair1);
  PopupMenu = PopupMenu3;
}

void TF_Single_Form::Sair1Click(TObject*) { B_Sair->Click(); }

void TF_Single_Form::FormCreate(TObject* Sender) {
  TF_Global_Form::FormCreate(Sender);
  Application().ProcessMessages();
}

void TF_Single_Form::FormKeyPress(TObject* Sender, TChar& Key) {
  TF_Global_Form::FormKeyPress(Sender, Key);
  EnterComoTab(*this, Key, false);
}

}  // namespace vorta
