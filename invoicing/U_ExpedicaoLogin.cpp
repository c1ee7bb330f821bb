/*
 * Proves a user name and password on Database_Login and leaves the answer in Conectou, which
 * callers read once ShowModal returns. FormShow resets the answer and both fields. OK, or leaving
 * a filled password, runs B_OKClick, which closes the form on success and empties the password on
 * refusal. FormClose hands the connection to EsqueceSenha, whichever button ended the dialog.
 */
#include "invoicing/U_ExpedicaoLogin.h"

#include "frame/RotinasSessao.h"
#include "platform/core/Exceptions.h"

namespace vorta {

TF_ExpedicaoLogin* F_ExpedicaoLogin = nullptr;

TF_ExpedicaoLogin::TF_ExpedicaoLogin(TComponent* owner) : TDialogoUsuarioSenha(owner) {
  Caption = "Login";
  Label1 = make<TLabel>(this, "Label1", this);
  Label1->Caption = "Digite o nome do usuário e a senha";
  Label2 = make<TLabel>(this, "Label2", this);
  Label2->Caption = "&Usuário";
  CriaUsuario();
  Label3 = make<TLabel>(this, "Label3", this);
  Label3->Caption = "&Senha";
  CriaSenha();
  Senha->OnExit = [this](TObject* s) { SenhaExit(s); };

  Database_Login = make<TDatabase>(this, "Database_Login");
  Database_Login->LoginPrompt = false;
}

TF_ExpedicaoLogin::~TF_ExpedicaoLogin() {
  if (F_ExpedicaoLogin == this) F_ExpedicaoLogin = nullptr;
}

void TF_ExpedicaoLogin::FormShow(TObject* Sender) {
  TDialogoUsuarioSenha::FormShow(Sender);
  Conectou = false;
  Usuario->SetText(UsuarioAtual());
  Senha->SetText("");
  if (Senha->CanFocus()) Senha->SetFocus();
}

void TF_ExpedicaoLogin::FormClose(TObject* Sender, TCloseAction& Action) {
  TDialogoUsuarioSenha::FormClose(Sender, Action);
  Desconecta();
}

void TF_ExpedicaoLogin::Desconecta() { EsqueceSenha(*Database_Login); }

void TF_ExpedicaoLogin::B_OKClick(TObject*) {
  Conectou = ProvaUsuario(*Database_Login);
  if (Conectou) {
    Close();
    return;
  }
  // The refused password goes: the next try is typed afresh, and the clerk
  // can go back to the user name without confirming it again.
  Senha->SetText("");
  MessageDlg("Senha e usuário não combinam !", mtError, {mbOK});
  if (Senha->CanFocus()) Senha->SetFocus();
}

void TF_ExpedicaoLogin::B_CancelaClick(TObject*) {
  Conectou = false;
  Close();
}

void TF_ExpedicaoLogin::SenhaExit(TObject* Sender) {
  if (Senha->Text().empty()) return;
  B_OKClick(Sender);
  // B_OKClick has already shown the refusal; Abort stops the exit itself, so the cursor stays in
  // the emptied password field instead of moving on.
  if (!Conectou) Abort();
}

}  // namespace vorta
