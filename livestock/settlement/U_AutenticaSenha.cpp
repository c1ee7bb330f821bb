/*
 * Asks for a mailbox password and reports through Autenticou whether it was confirmed. The
 * password is only checked for being filled in, not tested against a mail server. Both buttons set
 * the flag before closing, so the caller can read it once the dialog returns.
 */
#include "livestock/settlement/U_AutenticaSenha.h"

#include "frame/BotoesToolBar.h"
#include "frame/C_Global_Form.h"
#include "platform/core/Format.h"
#include "platform/ui/Interaction.h"

namespace vorta {

TF_AutenticaSenha::TF_AutenticaSenha(TComponent* owner) : TF_Single_Form5(owner) {
  Caption = "Autenticação da Senha de Email";
  make<TLabel>(this, "Label1", this)->Caption = "Email";
  edtEmail = make<TEdit>(this, "edtEmail", this);
  edtEmail->SetEnabled(false);
  make<TLabel>(this, "Label2", this)->Caption = "Senha";
  edtSenha = make<TEdit>(this, "edtSenha", this);
  edtSenha->PasswordChar = '*';
  cbGravaSenha = make<TCheckBox>(this, "cbGravaSenha", this);
  cbGravaSenha->Caption = "Lembrar Senha";
  // A mailbox password is never kept: the box stays unticked and out of
  // sight, and the password is asked at each sending.
  cbGravaSenha->SetVisible(false);
  B_Confirma = BotaoToolBar(this, ToolBar1, "B_Confirma", "&Confirmar", "Confirmar a Senha");
  B_Confirma->OnClick = [this](TObject* s) { B_ConfirmaClick(s); };
  // The inherited exit button becomes the cancel button; its own handler makes sure Autenticou is
  // cleared.
  B_Sair->Caption = "C&ancelar";
  B_Sair->Hint = "Fechar a tela cancelando o processo";
  B_Sair->OnClick = [this](TObject* s) { B_SairClick(s); };
}

void TF_AutenticaSenha::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  B_Sair->Left = 70;
}

void TF_AutenticaSenha::B_ConfirmaClick(TObject*) {
  // Trim serves the test only: three spaces are refused, while a password with a leading space is
  // accepted and stays in edtSenha as typed.
  if (Trim(edtSenha->Text()).empty()) {
    MessageDlg("Informe a senha e confirme!", mtInformation, {mbOK});
    if (edtSenha->CanFocus()) edtSenha->SetFocus();
    return;
  }
  Autenticou = true;
  Close();
}

void TF_AutenticaSenha::B_SairClick(TObject*) {
  Autenticou = false;
  Close();
}

}  // namespace vorta
