#pragma once
// The buyer's justification of a negotiation above the price table, asked
// when an order with such items is closed. Both buttons only close the
// dialog: the caller reads MemoJustificativa and decides by its text alone.
#include "frame/C_Form5.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_OrdemCompraJustificativaPreco : public TF_Single_Form5 {
 public:
  explicit TF_OrdemCompraJustificativaPreco(TComponent* owner);

  TMemo* MemoJustificativa{};
  TSpeedButton* bCancelar{};  // "C&ancelar"

  virtual void bCancelarClick(TObject* Sender);
};

}  // namespace vorta
