#pragma once
// "Login" of the settlement: in front of the settlement's shortcuts, its
// real settlements, the hidden figures of a note's settlement and the order
// detail's full view. The person at the keyboard types a user of the store
// and its password; any user may confirm, and the callers then check that
// user's rights (ConfirmaSupervisorAcerto, RotinasAcerto.h). The pair is
// proved by the frame's check; the password serves only that attempt and is
// never kept, shown or logged. The window is an ordinary, visible login.
//
//   auto* login = make<TF_LoginFaturamento>(owner, "F_LoginFaturamento");
//   login->ShowModal();
//   if (login->conectou) ... login->current_user ...
//   login->Free();
#include <string>

#include "frame/U_Login_Confirmacao.h"
#include "platform/db/Database.h"
#include "platform/ui/Menus.h"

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

class TF_LoginFaturamento : public TCF_Login {
 public:
  explicit TF_LoginFaturamento(TComponent* owner);

  TPopupMenu* PopupMenu1{};
  TMenuItem* Ok1{};
  TMenuItem* Cancel1{};

  bool conectou = false;
  // The user who confirmed (empty until one does) and its id in the store.
  std::string current_user;
  int codigo_user = 0;

  void FormActivate(TObject* Sender) override;
  void FormKeyPress(TObject* Sender, TChar& Key) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void B_OKClick(TObject* Sender) override;
  void B_CancelaClick(TObject* Sender) override;
};

}  // namespace vorta
