#include "frame/TelaComSair.h"

#include "frame/C_Global_Form.h"
#include "frame/C_Global_Form5.h"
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

template <class Base>
TTelaComSair<Base>::TTelaComSair(TComponent* owner, int LarguraSair, const char* HintSair,
                                 const char* CaptionSair1, bool MemoGuardaEnter)
    : Base(owner), memoGuardaEnter_(MemoGuardaEnter) {
  this->KeyPreview = true;

  B_Sair = make<TSpeedButton>(this, "B_Sair", this->ToolBar1);
  B_Sair->Width = LarguraSair;
  B_Sair->Height = 26;
  B_Sair->Flat = true;
  B_Sair->Caption = "&Sair";
  B_Sair->Hint = HintSair;
  B_Sair->ShowHint = true;
  B_Sair->OnClick = [this](TObject* s) { this->B_SairClick(s); };

  PopupMenu3 = make<TPopupMenu>(this, "PopupMenu3");
  Sair1 = MakeMenuItem(this, "Sair1", CaptionSair1, TextToShortCut("Esc"),
                       [this](TObject* s) { Sair1Click(s); });
  PopupMenu3->Add(Sair1);
  this->PopupMenu = PopupMenu3;
}

template <class Base>
void TTelaComSair<Base>::Sair1Click(TObject*) {
  B_Sair->Click();
}

template <class Base>
void TTelaComSair<Base>::FormCreate(TObject* Sender) {
  Base::FormCreate(Sender);
  Application().ProcessMessages();
}

template <class Base>
void TTelaComSair<Base>::FormKeyPress(TObject* Sender, TChar& Key) {
  Base::FormKeyPress(Sender, Key);
  EnterComoTab(*this, Key, memoGuardaEnter_);
}

template class TTelaComSair<TF_Global_Form>;
template class TTelaComSair<TF_Global_Form5>;

}  // namespace vorta
