#pragma once
// The later detail-screen base: only the tool bar of a detail screen. It
// keeps no rights and saves nothing; the descendant does its own work.
#include "frame/C_Global_Form7.h"
#include "platform/ui/Menus.h"

namespace vorta {

inline constexpr TClassInfo kTCF_DetailGrid7{"TCF_DetailGrid7", &kTCF_Global_Form7};

class TCF_DetailGrid7 : public TCF_Global_Form7 {
  VORTA_CLASS(kTCF_DetailGrid7)
 public:
  explicit TCF_DetailGrid7(TComponent* owner);

  TSpeedButton* B_Novo{};
  TSpeedButton* B_Grava{};
  TSpeedButton* B_Sair{};
  TPopupMenu* Detail_PopupMenu{};
  TMenuItem* Novo1{};
  TMenuItem* Grava1{};
  TMenuItem* N1{};
  TMenuItem* Sair1{};
  TPopupMenu* Child_PopupMenu{};  // for the descendants' inner grids
  TMenuItem* Adiciona1{};
  TMenuItem* Modifica1{};
  TMenuItem* Exclui1{};

  // Runs the form's OnShow again (the descendant prepares a new entry).
  virtual void B_NovoClick(TObject* Sender);
  virtual void B_SairClick(TObject* Sender);
  virtual void B_Novo2Click(TObject* Sender);
  virtual void B_Grava2Click(TObject* Sender);
};

}  // namespace vorta
