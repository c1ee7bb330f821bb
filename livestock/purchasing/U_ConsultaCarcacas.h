#pragma once
// "Consulta Classificação das Carcaças": the carcasses of one cattle
// purchase order whose weighing classification was changed after weighing,
// read-only. The settlement list opens it modally for its current order
// (right after printing its own listing) and releases it: the opener puts
// the order's number ("Número Ordem Compra" of its current row) into
// vIdOrdemCompraGado before showing it.
#include "frame/C_Form5.h"
#include "platform/core/Variant.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"

namespace vorta {

class TF_ConsultaCarcacas : public TF_Single_Form5 {
 public:
  explicit TF_ConsultaCarcacas(TComponent* owner);
  ~TF_ConsultaCarcacas() override;

  Variant vIdOrdemCompraGado;

  TQuery* Q_Carcacas{};
  TDataSource* DS_Carcacas{};
  TcxGrid* cxGridCarcacas{};
  TcxGridDBBandedTableView* DBGrid1{};

  void FormShow(TObject* Sender) override;
  virtual void Q_CarcacasAfterOpen(TDataSet& DataSet);
};

extern TF_ConsultaCarcacas* F_ConsultaCarcacas;

}  // namespace vorta
