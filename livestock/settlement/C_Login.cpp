#include "livestock/settlement/C_Login.h"

namespace vorta {

TCF_Login::TCF_Login(TComponent* owner) : TDialogoUsuarioSenha(owner) {
  Caption = "Login";
  Label1 = make<TLabel>(this, "Label1", this);
  Label1->Caption = "Digite o nome e a Senha do Usuário";
  Label2 = make<TLabel>(this, "Label2", this);
  Label2->Caption = "Usuário";
  CriaUsuario();
  Edit1 = Usuario;
  Label3 = make<TLabel>(this, "Label3", this);
  Label3->Caption = "Senha";
  CriaSenha();
  Edit2 = Senha;
  B_Ok = B_OK;
  B_Ok->Caption = "&OK";
  B_Cancel = B_Cancela;
  B_Cancel->Caption = "&Cancel";
  Database_Login = make<TDatabase>(this, "Database_Login");
  Database_Login->LoginPrompt = false;
}

}  // namespace vorta
