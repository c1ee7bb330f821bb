#pragma once
// The login layout the settlement's logins share: the user and password of
// the frame's confirmation dialog (the pair proved by the frame's check),
// "&OK" and "&Cancel", and the connection the check uses.
#include "frame/U_Login_Confirmacao.h"
#include "platform/db/Database.h"

namespace vorta {

// The layout the logins share: the user, the password and the two buttons.
class TCF_Login : public TDialogoUsuarioSenha {
 public:
  explicit TCF_Login(TComponent* owner);

  TLabel* Label1{};  // "Digite o nome e a Senha do Usuário"
  TLabel* Label2{};  // "Usuário"
  TEdit* Edit1{};
  TLabel* Label3{};  // "Senha"
  TEdit* Edit2{};    // lower case behind '*'
  TSpeedButton* B_Ok{};
  TSpeedButton* B_Cancel{};
  TDatabase* Database_Login{};
};

}  // namespace vorta
