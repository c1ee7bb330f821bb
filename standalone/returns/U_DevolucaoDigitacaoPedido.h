#pragma once
// "Digitação Pedido": the order that replaces returned goods. Its record is
// the goods-return wizard's Q_Pedido (F_DevolucaoMercadoriaAssistente),
// which checks it before posting; its items come only from the returned
// items of the goods-return screen (F_DevolucaoMercadoria), checked against
// the order's price table, and its closing puts the saved order on a new
// released shipment. The return detail shows an existing order here with
// every control disabled.
//
// The source lives in U_DevolucaoDigitacaoPedido/: Construcao (controls and
// queries), Cabecalho (showing, header lookups and checks, saving, closing)
// and Itens (the returned items and the price checks).
#include <string>

#include "frame/C_DetailGrid2.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_DevolucaoMercadoria;
class TF_DevolucaoMercadoriaAssistente;

class TF_DevolucaoDigitacaoPedido : public TF_DetailGrid2 {
 public:
  explicit TF_DevolucaoDigitacaoPedido(TComponent* owner);
  ~TF_DevolucaoDigitacaoPedido() override;

  // ---- header ----
  TPanel* Panel1{};
  TDBEdit *DBEdit2{}, *DBText2{}, *DBTextPedido{};
  TSpeedButton* SpeedButton1{};
  TPanel* pnlSecao{};
  TDBEdit *DBEdit9{}, *DBText9{};
  TSpeedButton* b_secao{};
  TDBEdit *DBEdit3{}, *DBText3{};
  TSpeedButton* B_Categoria{};
  TDBEdit *DBEdit5{}, *DBText5{};
  TSpeedButton* B_TabelaPreco{};
  TDBEdit *DBEdit6{}, *DBText6{};
  TSpeedButton* B_CondicaoPagamento{};
  TDBEdit *DBEdit11{}, *DBText11{};
  TSpeedButton* B_EspeciePagamento{};
  TDBEdit *DBEdit4{}, *DBText4{};
  TSpeedButton* b_Cliente{};
  TDBEdit *DBEdit1{}, *DBText1{};
  TSpeedButton* b_representante{};
  TPanel* pnlEquipeVenda{};
  TDBEdit *dbEquipeVenda{}, *DBTextEquipe{};
  TSpeedButton* b_EquipeVenda{};
  TPanel* pnlRegiaoVenda{};
  TDBEdit *DBEdit7{}, *DBText7{};
  TSpeedButton* SpeedButton2{};
  TDBEdit* DBTextData{};
  TCheckBox* ckbDataEntrega{};
  TcxDBDateEdit* DBDateEntrega{};
  // ---- pages ----
  TPageControl* PageControl1{};
  TTabSheet* tsProdutos{};
  TTabSheet* tsObservacoes{};
  TTabSheet* tsDescontos{};
  TDBMemo* DBMemoNota{};
  TDBMemo* DBMemoExpedicao{};
  TMemo* MemoRomaneio{};
  TDBEdit* DBEditDescontoPromocional{};
  TDBEdit* DBEditDescontoEspecial{};
  TDBEdit* DBEditDescontoFinanceiro{};
  TLabel *lbDescontoPromocional{}, *lbDescontoEspecial{}, *lbDescontoFinanceiro{};
  // ---- credit ----
  TPanel* pnlCredito{};
  TQuery* Q_Credito_Cliente{};
  TDataSource* DS_Credito_Cliente{};
  // ---- items ----
  TDBGrid* DBGrid1{};
  TSpeedButton* b_adiciona{};
  TSpeedButton* b_Composicao{};
  TSpeedButton* b_exclui{};
  TQuery* Q_Item_Pedido{};
  TUpdateSQL* UPD_Item_Pedido{};
  TDataSource* DS_Item_Pedido{};
  TQuery* Q_Peso{};
  TDataSource* DS_Peso{};
  TQuery* Q_PPL_TABELA_PRECO{};
  TQuery* Q_Cliente{};
  TQuery* Q_VerificaPermissao{};

  // ---- state ----
  int vFiltroCategoriaVenda = 0;
  std::string vFiltro_digitacao_pedido;
  int tabela_preco_descentralizada = 0;
  int LimiteItensPedido = 0;
  int especie_pagamento_cliente = 0;
  bool vRepresentanteDigitando = false;
  double vCodigoRepresentanteConectado = 0;
  std::string vTipoRepresentante;
  int efetivado = 0;
  int sequencial_linha = 0;
  // Set by an opener that shows an existing order (the return detail): the
  // controls stay disabled, showing changes nothing and leaving neither
  // deletes the order nor ships it.
  bool Consulta = false;

  // VISUALIZAR_PEDIDOS of the user (0 limits the regions).
  double VisualizarPedidos();
  void Visualiza_Descontos();
  bool ValidaTabelaPreco();

  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void B_NovoClick(TObject* Sender) override;
  void B_GravaClick(TObject* Sender) override;
  void FormKeyPress(TObject* Sender, TChar& Key) override;
  virtual void b_adicionaClick(TObject* Sender);
  virtual void b_ComposicaoClick(TObject* Sender);
  virtual void b_excluiClick(TObject* Sender);

  void Q_Item_PedidoBeforeInsert(TDataSet& DataSet);
  void Q_Item_PedidoBeforePost(TDataSet& DataSet);
  void Q_Item_PedidoAfterPost(TDataSet& DataSet);

  TQuery* Pedido() const;
  TF_DevolucaoMercadoriaAssistente* Assistente() const;
  TF_DevolucaoMercadoria* Devolucao() const;

 private:
  // The order the last "Novo" saved, the one the screen is back on when the
  // new order it opened is dropped on leaving.
  double pedidoDoNovo_ = 0;
  void CriaCabecalho();
  void CriaPaginas();
  void CriaDatasets();
  bool Editando() const;
  // The order's lines in the database.
  double ItensDoPedido();
  // Refuses `novos` more lines when they take the order past its limit.
  void VerificaLimiteItens(double novos);
  // A check that runs only for a code that is set on a record with changes.
  bool Verificar(const char* Campo);
  void Escolhe(TDBEdit* Edit, const char* Campo, const Variant& Escolha);
  void AbreItens();
  void ClienteExit();
  void TravaTabelaDaSecao(bool secao);
  void RepresentanteExit();
  void CategoriaExit();
  void TabelaExit();
  void CondicaoExit();
  void EspecieExit();
  void SecaoExit();
  void EquipeExit();
  void RegiaoExit();
  void DataEntregaClick();
  // The lookup's ColunaCodigo (1-based) is the code written into Campo.
  void Pesquisa(TDBEdit* Edit, const char* Campo, const std::string& Sql, int ColunaCodigo = 1);
};

extern TF_DevolucaoDigitacaoPedido* F_DevolucaoDigitacaoPedido;

}  // namespace vorta
