#pragma once
// The store picker of an order distributed over its client's network: the
// network's stores, those already in a slot of the order ticked; the clerk
// ticks up to 50 unblocked stores and "&Confirmar" writes the choice into
// the order's distribution rows, each newly ticked store in a free slot of
// its own. "&Sair" writes nothing. The order detail creates, shows and
// releases it.
#include "frame/C_Form5.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"

namespace vorta {

class TF_DigitacaoPedidoDetalhe;

class TF_DigitacaoPedidoDetalhesRedeLojas : public TF_Single_Form5 {
 public:
  explicit TF_DigitacaoPedidoDetalhesRedeLojas(TComponent* owner);
  ~TF_DigitacaoPedidoDetalhesRedeLojas() override;

  TSpeedButton* B_Adicionar{};  // "&Confirmar"
  TQuery* Q_RedesLojas{};
  TUpdateSQL* UPD_RedesLojas{};
  TDataSource* DS_RedesLojas{};
  TcxGrid* cxGridRedesLojas{};
  TcxGridDBTableView* cxGridRedesLojasDBTV{};
  TcxGridDBColumn* cxGridRedesLojasDBTVSELECIONADO{};
  // The stores ticked at this moment, those already in slots included.
  int qtdeAdicionada = 0;

  void FormShow(TObject* Sender) override;
  void cxGridRedesLojasDBTVSELECIONADOPropertiesChange(TObject* Sender);
  void B_AdicionarClick(TObject* Sender);
  void GravaLojasSelecionadas();

 private:
  TF_DigitacaoPedidoDetalhe* Detalhe() const;
  Variant Pedido() const;
};

extern TF_DigitacaoPedidoDetalhesRedeLojas* F_DigitacaoPedidoDetalhesRedeLojas;

}  // namespace vorta
