#pragma once
// The order item form: one item of a sales order entered or changed - the
// product, the quantity in units or kilos, the shipping mode, the unit price
// from the price table, discount and commission - with its shipping and
// invoicing criteria, its stock reservations and its export data.
//
// It has no record of its own: every data control is bound to the order
// detail's DSQ_Item_Pedido and MainTable is the detail's Q_Item_Pedido. The
// detail (F_DigitacaoPedidoDetalhe) creates the form for each add, alter or
// delete, calls NovoRegistro, AlteraRegistro or ExcluiRegistro with its
// item query and frees it; saving here posts the item, so the detail's item
// checks run, and applies it in the save transaction.
//
// What the detail's item checks read of this form, through
// F_DigitacaoPedidoDetalheProduto while it exists: Quantidade,
// vUnidadeMedida, vVisualizaCriterioFat, xPeso, MediaQuantidade, MediaPeso,
// lblValorMedia (the average shown), edtValorUnitario, Q_Estoque_venda; and
// it calls VerificaExpedicao, ValidaPermissaoUsuario, validaTabelaPrecoItem
// and FocaEditAposMensagem.
//
// The criteria, export and reservation dialogs are owned by this form and
// write their own rows at once, outside the item's save.
//
// The source lives in U_DigitacaoPedidoDetalheProduto/, one file per concern.
#include <string>

#include "frame/C_DetailGrid5.h"
#include "platform/core/Variant.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_DigitacaoPedido;
class TF_DigitacaoPedidoDetalhe;
class TF_DigitacaoPedidoDetalheProdutoExportacao;

class TF_DigitacaoPedidoDetalheProduto : public TF_DetailGrid5 {
 public:
  explicit TF_DigitacaoPedidoDetalheProduto(TComponent* owner);
  ~TF_DigitacaoPedidoDetalheProduto() override;

  TPageControl* PageControl1{};
  TTabSheet* tabGeral{};
  TTabSheet* tabCriterioExpedicao{};
  TTabSheet* tabCriterioFaturamento{};
  TTabSheet* tabExportacao{};
  TTabSheet* tabObservacao{};

  // ---- "Geral" ----
  TDBEdit* edtProduto{};  // CODIGO_PRODUTO
  TSpeedButton* btnProduto{};
  TDBEdit* edtNomeProduto{};
  TDBEdit* edtQuantidade{};
  TDBEdit* edtDescUnidade{};
  TDBRadioGroup* rgModoEmbarque{};       // "Forma de Expedição": "L", "B"
  TDBRadioGroup* rgTipoUnidadeMedida{};  // "Tipo de Medida": "U", "P"
  TPanel* pnlRefaturamento{};
  TDBEdit* edtQuantidadeExpedido{};
  TDBEdit* edtValorUnitario{};
  TLabel* lblPreco{};  // the price note beside the unit price
  TLabel* lblDesconto{};
  TDBEdit* edtDesconto{};
  TLabel* lblDescontoPct{};
  TLabel* lblComissao{};
  TDBEdit* edtComissao{};
  TLabel* lblComissaoPct{};
  TDBEdit* edtValorTotal{};
  TDBEdit* edtValorTotalPedido{};
  TLabel* lblMedia{};       // "Peso Médio :" or "Unidade Média :"
  TLabel* lblValorMedia{};  // the average the item checks read
  TPanel* pnlQuantidadeAuxiliar{};
  TDBEdit* edtQuantidadeAuxiliar{};
  TDBEdit* edtDescUnidadeProduto{};
  TPanel* pnlCampanha{};
  TDBEdit* edtCampanha{};  // ID_CAMPANHA_FIFO
  TSpeedButton* btnCampanha{};
  TDBEdit* edtDescricaoCampanha{};
  TPanel* pnlProdutoCliente{};
  TDBEdit* edtItemPedidoCliente{};
  TDBEdit* edtCodigoProdutoCliente{};
  TPanel* pnlTabelaPreco{};
  TDBLookupComboBox* cbTabelaPreco{};
  TGroupBox* gbEstoqueComercial{};  // "Estoque Comercial"
  TDBEdit* edtEstoqueVolumes{};
  TDBEdit* edtEstoqueQuantidade{};
  TSpeedButton* btnAtualizaEstoque{};
  TGroupBox* gbEstoqueCota{};  // "Estoque Vendas (Cota)"
  TDBEdit* edtCotaDisponivel{};
  TDBEdit* edtCotaPeso{};
  TSpeedButton* btnAtualizaCota{};

  // ---- "Critério Expedição" ----
  TDBCheckBox* ckPermiteCarregarProducaoDia{};
  TPanel* pnlDesativarValidacao{};
  TDBCheckBox* ckDesativarContrato{};
  TDBEdit* edtOrdemVenda{};
  TSpeedButton* btnOrdemVenda{};
  TDBEdit* edtDescOrdemVenda{};
  TPanel* pnlDestinoAbate{};
  TDBEdit* edtDestinoAbate{};
  TSpeedButton* btnDestinoAbate{};
  TDBEdit* edtDescDestinoAbate{};
  TGroupBox* gbFifoFefo{};
  TRadioButton* rbDataProducao{};  // "Data de Produção"
  TRadioButton* rbDataValidade{};  // "Data de Validade"
  TcxGrid* cxGridCriterio{};
  TcxGridDBTableView* cxGridCriterioDBTV{};
  TSpeedButton* btnIncluiCriterio{};
  TSpeedButton* btnAlteraCriterio{};
  TSpeedButton* btnExcluiCriterio{};
  // " Reservas "
  TGroupBox* gbReservas{};
  TcxGrid* cxGridReservaPallet{};
  TcxGridDBTableView* cxGridReservaPalletDBTV{};
  TSpeedButton* btnReservaPallet{};
  TSpeedButton* btnExcluiReservaPallet{};
  TcxGrid* cxGridReservaCaixa{};
  TcxGridDBTableView* cxGridReservaCaixaDBTV{};
  TSpeedButton* btnReservaCaixa{};
  TSpeedButton* btnExcluiReservaCaixa{};
  TLabel* lblFaltam{};     // after "Faltam:"
  TLabel* lblTotalItem{};  // after "Total do Ítem:"

  // ---- "Critério Faturamento" ----
  TDBEdit* edtProdutoFaturamento{};
  TSpeedButton* btnProdutoFaturamento{};
  TDBEdit* edtNomeProdutoFaturamento{};
  TDBEdit* edtUnidadeFaturamento{};
  TSpeedButton* btnUnidadeFaturamento{};
  TDBEdit* edtDescUnidadeFaturamento{};
  TDBEdit* edtQuantidadeFaturamento{};
  TDBEdit* edtValorUnitarioFaturamento{};
  TDBEdit* edtValorTotalFaturamento{};

  // ---- "Exportação" ----
  TDBEdit* edtDrawnback{};
  TLabel* lblQuantidadeExportacao{};  // "Quilos" or "Unidade"
  TLabel* lblValorQuantidadeExportacao{};
  TGroupBox* gbNotasExportacao{};  // "Nota Entrada Referenciada (Exportação Indireta)"
  TcxGrid* cxGridExportacao{};
  TcxGridDBTableView* cxGridExportacaoDBTV{};
  TSpeedButton* btnIncluiExportacao{};
  TSpeedButton* btnAlteraExportacao{};
  TSpeedButton* btnExcluiExportacao{};

  // ---- "Observação" ----
  TDBMemo* memoObservacao{};

  // ---- datasets ----
  TQuery* Q_Estoque_venda{};
  TDataSource* DS_Estoque_venda{};
  TQuery* Q_Disponibilidade{};
  TDataSource* DS_Disponibilidade{};
  TQuery* Q_Verifica{};
  TQuery* Q_Linha{};
  TQuery* Q_Comissao{};
  TQuery* Q_Parametro_Funcionario{};
  TQuery* Q_CodigoProdutoClienteAnterior{};
  TQuery* Q_TabelaPreco{};
  TDataSource* DS_TabelaPreco{};
  TQuery* Q_CriterioExpedicao{};
  TUpdateSQL* UPD_CriterioExpedicao{};
  TDataSource* DS_CriterioExpedicao{};
  TQuery* Q_Peso{};
  TQuery* Q_ReservaPallet{};
  TDataSource* DS_ReservaPallet{};
  TQuery* Q_ReservaCaixa{};
  TDataSource* DS_ReservaCaixa{};
  TQuery* Q_Reserva{};
  TQuery* Q_ItemPedidoExportacao{};
  TUpdateSQL* UPD_ItemPedidoExportacao{};
  TDataSource* DS_ItemPedidoExportacao{};

  // The export-note dialog, owned by this form for its whole life.
  TF_DigitacaoPedidoDetalheProdutoExportacao* F_Exportacao{};

  // ---- form state ----
  double vSequencialTabelaPreco = 0;
  bool vMultiTabelaAppPedido = false;
  bool AlteraPreco = false;
  std::string Old_produto, New_produto;
  double Old_quantidade = 0, New_quantidade = 0;
  double Quantidade = 0;
  double sequencial_produto = 0;
  double Codigo_Almoxarifado = 0;
  double xPeso = 0, MediaPeso = 0, MediaQuantidade = 0;
  double v_preco_tabela = 0;
  double OldComissao = 0;
  std::string vUnidadeMedida;
  int vVisualizaCriterioFat = 0;
  bool Gravou = false;
  // Shipping criteria (3.142): 0 adding, 1 altering; the criterion's
  // quantity before the change; the item's quantity in units.
  int situacao_alteracao = 0;
  double peso_anterior = 0;
  double quantidade_pedido = 0;

  // ---- the form (3.140) ----
  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormActivate(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void B_NovoClick(TObject* Sender) override;
  void B_GravaClick(TObject* Sender) override;
  void B_SairClick(TObject* Sender) override;
  void FormKeyPress(TObject* Sender, TChar& Key) override;

  void VerificaExpedicao();
  void FocaEditAposMensagem();
  void Estoque_Vendas(double CodigoProduto);
  double RetornaSequencialProduto(double CodigoProduto);
  void AvancaProximoItem();
  void HabilitaEdicaoItem();
  void HabilitaFormaExpedicao();

  void edtProdutoEnter(TObject* Sender);
  void edtProdutoExit(TObject* Sender);
  void btnProdutoClick(TObject* Sender);
  void QuantidadeEnter(TObject* Sender);
  void QuantidadeExit(TObject* Sender);
  void rgTipoUnidadeMedidaClick(TObject* Sender);
  void rgTipoUnidadeMedidaExit(TObject* Sender);
  void rgModoEmbarqueClick(TObject* Sender);
  void edtValorUnitarioExit(TObject* Sender);
  void edtDescontoExit(TObject* Sender);
  void edtComissaoExit(TObject* Sender);
  void btnAtualizaEstoqueClick(TObject* Sender);
  void btnAtualizaCotaClick(TObject* Sender);

  // ---- price, averages and total (3.146) ----
  double BuscaPrecoProduto(const std::string& CodigoProduto);
  void CalculaMedia();
  void Valor_Total();

  // ---- price table, commission, FIFO campaign (3.143) ----
  bool PermiteAlterarPreco(double SequencialTabelaPreco);
  bool validaTabelaPrecoItem();
  bool ValidaPermissaoUsuario(double Comissao);
  bool CampanhaVigente(const std::string& CodigoProduto);
  void PreparaTabelasPreco();
  void cbTabelaPrecoCloseUp(TObject* Sender);
  void cbTabelaPrecoExit(TObject* Sender);
  void ComissaoAoMostrar();
  void PassoComissao();
  void PassoCampanha();
  void btnCampanhaClick(TObject* Sender);
  void edtCampanhaExit(TObject* Sender);

  // ---- shipping and invoicing criteria (3.142) ----
  void ConfiguraCriterios();
  void TipoCriterio();
  void ColunasCriterio();
  void btnIncluiCriterioClick(TObject* Sender);
  void btnAlteraCriterioClick(TObject* Sender);
  void btnExcluiCriterioClick(TObject* Sender);
  void ckDesativarContratoClick(TObject* Sender);
  void btnOrdemVendaClick(TObject* Sender);
  void edtOrdemVendaExit(TObject* Sender);
  void btnDestinoAbateClick(TObject* Sender);
  void edtDestinoAbateExit(TObject* Sender);
  void btnProdutoFaturamentoClick(TObject* Sender);
  void edtProdutoFaturamentoExit(TObject* Sender);
  void btnUnidadeFaturamentoClick(TObject* Sender);
  void edtUnidadeFaturamentoExit(TObject* Sender);
  void CalculaValorFaturamento();
  void Q_CriterioExpedicaoAfterInsert(TDataSet& DataSet);
  void Q_CriterioExpedicaoBeforePost(TDataSet& DataSet);

  // ---- reservations (3.141) ----
  void AtualizaDadosReserva();
  void btnReservaPalletClick(TObject* Sender);
  void btnReservaCaixaClick(TObject* Sender);
  void btnExcluiReservaPalletClick(TObject* Sender);
  void btnExcluiReservaCaixaClick(TObject* Sender);

  // ---- export data (3.144) ----
  void ConfiguraExportacao();
  void AtualizaQuantidadeExportacao();
  void validaQuantidadeExpIndireta();
  // The same check when the form closes: false keeps the form open. After
  // "Sair" it is the form's own item, as stored, that is checked.
  bool ExportacaoFecha(bool Saindo);
  void btnIncluiExportacaoClick(TObject* Sender);
  void btnAlteraExportacaoClick(TObject* Sender);
  void btnExcluiExportacaoClick(TObject* Sender);

  // The order detail and list whose records this form edits and reads.
  TF_DigitacaoPedidoDetalhe* Detalhe() const;
  TF_DigitacaoPedido* Lista() const;
  // The order record (the list's MainTable).
  TQuery* Pedido() const;
  bool Inserindo() const;
  bool Editando() const;

 private:
  void MontaGeral();
  void MontaCriterios();
  void MontaExportacao();
  void MontaDatasets();
  // Saves the item (post, apply, commit) and puts it back in edit, for the
  // satellites that write rows of their own tied to the stored item.
  void GravaItemEVoltaEdicao();
  void ReabreCriterios();
  void ReabreExportacao();
  void TipoUnidadeParaEdicao();
  bool ProdutoNaTabela(double Produto);
  // Enter moves on; in a grid, to the next column.
  void AvancaFoco();
  bool avancando_ = false;
  // "Sair" gives the item's changes up before the form closes: the close
  // then checks the item the form was opened on, as stored, by this key
  // (Null when the item was never stored, which leaves nothing to check).
  bool saindo_ = false;
  Variant itemAoSair_;
};

extern TF_DigitacaoPedidoDetalheProduto* F_DigitacaoPedidoDetalheProduto;

}  // namespace vorta
