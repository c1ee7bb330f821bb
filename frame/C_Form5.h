#pragma once
// The second-generation screen with a leave button: Esc anywhere clicks
// "&Sair"; Enter moves through the fields as Tab does, except in memos,
// where it breaks the line.
#include "frame/C_Global_Form5.h"

namespace vorta {

class TF_Single_Form5 : public TF_Global_Form5 {
 public:
  explicit TF_Single_Form5(TComponent* owner);

  // The leave button and the form's Esc menu (TelaComSair.h).
  TSpeedButton* B_Sair{};
  TPopupMenu* PopupMenu3{};
  TMenuItem* Sair1{};

  virtual void Sair1Click(TObject* Sender);
  void FormCreate(TObject* Sender) override;
  void FormKeyPress(TObject* Sender, TChar& Key) override;
};

}  // namespace vorta
