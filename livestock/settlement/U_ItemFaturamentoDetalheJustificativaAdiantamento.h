#pragma once
// "Justificativa Adiantamento Acerto": the written reason a clerk gives for
// closing the settlement item screen while the order still has advances
// that the settlement did not take; it is logged against the settlement,
// and only then may the item screen close (its gravouJustificativa).
#include "frame/C_Form5.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_ItemFaturamentoDetalheJustificativaAdiantamento : public TF_Single_Form5 {
 public:
  explicit TF_ItemFaturamentoDetalheJustificativaAdiantamento(TComponent* owner);

  TMemo* edtJustificativa{};
  TSpeedButton* b_Confirmar{};  // "C&onfirmar"

  void FormShow(TObject* Sender) override;
  virtual void b_ConfirmarClick(TObject* Sender);
};

}  // namespace vorta
