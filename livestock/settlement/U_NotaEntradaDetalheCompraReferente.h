#pragma once
// "Compra Referente": what the rural promissory note says was bought,
// typed before it prints; both buttons keep what was typed.
#include "frame/C_Filter5.h"

namespace vorta {

class TEdit;

class TF_NotaEntradaDetalheCompraReferente : public TFilter5 {
 public:
  explicit TF_NotaEntradaDetalheCompraReferente(TComponent* owner);

  TEdit* Edit1{};
  TMenuItem* Ok1{};
  void FormShow(TObject* Sender) override;
};

}  // namespace vorta
