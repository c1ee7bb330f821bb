#pragma once
// The orders of a romaneio and of the romaneios it is master of, from which
// the clerk may start its invoicing. The caller opens Q_Pedidos with the
// romaneio number and shows the dialog.
#include "frame/C_Form5.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"

namespace vorta {

class TF_Faturamento_Consulta_Pedidos : public TF_Single_Form5 {
 public:
  explicit TF_Faturamento_Consulta_Pedidos(TComponent* owner);
  ~TF_Faturamento_Consulta_Pedidos() override;

  TSpeedButton* B_Faturar{};
  TQuery* Q_Pedidos{};
  TDataSource* DS_Pedidos{};
  TcxGrid* cxGrid1{};
  TcxGridDBTableView* cxGrid1DBTableView1{};

  // Opens the list for the romaneio.
  void AbrePedidos(double Romaneio);

  virtual void B_FaturarClick(TObject* Sender);

 private:
  double romaneio_ = 0;  // the romaneio whose orders are listed
};

extern TF_Faturamento_Consulta_Pedidos* F_Faturamento_Consulta_Pedidos;

}  // namespace vorta
