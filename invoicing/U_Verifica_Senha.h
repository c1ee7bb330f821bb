#pragma once
// A supervisor proves who they are with their own database user and
// password: the pair opens a second connection on the same database, which
// stays open until the dialog is freed. The password is used for that
// attempt only and never kept.
#include "frame/C_Filter.h"
#include "platform/db/Database.h"

namespace vorta {

class TF_Verifica_Senha : public TFilter {
 public:
  explicit TF_Verifica_Senha(TComponent* owner);
  ~TF_Verifica_Senha() override;

  TLabel* Label1{};
  TEdit* Usuario{};
  TLabel* Label2{};
  TEdit* Senha{};
  TDatabase* Database_Senha{};

  bool Conectou = false;

  void FormShow(TObject* Sender) override;
  void FormKeyPress(TObject* Sender, TChar& Key) override;
  void B_OKClick(TObject* Sender) override;
  void B_CancelaClick(TObject* Sender) override;
  virtual void UsuarioExit(TObject* Sender);
  virtual void UsuarioKeyPress(TObject* Sender, TChar& Key);
  virtual void SenhaKeyPress(TObject* Sender, TChar& Key);
};

extern TF_Verifica_Senha* F_Verifica_Senha;

}  // namespace vorta
