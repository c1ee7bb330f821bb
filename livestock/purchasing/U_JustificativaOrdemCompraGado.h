#pragma once
// The reason an order is cancelled, typed into the order row the list holds
// (JUSTIFICATIVA_CANCELAMENTO of F_OrdemCompra's MainTable). "&Gravar"
// closes the dialog and stores the row at once; closed any other way the
// text stays in the row until the order itself is saved.
//
//   F_JustificativaOrdemCompraGado = make<TF_JustificativaOrdemCompraGado>(
//       &Application(), "F_JustificativaOrdemCompraGado");
//   F_JustificativaOrdemCompraGado->ShowModal();
//   F_JustificativaOrdemCompraGado->Free();
#include "frame/C_Form5.h"
#include "platform/ui/DBCtrls.h"

namespace vorta {

class TF_JustificativaOrdemCompraGado : public TF_Single_Form5 {
 public:
  explicit TF_JustificativaOrdemCompraGado(TComponent* owner);
  // Forgets itself in F_JustificativaOrdemCompraGado.
  ~TF_JustificativaOrdemCompraGado() override;

  TDBMemo* DBMemo1{};

  void B_SairClick(TObject* Sender) override;
};

extern TF_JustificativaOrdemCompraGado* F_JustificativaOrdemCompraGado;

}  // namespace vorta
