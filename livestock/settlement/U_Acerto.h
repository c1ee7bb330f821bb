#pragma once
// "Acerto": the settlements of one purchase order, opened by the order
// detail's settlement button. The caller creates it into F_Acerto, sets
// FIdOrdemCompraGado and shows it modally; "Altera" (or a double click)
// opens the settlement with its payment forms (U_AcertoDetalhe.h), which the
// list creates with itself and releases with itself.
#include "frame/C_EntryGrid5.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"

namespace vorta {

class TF_AcertoDetalhe;

class TF_Acerto : public TF_EntryGrid5 {
 public:
  explicit TF_Acerto(TComponent* owner);
  ~TF_Acerto() override;

  TDBGrid* DBGrid1{};
  TQuery* Q_Parametros{};

  double FIdOrdemCompraGado = 0;

  void FormShow(TObject* Sender) override;
  void B_AlteraClick(TObject* Sender) override;
  virtual void MainTableBeforeOpen(TDataSet& DataSet);
};

extern TF_Acerto* F_Acerto;

}  // namespace vorta
