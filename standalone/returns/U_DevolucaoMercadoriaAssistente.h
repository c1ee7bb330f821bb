#pragma once
// "Assistente - Devolução Mercadoria": the wizard that finishes a customer's
// goods return started on the goods-return screen (F_DevolucaoMercadoria).
// It asks for the reason, records the return against the returned order
// (VORTA_VEN.PKG_DEVOLUCAO_PEDIDO) and leads the clerk, by the kind of
// return, through the instruction on the titles, a payable or a receivable
// title, the re-invoicing order and the move of its shipped boxes.
//
// The return is recorded in one transaction: INCLUI_DEVOLUCAO and every
// ATUALIZA_PEDIDO call of the work list commit together or not at all, and
// a failure is shown to the clerk with its message.
//
// The wizard also owns the re-invoicing order's record (Q_Pedido), which the
// order entry (F_DevolucaoDigitacaoPedido) edits and the return detail shows.
//
// The source lives in U_DevolucaoMercadoriaAssistente/: Paginas (the pages
// and their navigation), Passos (the steps) and Pedido (the order record).
#include <string>

#include "platform/db/Query.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_DevolucaoMercadoria;

class TF_DevolucaoMercadoriaAssistente : public TForm {
 public:
  explicit TF_DevolucaoMercadoriaAssistente(TComponent* owner);
  ~TF_DevolucaoMercadoriaAssistente() override;

  TPageControl* Notebook1{};
  TTabSheet* Pagina[12]{};

  // page 0
  TSpeedButton *B_GerarPedido{}, *SpeedButton1{}, *SpeedButton2{}, *SpeedButton25{};
  // page 1
  TSpeedButton *B_Instrucao{}, *SpeedButton5{}, *SpeedButton3{}, *SpeedButton26{};
  // page 2
  TSpeedButton *SpeedButton6{}, *SpeedButton9{}, *SpeedButton7{}, *SpeedButton28{};
  // page 3
  TSpeedButton *B_BaixaTitulo{}, *SpeedButton12{}, *SpeedButton10{}, *SpeedButton29{};
  // page 4
  TSpeedButton *b_Pedido{}, *SpeedButton16{}, *SpeedButton15{}, *SpeedButton27{};
  // page 5
  TSpeedButton *SpeedButton4{}, *SpeedButton11{}, *SpeedButton8{}, *SpeedButton30{};
  // page 6
  TSpeedButton *SpeedButton17{}, *SpeedButton21{}, *SpeedButton13{}, *SpeedButton14{};
  TEdit* CurrencyEdit1{};  // the reason
  TLabel* Label16{};
  // page 7
  TSpeedButton *SpeedButton20{}, *SpeedButton19{}, *SpeedButton18{}, *SpeedButton31{};
  // page 8
  TSpeedButton *SpeedButton22{}, *b_ExpManual{}, *SpeedButton24{}, *SpeedButton23{},
      *SpeedButton32{};
  // page 9
  TSpeedButton *SpeedButton33{}, *SpeedButton37{}, *SpeedButton35{}, *SpeedButton34{},
      *SpeedButton36{};
  // page 10
  TSpeedButton *SpeedButton38{}, *SpeedButton40{}, *SpeedButton39{}, *SpeedButton41{};
  TEdit* CurrencyEdit2{};  // the abatement order
  // page 11
  TSpeedButton *SpeedButton43{}, *SpeedButton42{}, *SpeedButton44{};
  TRadioGroup* cxRadioGroup1{};

  // ---- the re-invoicing order ----
  TQuery* Q_Pedido{};
  TUpdateSQL* UPD_Pedido{};
  TDataSource* DS_Pedido{};
  TQuery* I_OcorrenciaPedido{};
  TStoredProc* StoredProc1{};
  TQuery* Q_ValidaPedido{};
  TQuery* Q_PedidoAgrupado{};
  TQuery* Q_Verifica_Categoria{};

  // ---- state ----
  double pedido = 0;
  double sequencial_pedido_abatimento = 0;
  bool titulo_devolucao = false;
  bool atualiza_item = false;
  double gerou_titulo = 0;
  std::string tipo_devolucao;

  // Opens Q_Pedido on an order.
  void AbrePedido(double SequencialPedido);

  void FormShow(TObject* Sender) override;
  virtual void CurrencyEdit1Exit(TObject* Sender);
  virtual void SpeedButton17Click(TObject* Sender);
  virtual void SpeedButton21Click(TObject* Sender);
  virtual void SpeedButton14Click(TObject* Sender);
  virtual void SpeedButton13Click(TObject* Sender);
  virtual void SpeedButton38Click(TObject* Sender);
  virtual void CurrencyEdit2Exit(TObject* Sender);
  virtual void B_GerarPedidoClick(TObject* Sender);
  virtual void SpeedButton2Click(TObject* Sender);
  virtual void B_InstrucaoClick(TObject* Sender);
  virtual void SpeedButton6Click(TObject* Sender);
  virtual void B_BaixaTituloClick(TObject* Sender);
  virtual void b_PedidoClick(TObject* Sender);
  virtual void SpeedButton22Click(TObject* Sender);
  virtual void b_ExpManualClick(TObject* Sender);
  virtual void SpeedButton23Click(TObject* Sender);
  virtual void SpeedButton42Click(TObject* Sender);
  virtual void SpeedButton20Click(TObject* Sender);
  virtual void SpeedButton3Click(TObject* Sender);
  virtual void SpeedButton5Click(TObject* Sender);
  virtual void SpeedButton25Click(TObject* Sender);

  void Q_PedidoAfterOpen(TDataSet& DataSet);
  void Q_PedidoAfterInsert(TDataSet& DataSet);
  void Q_PedidoBeforePost(TDataSet& DataSet);

 private:
  int v_controla_numeracao_pedido = 0;
  TF_DevolucaoMercadoria* Devolucao() const;
  int Tipo() const;
  bool Integral() const;
  bool QuebraPeso() const;
  void Vai(int Pagina);
  void Conclui();
  void Cancela();
  // The payable-title step; Pagina is 0, 9 or 11 for its buttons afterwards.
  void TituloPagar(int Pagina);
  // The note (or order) of the distribution the returned order belongs to.
  double NotaDevolvida();
  double PedidoDosTitulos();
  void Instrucao(bool Integral);
  void CriaPaginas();
  void CriaPedido();
};

extern TF_DevolucaoMercadoriaAssistente* F_DevolucaoMercadoriaAssistente;

}  // namespace vorta
