#pragma once
// A supervisor proves who they are with their own database user and
// password: the pair opens a second connection on the same database, which
// stays open until the dialog is freed. The password is used for that
// attempt only and never kept.
#include "frame/U_Login_Confirmacao.h"
#include "platform/db/Database.h"

namespace vorta {

class TF_Verifica_Senha : public TDialogoUsuarioSenha {
 public:
  explicit TF_Verifica_Senha(TComponent* owner);
  ~TF_Verifica_Senha() override;

  TLabel* Label1{};
  TLabel* Label2{};
  TDatabase* Database_Senha{};

  bool Conectou = false;

  void FormShow(TObject* Sender) override;
  void B_OKClick(TObject* Sender) override;
  void B_CancelaClick(TObject* Sender) override;
  // Enter in the user field goes on to the password.
  void UsuarioKeyPress(TObject* Sender, TChar& Key) override;
};

extern TF_Verifica_Senha* F_Verifica_Senha;

}  // namespace vorta
