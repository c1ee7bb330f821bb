#pragma once
// "Exportação dos Produtos Expedidos - Manual": the shipped quantity and
// weight typed item by item for the orders the goods-return wizard has just
// created for re-invoicing (the orders under key 0 of VORTA.CLAUSULA_IN),
// instead of moving labelled boxes to them. Each row is written as soon as
// it is posted.
#include "frame/C_Form.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_DevolucaoExportacaoProdutosManual : public TF_Single_Form {
 public:
  explicit TF_DevolucaoExportacaoProdutosManual(TComponent* owner);
  ~TF_DevolucaoExportacaoProdutosManual() override;

  TEdit* EditPedido{};
  TSpeedButton* b_pedido{};
  TLabel* Label4{};
  TDBGrid* DBGrid1{};
  TQuery* Q_Item_Pedido{};
  TUpdateSQL* Upd_Item{};
  TDataSource* DS_Item_Pedido{};

  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  virtual void EditPedidoExit(TObject* Sender);
  virtual void b_pedidoClick(TObject* Sender);

 private:
  void GravaLinha();
};

extern TF_DevolucaoExportacaoProdutosManual* F_DevolucaoExportacaoProdutosManual;

}  // namespace vorta
