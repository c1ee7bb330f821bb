#pragma once
// "Motivo Cancelamento Carga MultiCTe": the reason the clerk gives the freight
// platform for cancelling a load. "&Confirmar" closes it with OK once the
// reason has 20 characters or more (a line break counts two); "&Sair"
// closes it without a reason.
#include <string>

#include "frame/C_Form5.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_MultiCTeMotivoCancelamento : public TF_Single_Form5 {
 public:
  explicit TF_MultiCTeMotivoCancelamento(TComponent* owner);

  TLabel* lblMotivo{};
  TMemo* edtMotivo{};
  TSpeedButton* B_Confirmar{};

  // The reason as typed.
  std::string Motivo() const { return edtMotivo->Text(); }

  void FormShow(TObject* Sender) override;
  virtual void B_ConfirmarClick(TObject* Sender);
};

extern TF_MultiCTeMotivoCancelamento* F_MultiCTeMotivoCancelamento;

}  // namespace vorta
