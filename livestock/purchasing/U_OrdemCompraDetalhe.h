#pragma once
// The cattle purchase-order detail: one order with its items, payment forms,
// receptions, slaughter batches and ICMS guides. It owns no order query:
// MainTable is the order list's MainTable (F_OrdemCompra), every header
// control is bound to the list's DS_MainTable, and the save writes the row
// with the list's update statements in one transaction.
//
// The list creates the detail into F_OrdemCompraDetalhe for each use and
// releases it afterwards: NovoRegistro, AlteraRegistro or ExcluiRegistro on
// its MainTable. It reads the list's Q_Empresa (the chosen line),
// Q_Parametros, Q_Parametro_Compra (opened again by the show) and `form`:
// "O" runs the button rules of the order's situation, "F" (the settlement)
// limits the screen to the slaughter batches.
//
// The source lives in U_OrdemCompraDetalhe/, one file per concern:
//   Construcao   the header, the situation tool bar and the tabs
//   Datasets     the screen's own datasets and their statements
//   Abertura     creation and show
//   Abas         the tab changes and the receptions
//   Botoes       the button rules of the order's situation
//   Rotinas      the small routines the other concerns call
//   Fechamento   the close: the pending save, weights and modification
// Each concern still to come (the parties' lookups, situations and
// approval, items and their form, payment forms, advances, batch prices,
// weighings, prints, monitoring, discount table, payee accounts) adds its
// own file and its members under its heading below; the show marks where
// each one's set-up step goes.
#include <string>

#include "frame/C_DetailGrid5.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_OrdemCompra;

inline constexpr TClassInfo kTF_OrdemCompraDetalhe{"TF_OrdemCompraDetalhe", &kTF_DetailGrid5};

class TF_OrdemCompraDetalhe : public TF_DetailGrid5 {
  VORTA_CLASS(kTF_OrdemCompraDetalhe)
 public:
  explicit TF_OrdemCompraDetalhe(TComponent* owner);
  ~TF_OrdemCompraDetalhe() override;

  // The order list whose row the screen edits.
  TF_OrdemCompra* Lista() const;

  // ---- number, buyer and dates
  TPanel* Panel1{};
  TDBEdit* DBText2{};  // "Número Ordem Compra"
  TPanel* Panel5{};    // the buyer
  TDBEdit* DBEdit7{};  // "Código Funcionário"
  TDBEdit* DBText5{};  // "Comprador Ordem Compra"
  TPanel* Panel64{};
  TDBEdit* DBText3{};   // "Data" (opening)
  TDBEdit* DBText4{};   // DATA_FECHAMENTO
  TDBEdit* DBText6{};   // USUARIO_FECHAMENTO
  TDBEdit* DBText7{};   // "Descrição Situação"
  TDBEdit* DBText8{};   // DATA_APROVACAO
  TDBEdit* DBText9{};   // USUARIO_APROVACAO
  TDBEdit* DBText10{};  // "Comprador" (who created the order)
  TLabel* lblValidadeOc{};
  TDBEdit* DBTextValidade{};

  // ---- parties: assessor, rancher, property, slaughter responsible
  // The codes are shown read-only until their exits, which validate them and
  // fill the stored ids, are carried.
  TPanel* Panel25{};
  TDBEdit* DBEdit1{};  // "Código Assessor"
  TSpeedButton* SpeedButton12{};
  TDBEdit* DBTextAssessor{};
  TDBEdit* DBEdit2{};  // "Código Pecuarista"
  TSpeedButton* SpeedButton9{};
  TDBEdit* DBTextPecuarista{};
  TDBEdit* DBEdit3{};  // ID_PROPRIEDADE_RURAL
  TSpeedButton* SpeedButton10{};
  TDBEdit* DBTextPropriedade{};
  TDBEdit* DBTextCidade{};
  TDBEdit* DBTextUF{};
  TDBEdit* DBTextDistanciaAsfalto{};
  TDBEdit* DBTextDistanciaTerra{};
  TDBEdit* DBTextDistanciaTotal{};
  TLabel* LbCar{};
  TDBEdit* DBCar{};
  TDBMemo* cxDBRoteiro{};  // the property's route (Q_PropriedadeRural)
  TPanel* PNL_ResponsavelAbate{};
  TDBEdit* DBEDT_ResponsavelAbate{};  // CODIGO_RESPONSAVEL_ABATE
  TSpeedButton* BTN_ResponsavelAbate{};
  TDBEdit* DBTextResponsavelAbate{};
  TPanel* pnlOrdemRecebimento{};
  TDBEdit* DBEditOrdemRecebimento{};  // ID_ORDEM_RECEBIMENTO
  TDBEdit* DBTextOrdemRecebimento{};  // PROCEDENCIA_ORDEM_RECEBIMENTO

  // ---- situation tool bar: close, cancel, approve, modify
  TToolBar* ToolBar2{};
  TSpeedButton* SpeedButton25{};  // "&Fechar"
  TSpeedButton* SpeedButton28{};  // "&Cancelar"
  TSpeedButton* SpeedButton38{};  // "A&provar"
  TSpeedButton* btnModificar{};   // "&Modificar"

  // ---- tabs
  TPageControl* PageControl2{};
  TTabSheet* TabSheet2{};                 // "Negociação"
  TTabSheet* TabSheet5{};                 // "Adiantamentos"
  TTabSheet* TabSheet9{};                 // "Recebimento"
  TTabSheet* TabSheet12{};                // "Lotes Abate"
  TTabSheet* tabContaBancaria{};          // "Contas Bancárias"
  TTabSheet* tabApiIntegracao{};          // "API Integração"
  TTabSheet* TabSheet3{};                 // "Observação"
  TTabSheet* tabMonitoramento{};          // "Monitoramento"
  TTabSheet* TbS_GuiaRecolhimentoICMS{};  // "Guia Recolhimento ICMS"

  // "Negociação": the negotiation pages
  TPageControl* PageControl1{};
  TTabSheet* TabGeral{};                  // "Geral"
  TTabSheet* TabPesoVivo{};               // "Peso Vivo" (of the order)
  TTabSheet* tbPropriedadeRecebimento{};  // "Propriedade Recebimento"
  TTabSheet* TabPesoVivoLote{};           // "Peso Vivo" (per batch)
  TcxDBDateEdit* DBDateEmbarque{};        // "Data Embarque"
  TcxDBDateEdit* DBDateAbate{};           // "Data Abate"
  TDBEdit* DBEdit4{};                     // "Código Moeda"
  TSpeedButton* b_moeda{};
  TDBEdit* DBTextMoeda{};
  TPanel* pnlTipoAbate{};
  TcxDBRadioGroup* cxDBRadioGroup1{};           // TIPO_ABATE
  TcxDBRadioGroup* cxDBRadioGroupNegociacao{};  // "Peso Morto"
  TDBCheckBox* DBCheckBox2{};                   // "Pesar Balança"
  TDBCheckBox* DBCheckBox4{};                   // "Funrural"
  TDBCheckBox* DBCheckBox1{};                   // COMPRA_TRANSFERENCIA
  TDBCheckBox* DBCheckBox5{};                   // PARTICIPA_PROGRAMA_BONUS
  TDBCheckBox* DBCheckDesconsideraDespesaAcessoria{};
  TDBCheckBox* DBCheckRastreado{};
  TGroupBox* gbNegociacaoMercadoFuturo{};
  TDBCheckBox* ckbNegociacaoMercadoFuturo{};
  TDBEdit* DBTextSituacaoMercadoFuturo{};
  TDBEdit* DBEditPesoOrigem{};  // the live-weight figures
  TDBEdit* DBEditPesoLiquidoBalancao{};
  TDBEdit* DBEditRendimentoNegociado{};
  TDBEdit* DBEditRendimentoReal{};
  // "Negociação": items and the order's discount table
  TPageControl* pageControlItens{};
  TTabSheet* tabItens{};           // "&Itens"
  TTabSheet* tabTabelaDesconto{};  // "&Tabela de Descontos"
  TDBGrid* DBGrid13{};
  TSpeedButton* SpeedButton6{};   // add an item
  TSpeedButton* SpeedButton11{};  // change the item
  TSpeedButton* SpeedButton13{};  // delete the item
  TSpeedButton* btnIncluirTabelaDesconto{};
  TSpeedButton* btnAlterarTabelaDesconto{};
  // "Negociação": payment forms and transport
  TGroupBox* GroupBoxFormaPagamento{};  // "Forma de &Pagamento"
  TDBGrid* DBGrid14{};
  TSpeedButton* SpeedButton15{};           // add a payment form
  TSpeedButton* SpeedButton16{};           // delete the payment form
  TGroupBox* GroupBoxTransporte{};         // "Transporte"
  TcxDBRadioGroup* RuzaviDBRadioGroup1{};  // "Tipo Frete"
  TDBEdit* DBEdit6{};                      // "Código Transportadora"
  TSpeedButton* b_transportadora{};
  TDBEdit* DBTextTransportadora{};
  TDBEdit* DBEditQuantidadeCaminhao{};
  TDBMemo* DBMemoTransporte{};  // OBSERVACAO_TRANSPORTE

  // "Recebimento": the receptions and their cattle per species
  TcxGrid* cxGridRecebimento{};
  TcxGridDBTableView* cxGridRecebimentoDBTableView1{};
  TcxGrid* cxGridGadoRecebido{};
  TcxGridDBTableView* cxGridGadoRecebidoDBTableView1{};

  // "Lotes Abate": the batches
  TcxGrid* cxGrid2{};
  TcxGridDBTableView* cxGrid2DBTableView1{};
  TSpeedButton* btnAcerto{};  // "Acerto": the settlements of the order
  // The batches' schedule (LotesPreco*.cpp, Pesagens.cpp, LiberaFaturamento.cpp)
  TSpeedButton* SpeedButton39{};  // "Cadastrar Escala de Abate"
  TPopupMenu* PopupMenuLotes{};
  TMenuItem* Detalhes1{};  // "&Detalhe" (F3)
  TDBMemo* DBMemoObservacoesAcerto{};
  // "Preços do Lote": the focused batch's price rows and their buttons
  TGroupBox* gbPrecosLote{};
  TPageControl* PageControlPrecosLote{};
  TTabSheet* TabSheetPesoMorto{};  // "Carcaças Abatidas"
  TTabSheet* TabSheetPesoVivo{};   // "Peso Vivo"
  TcxGrid* cxGrid1{};
  TcxGridDBBandedTableView* cxGrid1DBBandedTableView1{};
  TSpeedButton* SpeedButton1{};         // "Altera Preços do Lote "
  TSpeedButton* SpeedButton2{};         // "Gera Pesagem das Carcaças" (shown by Visualizar1)
  TSpeedButton* SpeedButton3{};         // "Imprime Romaneio de Abate"
  TSpeedButton* SpeedButton4{};         // "Alterar Classificação"
  TSpeedButton* SpeedButton5{};         // "Imprimir Acerto"
  TSpeedButton* b_LiberaFaturamento{};  // its hint says whether it releases or undoes
  TCheckBox* cbxReciboUnico{};
  TLabel* lb_Comissao{};
  TDBEdit* DBE_Comissao{};  // VALOR_COMISSAO
  // The batch's totals
  TPanel* pnlTotaisLote{};
  TLabel* Label75{};  // "Valor Bruto" / "Valor Total"
  TDBEdit* DBTextTotalGeral{};
  TLabel* lblFunruralLote{};
  TDBEdit* DBTextFunruralLote{};
  TPanel* Panel3{};  // the bonuses
  TDBEdit* DBTextBonusFidelidade{};
  TDBEdit* DBTextBonusUE{};
  TDBEdit* DBTextBonusQualidade{};
  TLabel* Label26{};    // "Valor Líquido"
  TDBEdit* DBText19{};  // VALOR_LIQUIDO
  TPopupMenu* PopupMenuPrecos{};
  TMenuItem* Visualizar1{};  // "Visualizar Tudo", its shortcut from FUNCAO
  // "Negociação" / "Peso Vivo" per batch: farm weight against slaughter weight
  TcxGrid* cxGrid6{};
  TcxGridDBBandedTableView* cxGrid6DBBandedTableView1{};
  TSpeedButton* bNegociacaoPesoVivoLote{};

  // "API Integração"
  TDBEdit* edtIdOrdemCompraIntegracao{};  // "Ordem Compra Origem"

  // "Observação"
  TDBMemo* DBMemoObservacao{};             // "Observação"
  TDBMemo* DBMemoObservacaoRecebimento{};  // "Observação Recebimento"

  // "Guia Recolhimento ICMS"
  TcxGrid* cxGridGuia{};
  TcxGridDBTableView* cxGridGuiaDBTableView1{};

  // ---- datasets
  TDataSource* DS_OrdemCompra{};  // the list's DS_MainTable
  TQuery* Q_Parametros{};
  TQuery* Q_Funcionario{};
  TQuery* Q_Tipo_Entidade{};
  TQuery* Q_Entidade{};
  TQuery* Q_Item_Ordem_Compra_Gado{};
  TUpdateSQL* Upd_Item_Ordem_Compra{};
  TDataSource* DS_Item_Ordem_Compra_Gado{};
  TQuery* Q_Forma_Pagamento{};
  TDataSource* DS_Forma_Pagamento{};
  TQuery* Q_LoteAbate{};
  TDataSource* DS_LoteAbate{};
  TQuery* Q_Consulta_Acerto{};
  TQuery* Q_Recebimento{};
  TDataSource* DS_Recebimento{};
  TQuery* Q_GadoRecebido{};
  TDataSource* DS_GadoRecebido{};
  TQuery* Q_PropriedadeRural{};
  TDataSource* DS_PropriedadeRural{};
  TQuery* Qr_OrdemComprasGuia{};
  TDataSource* DS_OrdemComprasGuia{};
  TQuery* Q_Atualiza_Pesos{};
  // The batches' prices and totals (LotesPrecoDados.cpp)
  TUpdateSQL* Upd_LoteAbate_obsAcerto{};
  TQuery* Q_LoteAbatePreco{};
  TUpdateSQL* Upd_LoteAbatePreco{};
  TDataSource* DS_LoteAbatePreco{};
  TQuery* Q_TotalLAPreco{};
  TDataSource* DS_TotalLAPreco{};
  TQuery* Q_TotalLoteAbatePreco{};
  TQuery* Q_PesagemCarcaca{};   // the romaneio's header of the focused batch
  TQuery* Q_RetornaPesagens{};  // its reclassified weighings
  TQuery* Q_EspecieGado{};  // the species of the order's producer notes
  TDataSource* DS_EspecieGado{};
  TQuery* Q_EspecieGadoPauta{};  // the species on the order's price rows
  TDataSource* DS_EspecieGadoPauta{};
  TQuery* Q_LoteAbateNegociacao{};
  TUpdateSQL* UPDSQL_LoteAbateNefociacao{};
  TDataSource* DS_LoteAbateNegociacao{};

  // ---- the screen's state
  double quantidade_inicial = 0;
  double quantidade_anterior = 0;
  bool vLiberandoFaturamento = false;
  bool permite_alterar_precos_lote = false;
  bool login_alteracao_LoteAbatePreco = false;
  double v_aliquota_funrural = 0;
  double v_id_modifica_oc = 0;
  int vAssessorAnterior = 0;
  int gera_faturamento_ordem_compra = 0;
  int digita_funrural_ordem_compra = 0;
  bool forma_pagamento = false;
  bool digita_comissao = false;
  std::string GuardaEntradaUF, GuardaSaidaUF;
  std::string LogVorta;
  // The batches and their prices: the focused batch may be released
  // (b_LiberaFaturamento offers the release) or undone; the weighed heads
  // and gross weight of the batch as they were when it was focused; the
  // batch one click in the batches grid picked.
  bool liberado_faturamento = false;
  double peso_inicial = 0;
  double id_lote_abate = 0;

  // ---- routines
  // Reopens the order's items.
  void AtivaQuery();
  // The button rules of the order's situation (Query: the order row).
  void AtivaBotoes(TQuery* Query);
  // Positions Q_Entidade on the entity of a code (no row: ID_ENTIDADE null).
  void AtivaEntidade(const Variant& Entidade);
  // New items may still be added to an approved or received order.
  bool habilitaBotaoInclui();
  // The accessory-expense box may change while the order has no settlement.
  void HabilitaDespesaAcessoria(const Variant& OrdemCompra);
  // The order has a settlement that is not cancelled.
  bool ExisteAcerto();

  // ---- the batches and their prices
  // Rounds to 2 decimals, halves to the even neighbour (every caller passes 2).
  static double ArredondaValor(int casas, double valor);
  // The focused price row's net weight from its gross weight and discounts.
  void AtualizaPesoLiquido();
  // The funrural value of the focused price row.
  double CalculaFunruralItem();
  // An empty routine the weighing generation and the batch buttons call.
  void AtualizaControlesLote();
  // False, with the reason, when the slaughter schedule may not add a batch
  // to the order: it was received or already has one.
  bool LancarLoteAbatePreco(const Variant& OrdemCompra);
  // Price change mode after the login: Conectou is what the login answered.
  void IniciaAlteracaoPrecos(bool Conectou);
  // The price columns the clerk may edit on the current row (Inicio: the
  // row current when the mode starts).
  void ConfiguraEdicaoPrecos(bool Inicio);
  // The price grid allows no editing nor focusing.
  void BloqueiaEdicaoPrecos();
  // The lot's release controls and action buttons for the focused batch.
  void AtivaBotoesLote();
  void HabilitaValorComissao(bool habilita);
  void DigitaValorComissao();
  // Enables (true) or locks (false) the negotiation fields.
  void liberaDadosNegociacao(bool libera);
  // Releases the focused batch's price and batch edits to the database.
  void GravaLotesPendentes();
  // The release chain: each check warns and aborts.
  bool VerificaCurralNaoAlocado(const Variant& DataAbate, const Variant& Empresa,
                                const Variant& OrdemCompra);
  bool VerificaLoteEncerrado(const Variant& Lote);
  void ValidaCotaLiberacaoPreco();
  void AtualizaSituacaoItens(const std::string& Situacao);

  // ---- handlers
  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void PageControl1Change(TObject* Sender);
  void PageControl2Change(TObject* Sender);
  void Q_RecebimentoAfterScroll(TDataSet& DataSet);
  void btnAcertoClick(TObject* Sender);
  void cxGrid2DBTableView1FocusedRecordChanged(TObject* Sender);
  void cxGrid2DBTableView1CellClick(TObject* Sender);
  void cxGrid1DBBandedTableView1CellClick(TObject* Sender);
  void Q_LoteAbateAfterInsert(TDataSet& DataSet);
  void Q_LoteAbateAfterPost(TDataSet& DataSet);
  void Q_LoteAbatePrecoBeforeOpen(TDataSet& DataSet);
  void Q_LoteAbatePrecoAfterOpen(TDataSet& DataSet);
  void Q_LoteAbatePrecoBeforePost(TDataSet& DataSet);
  void Q_LoteAbatePrecoAfterPost(TDataSet& DataSet);
  void Q_LoteAbatePrecoAfterScroll(TDataSet& DataSet);
  void Q_LoteAbateNegociacaoAfterOpen(TDataSet& DataSet);
  void Q_LoteAbateNegociacaoBeforePost(TDataSet& DataSet);
  void Q_LoteAbateNegociacaoAfterPost(TDataSet& DataSet);
  void PageControlPrecosLoteChange(TObject* Sender);
  void SpeedButton1Click(TObject* Sender);
  void SpeedButton2Click(TObject* Sender);
  void SpeedButton4Click(TObject* Sender);
  void SpeedButton39Click(TObject* Sender);
  void Visualizar1Click(TObject* Sender);
  void bNegociacaoPesoVivoLoteClick(TObject* Sender);
  void b_LiberaFaturamentoClick(TObject* Sender);
  void B_GravaClick(TObject* Sender) override;
  void B_SairClick(TObject* Sender) override;

 private:
  void MontaDatasets();
  void MontaCabecalho();
  void MontaSituacoes();
  void MontaAbas();
  void MontaNegociacao();
  void MontaAbasSecundarias();
  // The approval lock of an approved, received or closed order.
  void TravaAprovacao(bool naAbertura);
  // The slaughter-type panel is editable while no carcass is released for entry.
  void HabilitaTipoAbate();
  // What closing does once the order is saved or left: the batch prices'
  // package off, the weights checked, a modification sent, the list again.
  void FechaOrdem();
  // The order's number, as the datasets bind it.
  Variant NumeroOrdem() const;
  // The "Lotes Abate" page's batches grid, price grid, buttons and totals,
  // and their datasets.
  void MontaLotesPreco();
  void MontaDatasetsLotesPreco();
  // Reopens the focused batch's price rows with the batch's advances.
  void AbrePrecosLote();
  // Reopens the batch totals under the grid.
  void AbreTotaisLote();
  // The price grid's column of a field.
  TcxGridDBColumn* ColunaPreco(const char* Campo) const;
  // The login before the prices change; the dialog answers whether it
  // connected.
  bool LoginOrdemCompra();
  // The reason for a changed unit price; false when none was given.
  bool JustificativaValorUnitario();
  // The column validations and searches of the price grid.
  void ValidaColunaPreco(const char* Campo, const std::string& Valor);
  void PesquisaColunaPreco(const char* Campo);
  // Price change mode on, and who may change dead-weight prices.
  bool ModoAlteracaoPrecos() const { return login_alteracao_LoteAbatePreco; }
  // A numeric column of a row, 0 when null ("= 1" compares with this).
  static double Num(TDataSet* DataSet, const char* Campo);
};

extern TF_OrdemCompraDetalhe* F_OrdemCompraDetalhe;

}  // namespace vorta
