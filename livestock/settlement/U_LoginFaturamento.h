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

#include "livestock/settlement/C_Login.h"
#include "platform/ui/Menus.h"

namespace vorta {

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
