#pragma once
// The screens with a leave button, of both generations: Esc anywhere clicks
// "&Sair", and Enter moves through the fields as Tab does.
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

// Enter as Tab, for a form's key preview: in a TDBGrid the selected column
// moves one to the right (from the last back to the first) and the key goes
// on to the grid; in a memo, when `memoKeepsEnter`, the key goes on and the
// memo breaks the line; anywhere else the key is swallowed and the focus
// moves to the next control in tab order. Keys other than Enter pass.
void EnterComoTab(TForm& form, TChar& Key, bool memoKeepsEnter);

// What both generations add to their plain screen (TF_Global_Form or
// TF_Global_Form5): B_Sair at the start of the tool bar, PopupMenu3 as the
// form's menu with Sair1 on Esc clicking it, and Enter as Tab.
template <class Base>
class TTelaComSair : public Base {
 public:
  TSpeedButton* B_Sair{};
  TPopupMenu* PopupMenu3{};
  TMenuItem* Sair1{};

  virtual void Sair1Click(TObject* Sender);
  void FormCreate(TObject* Sender) override;
  void FormKeyPress(TObject* Sender, TChar& Key) override;

 protected:
  TTelaComSair(TComponent* owner, int LarguraSair, const char* HintSair, const char* CaptionSair1,
               bool MemoGuardaEnter);

 private:
  bool memoGuardaEnter_;
};

}  // namespace vorta
