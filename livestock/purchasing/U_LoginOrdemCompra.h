#pragma once
// The purchasing supervisor's confirmation: before an order is approved or
// its approval undone, before the negotiated values of a locked order or
// the batch prices change, the person at the keyboard types the password of
// the database user the program works as. The pair is proved by opening a
// second connection with it; the password serves only that attempt and is
// never kept, shown or logged. Another user's name is refused without an
// attempt: the rights the callers check next are that user's.
//
//   F_LoginOrdemCompra = make<TF_LoginOrdemCompra>(owner, "F_LoginOrdemCompra");
//   F_LoginOrdemCompra->ShowModal();
//   bool confirmado = F_LoginOrdemCompra->conectou;
//   F_LoginOrdemCompra->Free();
#include <string>

#include "frame/U_Login_Confirmacao.h"
#include "platform/db/Database.h"
#include "platform/ui/Menus.h"

namespace vorta {

class TF_LoginOrdemCompra : public TDialogoUsuarioSenha {
 public:
  explicit TF_LoginOrdemCompra(TComponent* owner);
  // Forgets itself in F_LoginOrdemCompra, so the global never dangles.
  ~TF_LoginOrdemCompra() override;

  TLabel* Label1{};  // "Digite o nome e a Senha do Usuário"
  TLabel* Label2{};  // "Usuário"
  TEdit* Edit1{};    // the user name
  TLabel* Label3{};  // "Senha"
  TEdit* Edit2{};    // the password, lower case behind '*'
  TPopupMenu* PopupMenu1{};
  TMenuItem* Ok1{};
  TMenuItem* Cancel1{};
  TDatabase* Database_Login{};

  // The last confirmation opened the connection; false until one does.
  bool conectou = false;
  // Who connected (empty after a refusal) and that user's id.
  std::string current_user;
  int codigo_user = 0;

  void FormActivate(TObject* Sender) override;
  void FormKeyPress(TObject* Sender, TChar& Key) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void B_OKClick(TObject* Sender) override;
  void B_CancelaClick(TObject* Sender) override;
};

extern TF_LoginOrdemCompra* F_LoginOrdemCompra;

}  // namespace vorta
