#pragma once
// The justification of a note's divergence write-off: one memo of at most
// 250 characters; OK refuses an empty text and closes with mrOk otherwise,
// Cancel (or Esc) closes with mrCancel. Created for each use and released
// by the caller.
#include "frame/C_Filter.h"
#include "platform/ui/Menus.h"

namespace vorta {

class TF_Consulta_Divergencia_Baixar : public TFilter {
 public:
  explicit TF_Consulta_Divergencia_Baixar(TComponent* owner);
  ~TF_Consulta_Divergencia_Baixar() override;

  TMemo* Memo1{};
  TPopupMenu* PopupMenu1{};
  TMenuItem* Cancela1{};  // hidden, Esc

  void B_OKClick(TObject* Sender) override;
  void B_CancelaClick(TObject* Sender) override;
};

extern TF_Consulta_Divergencia_Baixar* F_Consulta_Divergencia_Baixar;

}  // namespace vorta
