#pragma once
// "Autenticação da Senha de Email": the password of the buyer's mailbox,
// asked before an order goes to the rancher by e-mail. The caller fills the
// address, shows the dialog modally and reads Autenticou and the typed
// password; the dialog keeps nothing, and "Lembrar Senha" is not offered (a
// mailbox password is not stored).
#include "frame/C_Form5.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_AutenticaSenha : public TF_Single_Form5 {
 public:
  explicit TF_AutenticaSenha(TComponent* owner);

  TEdit* edtEmail{};          // "Email", disabled
  TEdit* edtSenha{};          // "Senha", behind '*'
  TCheckBox* cbGravaSenha{};  // "Lembrar Senha"
  TSpeedButton* B_Confirma{};

  bool Autenticou = false;

  void FormShow(TObject* Sender) override;
  virtual void B_ConfirmaClick(TObject* Sender);
  virtual void B_SairClick(TObject* Sender);
};

}  // namespace vorta
