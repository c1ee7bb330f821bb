#pragma once
// The clerk confirms an action with a database user name and password. The
// pair is proved by opening a second connection with it; the typed password
// serves only that attempt and is dropped at once.
//
//   F_Login_Confirmacao = make<TF_Login_Confirmacao>(&Application(), "F_Login_Confirmacao");
//   F_Login_Confirmacao->ShowModal();
//   if (F_Login_Confirmacao->conectou) ... F_Login_Confirmacao->current_user ...
#include <string>

#include "frame/C_Filter.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/Menus.h"

namespace vorta {

// The user and password pair of the dialogs that prove a database user:
// Usuario in upper case, Senha in lower case behind '*'. Esc in either
// cancels, Enter in the password confirms, and Enter on the form does not
// move between the fields.
class TDialogoUsuarioSenha : public TFilter {
 public:
  TEdit* Usuario{};
  TEdit* Senha{};

  void FormKeyPress(TObject* Sender, TChar& Key) override;
  virtual void UsuarioExit(TObject* Sender);
  virtual void UsuarioKeyPress(TObject* Sender, TChar& Key);
  virtual void SenhaKeyPress(TObject* Sender, TChar& Key);

 protected:
  using TFilter::TFilter;
  // Each goes right after its label, so that the tab order stays.
  void CriaUsuario();
  void CriaSenha();
  // Opens Conexao on the main database's settings with the typed pair and
  // answers whether it connected: a wrong password, an unknown or locked user
  // are one mismatch. Any other failure to connect (no server, a database
  // error) is raised for the frame's handler to show. The typed password
  // leaves the connection's settings right after the attempt, either way.
  bool ProvaUsuario(TDatabase& Conexao);
  // Closes Conexao and forgets the typed password.
  void EsqueceSenha(TDatabase& Conexao);
};

class TF_Login_Confirmacao : public TDialogoUsuarioSenha {
 public:
  explicit TF_Login_Confirmacao(TComponent* owner);
  // Forgets itself in F_Login_Confirmacao, so the global never dangles.
  ~TF_Login_Confirmacao() override;

  TImage* Image1{};
  TLabel* Label1{};
  TLabel* Label2{};
  TLabel* Label3{};
  TQuery* Query1{};
  TDatabase* Database_Login{};
  TPopupMenu* PopupMenu1{};
  TMenuItem* Ok1{};
  TMenuItem* Cancel1{};

  bool conectou = false;
  std::string current_user;

  // Whether the confirmed user may put customers with overdue titles on a
  // romaneio (VORTA_RH.FUNCIONARIO.PERMITE_CLIENTE_DEV_ROMANEIO = 1).
  bool permiteClienteDevRomaneio();

  void FormShow(TObject* Sender) override;
  void FormActivate(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void B_OKClick(TObject* Sender) override;
  void B_CancelaClick(TObject* Sender) override;
  virtual void Cancel1Click(TObject* Sender);

 private:
  void Desconecta();
};

extern TF_Login_Confirmacao* F_Login_Confirmacao;

}  // namespace vorta
