#include "invoicing/U_Verifica_Senha.h"

#include "frame/RotinasSessao.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

namespace vorta {

TF_Verifica_Senha* F_Verifica_Senha = nullptr;

TF_Verifica_Senha::TF_Verifica_Senha(TComponent* owner) : TDialogoUsuarioSenha(owner) {
  Caption = "Login";
  Label1 = make<TLabel>(this, "Label1", this);
  Label1->Caption = "Usuário";
  CriaUsuario();
  Label2 = make<TLabel>(this, "Label2", this);
  Label2->Caption = "Senha";
  CriaSenha();

  Database_Senha = make<TDatabase>(this, "Database_Senha");
  Database_Senha->SetDatabaseName("Database_Senha");
  Database_Senha->LoginPrompt = false;
}

TF_Verifica_Senha::~TF_Verifica_Senha() {
  if (F_Verifica_Senha == this) F_Verifica_Senha = nullptr;
}

void TF_Verifica_Senha::FormShow(TObject* Sender) {
  TFilter::FormShow(Sender);
  Conectou = false;
  Usuario->SetText(UsuarioAtual());
  Senha->SetText("");
}

void TF_Verifica_Senha::B_OKClick(TObject*) {
  bool conectou = ProvaUsuario(*Database_Senha);
  Senha->SetText("");

  if (conectou) {
    Conectou = true;
    SetModalResult(mrOk);
  } else {
    Conectou = false;
    MessageDlg("Senha e usuário não combinam !", mtError, {mbOK});
    if (Senha->CanFocus()) Senha->SetFocus();
  }
}

void TF_Verifica_Senha::B_CancelaClick(TObject*) {
  Conectou = false;
  Close();
}

void TF_Verifica_Senha::UsuarioKeyPress(TObject* Sender, TChar& Key) {
  TDialogoUsuarioSenha::UsuarioKeyPress(Sender, Key);
  if (Key == u'\r') {
    Key = 0;
    Senha->SetFocus();
  }
}

}  // namespace vorta
