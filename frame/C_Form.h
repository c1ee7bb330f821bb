#pragma once
// The first-generation screen with a leave button: Esc anywhere clicks
// "&Sair", and Enter moves through the fields as Tab does.
#include "frame/C_Global_Form.h"

namespace vorta {

class TF_Single_Form : public TF_Global_Form {
 public:
  explicit TF_Single_Form(TComponent* owner);

  // The leave button and the form's Esc menu (TelaComSair.h).
  TSpeedButton* B_Sair{};
  TPopupMenu* PopupMenu3{};
  TMenuItem* Sair1{};

  virtual void Sair1Click(TObject* Sender);
  void FormCreate(TObject* Sender) override;
  void FormKeyPress(TObject* Sender, TChar& Key) override;
};

}  // namespace vorta
