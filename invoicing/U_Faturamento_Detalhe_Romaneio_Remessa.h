#pragma once
// The lots packed for a storage remittance: every box of the romaneio's
// orders, grouped by order and product, with their weights. Read only.
#include "frame/C_Form.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"

namespace vorta {

class TF_Faturamento_Detalhe_Romaneio_Remessa : public TF_Single_Form {
 public:
  explicit TF_Faturamento_Detalhe_Romaneio_Remessa(TComponent* owner);

  TQuery* Q_Remessa{};
  TDataSource* DS_Remessa{};
  TcxGrid* grdRemessa{};
  TcxGridDBTableView* grdRemessaDBTableView1{};

  // Opens the box list of the romaneio, every group expanded.
  void AbreRemessa(double SequencialRomaneio);
};

}  // namespace vorta
