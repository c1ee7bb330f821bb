#pragma once
// Shipping asks the clerk to prove who releases an order that the customer
// registry check would hold: the user name (the session's user to begin
// with) and password open a second connection to the same database. The
// password serves only that attempt; it is never kept, shown or logged.
//
//   auto login = Create<TF_ExpedicaoLogin>();
//   login->ShowModal();
//   if (login->Conectou) ...
#include "frame/U_Login_Confirmacao.h"
#include "platform/db/Database.h"

namespace vorta {

class TF_ExpedicaoLogin : public TDialogoUsuarioSenha {
 public:
  explicit TF_ExpedicaoLogin(TComponent* owner);
  ~TF_ExpedicaoLogin() override;

  TLabel* Label1{};
  TLabel* Label2{};
  TLabel* Label3{};
  TDatabase* Database_Login{};

  bool Conectou = false;

  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void B_OKClick(TObject* Sender) override;
  void B_CancelaClick(TObject* Sender) override;
  // Leaving a typed password confirms it; a refused one keeps the focus.
  virtual void SenhaExit(TObject* Sender);

 private:
  void Desconecta();
};

extern TF_ExpedicaoLogin* F_ExpedicaoLogin;

}  // namespace vorta
