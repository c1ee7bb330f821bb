#pragma once
// The orders of a romaneio, with those of the romaneios grouped under it.
// When invoicing works by orders (forma_faturamento "P") a shipped order can
// be sent back to shipping from here, so that its expedition goes on. The
// caller sets the romaneio on Q_Pedido, opens it and shows the screen.
#include <string>

#include "frame/C_Form.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"

namespace vorta {

class TF_Faturamento_Detalhe : public TF_Single_Form {
 public:
  explicit TF_Faturamento_Detalhe(TComponent* owner);
  ~TF_Faturamento_Detalhe() override;

  TSpeedButton* b_VoltarExpedicao{};
  TQuery* Q_Pedido{};
  TDataSource* DS_Pedido{};
  TcxGrid* cxGrid1{};
  TcxGridDBTableView* cxGrid1DBTableView1{};

  std::string v_forma_faturamento;

  void FormShow(TObject* Sender) override;
  virtual void Q_PedidoAfterScroll(TDataSet& DataSet);
  virtual void b_VoltarExpedicaoClick(TObject* Sender);
};

extern TF_Faturamento_Detalhe* F_Faturamento_Detalhe;

}  // namespace vorta
