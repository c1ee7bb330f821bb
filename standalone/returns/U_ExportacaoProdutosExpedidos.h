#pragma once
// "Exportação de Produtos Expedidos": moves shipped boxes
// (VORTA_VEN.ITEM_PEDIDO_LOTE) from the items of one order to the items of
// another that sell the box's product, directly or through one or two levels
// of composition. Either order may live in this plant's database or in the
// one reached through the database link MASTER; a box moving between the two
// is copied across. One move is one transaction, the link's writes in it;
// the replication switch of VORTA.PKG_RPL is on only inside the blocks that
// write through the link.
//
// Used by a clerk, by the goods-return wizard (executandoDevolucao) and by
// the e-doc cancellation (SetarPedidoOrigemDestino, and
// DesfazerTransferenciaPedidoOrigemDestino to move the boxes back).
//
// The source lives in U_ExportacaoProdutosExpedidos/: Construcao (controls
// and the statements of both sides), Verificacoes (order and item checks)
// and Transferencia (the move).
#include <string>

#include "frame/C_Form.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_ExportacaoProdutosExpedidos : public TF_Single_Form {
 public:
  explicit TF_ExportacaoProdutosExpedidos(TComponent* owner);
  ~TF_ExportacaoProdutosExpedidos() override;

  TGroupBox* gbOrigem{};
  TEdit* nedtPedOrigem{};
  TSpeedButton* btnPsqPedOrigem{};
  TLabel* lblPedidoOrigem{};
  TEdit* Edt_ItemOrigem{};
  TSpeedButton* b_item_origem{};
  TLabel* lb_ItemOrigem{};
  TcxGrid* cxGridOrigem{};
  TcxGridDBTableView* cxGridOrigemDBTableView1{};
  TGroupBox* gbDestino{};
  TEdit* nedtPedDestino{};
  TSpeedButton* btnPsqPedDestino{};
  TLabel* lblPedidoDestino{};
  TEdit* Edt_ItemDestino{};
  TSpeedButton* b_item_destino{};
  TLabel* Lb_ItemDestino{};
  TcxGrid* cxGridDestino{};
  TcxGridDBTableView* cxGridDestinoDBTableView1{};
  TSpeedButton* btnOrigemDestino{};
  TSpeedButton* btnOrigemDestinoTodos{};
  TSpeedButton* btnDestinoOrigem{};
  TSpeedButton* btnDestinoOrigemTodos{};

  TQuery* Q_Origem{};
  TDataSource* DS_Origem{};
  TQuery* Q_Destino{};
  TDataSource* DS_Destino{};
  TQuery* Q_Item_Pedido_Destino{};
  TQuery* Q_Controle{};

  bool executandoDevolucao = false;
  bool executandoCancelamentoNFe = false;
  bool vFinalizadaTransferencia = false;

  void SetarPedidoOrigemDestino(double AOrigem, double ADestino);
  bool DesfazerTransferenciaPedidoOrigemDestino(double AOrigem, double ADestino);

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  virtual void nedtPedOrigemExit(TObject* Sender);
  virtual void nedtPedDestinoExit(TObject* Sender);
  virtual void Edt_ItemOrigemExit(TObject* Sender);
  virtual void Edt_ItemDestinoExit(TObject* Sender);
  virtual void btnPsqPedOrigemClick(TObject* Sender);
  virtual void btnPsqPedDestinoClick(TObject* Sender);
  virtual void b_item_origemClick(TObject* Sender);
  virtual void b_item_destinoClick(TObject* Sender);
  virtual void btnOrigemDestinoClick(TObject* Sender);
  virtual void btnOrigemDestinoTodosClick(TObject* Sender);
  virtual void btnDestinoOrigemClick(TObject* Sender);
  virtual void btnDestinoOrigemTodosClick(TObject* Sender);

 private:
  double pedidoOrigemAntigo = 0, pedidoDestinoAntigo = 0;
  double nSeqItemPedidoOrigem = 0, nSeqItemPedidoDestino = 0;
  double nTodos = 0;
  std::string link_PedidoOrigem, link_PedidoDestino;
  bool vSimilarComposicao = true;
  bool vDesfazerTransferenciaPedido = false;

  // Source to destination (true) or back.
  void TransfereCaixas(bool ParaDestino);
  void HabilitaBotoesTransferencia();
  bool DesfazControleEtiqueta(const Variant& NumeroCaixa, double De, double Para);
  // The order checks of both sides; Origem picks the side.
  void VerificaPedido(bool Origem);
  void VerificaItem(bool Origem);
  bool Composto(double Pedido, bool Remoto);
  bool Similar(double Pedido, bool Remoto);
  double PedidoOrigem() const;
  double PedidoDestino() const;
  void AbreLista(TQuery* Lista, bool Remoto, double Pedido, const Variant& Produto);
};

extern TF_ExportacaoProdutosExpedidos* F_ExportacaoProdutosExpedidos;

// Installs the screen as the e-doc cancellation's box transfer.
void InstalaTransferenciaExpedicao();

}  // namespace vorta
