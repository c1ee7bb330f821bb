#pragma once
// "Reprogramar para Nova Data de Abate": moves one purchase order to a new
// slaughter day and embarkation day. The order list creates it with the
// order's id, shows it modally and releases it; a successful move closes it
// with mrOk. The move writes the order directly, outside the order's record
// checks and without moving it on the planner.
#include "frame/C_Form5.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_OrdemCompraReprogramar : public TF_Single_Form5 {
 public:
  TF_OrdemCompraReprogramar(TComponent* AOwner, double aid);
  ~TF_OrdemCompraReprogramar() override;

  double FIDOrdemCompraGado = 0;

  TcxDateEdit* edtDataAbate{};     // "Nova Data de Abate"
  TcxDateEdit* edtDataEmbarque{};  // "Data Embarque"
  TSpeedButton* btnReprogramar{};  // "&Reprogramar"
  TQuery* Q_OrdemCompra{};
  TQuery* Q_ExecutaAlteracao{};

  // The typed days are not in the past and the order's slaughter and
  // future-market negotiation still allow the move; each refusal is shown.
  bool ValidaReprogramacao();
  virtual void btnReprogramarClick(TObject* Sender);
};

}  // namespace vorta
