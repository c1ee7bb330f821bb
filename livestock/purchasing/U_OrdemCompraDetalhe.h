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
//   Adiantamentos    the advances to the rancher, their payables and receipt
//   ContasBancarias  the bank accounts the order's settlement is paid into
//   Itens        the items, their checks, price status and the order's totals
//   Pagamentos   the payment forms, each row stored as it is posted
//   TabelaDesconto  the order's copy of the carcass discount table
//   Monitoramento  the monitoring of the order's rural properties
//   Situacoes    closing, cancelling and approving the order, and their undo
//   Partes       the parties: assessor, rancher, property, currency,
//                carrier and slaughter responsible, with their searches
//   Negociacao   the negotiation header: buyer, slaughter type and
//                destination, signature card, freight, future market, a new
//                order and the modification of an approved one
//   Recebimento  the reception property and the receipt-order link
//   Comissao     the items' commission rates, the funrural rate and the
//                live-weight figures
// Each concern still to come adds its own file and its members under its
// heading below; the show marks where each one's set-up step goes.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frame/C_DetailGrid5.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TBandedReport;
class TF_OrdemCompra;
class TRDprint;
class tNicePlanetAPI;

// The assessor's commission type as the items' rates follow it.
struct TComissaoEspecie {
  int idEspecieComissao = 0;         // the type (ID_TIPO_COMISSAO)
  int utiliza = 0;                   // 1: a percentage per species
  int permite_alterar_aliquota = 0;  // the type's ALTERAR_ALIQUOTA_NEGOCIACAO
};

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
  TSpeedButton* SpeedButton14{};
  TDBEdit* DBText26{};  // "Comprador Ordem Compra"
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
  // Each code is typed or searched (F3 in its edit); leaving the edit checks
  // it and fills the stored id and the names and places shown beside it.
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
  TDBEdit* DBTXT_ResponsavelAbate{};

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
  TDBEdit* txtDescricaoSituacaoMercadoFuturo{};
  TDBMemo* edtJustificativaMercadoFuturo{};  // JUSTIFICA_RECUSA_NEGOCIACAO
  TDBEdit* DBEdt_Procedencia{};              // SIGLA of the slaughter destination
  TSpeedButton* b_destino_abate{};
  TDBEdit* DBTProcedencia{};  // DESCRICAO_DESTINO_ABATE
  TPanel* pnlCartaoAssinatura{};
  TLabel* lblCartaoAssinatura{};
  // "Peso Vivo": the order's live-weight figures
  TDBEdit* edtPesoOrigem{};
  TDBEdit* edtPesoLiquidoBalancao{};
  TDBEdit* edtRendimentoNegociado{};
  TDBEdit* edtRendimentoReal{};
  TDBEdit* edtPesoViagemCB{};
  TDBEdit* edtSobraCab{};
  TDBEdit* edtLucroLote{};
  TDBEdit* edtReducaoCusto{};
  // "Propriedade Recebimento": where the cattle are received from
  TDBEdit* edtPecuaristaReceb{};  // CODIGO_ENTIDADE_RECEB
  TSpeedButton* btnPecuaristaReceb{};
  TDBEdit* txtPecuaristaReceb{};
  TDBEdit* edtPropriedadeReceb{};  // ID_PROPRIEDADE_RURAL_RECEB
  TSpeedButton* btnPropriedadeReceb{};
  TDBEdit* txtPropriedadeSec{};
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
  // The funrural line of the order's totals.
  TPanel* pnlFunrural{};
  TLabel* Label27{};  // DESCRICAO_FUNRURAL
  TLabel* lblFunrural{};
  TLabel* lblPercentualFunrural{};
  TDBEdit* DBTextValorFunrural{};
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
  // The receipt order the purchase order is received through.
  TPanel* pnlOrdemRecebimento{};
  TDBEdit* DBEditOrdemRecebimento{};  // ID_ORDEM_RECEBIMENTO
  TSpeedButton* bPesquisaOrdemRecebimento{};
  TDBEdit* DBTextOrdemRecebimento{};  // PROCEDENCIA_ORDEM_RECEBIMENTO
  // "Vincular Recebimento" or "Desfazer Vínculo": the caption is the state.
  TSpeedButton* b_vincularOrdemRecebimento{};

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

  // ---- rural-property monitoring (U_OrdemCompraDetalhe/Monitoramento.cpp)
  // With the purchase parameters' NicePlanet integration on, the order's
  // properties are monitored by the outside service: each request and its
  // answer is a row of VORTA_PEC.ORDEM_COMPRA_MONITORAMENTO, and the
  // monitoring key of an answered request becomes the order's TAC number.
  // "Geral": the order's property; "Propriedade Recebimento": the one the
  // cattle are received from.
  TPanel* pnlNumeroMonitoramentoTac{};
  TDBEdit* DBEdtNumeroTAC{};  // NUMERO_MONITORAMENTO_TAC
  TSpeedButton* btnIntegracaoNicePlanet{};
  TDBEdit* edtMonitTacReceb{};  // NUMERO_MONIT_TAC_RECEB
  TSpeedButton* btnSolicitacaoReceb{};
  // "Monitoramento": the requests (newest first) and the monitoring of the
  // current one.
  TGroupBox* grpSolicitacao{};
  TSpeedButton* bNovaSolicitacao{};
  TSpeedButton* btnAtualizaSolicitacao{};
  TcxGrid* cxGridSolicitacao{};
  TcxGridDBBandedTableView* grdSolicitacao{};
  TGroupBox* grpMonitoramento{};
  TcxGrid* cxGridMonitoramento{};
  TcxGridDBBandedTableView* grdMonitoramento{};
  TQuery* Q_OrdemCompraMonitoramento{};
  TUpdateSQL* UpdateSQLOrdemCompraMonitoramento{};
  TDataSource* DS_OrdemCompraMonitoramento{};
  TQuery* Q_Monitoramento{};
  TDataSource* DS_Monitoramento{};
  // The panel, pages and requests by the integration switch and the
  // order's situation (the show and the button rules run it).
  void ConfiguraMonitoramento();
  // Closing the order needs its TAC number while the integration is on.
  bool ValidaNumeroMonitoramentoTAC();
  // The two property buttons ask for a request or consult it, by the
  // current request.
  void AtualizaBotoesMonitoramento();
  void btnIntegracaoNicePlanetClick(TObject* Sender);
  void btnAtualizaSolicitacaoClick(TObject* Sender);
  void Q_OrdemCompraMonitoramentoAfterInsert(TDataSet& DataSet);
  void Q_OrdemCompraMonitoramentoAfterPost(TDataSet& DataSet);
  void Q_OrdemCompraMonitoramentoAfterScroll(TDataSet& DataSet);

  // "Observação"
  TDBMemo* DBMemoObservacao{};             // "Observação"
  TDBMemo* DBMemoObservacaoRecebimento{};  // "Observação Recebimento"

  // "Guia Recolhimento ICMS"
  TcxGrid* cxGridGuia{};
  TcxGridDBTableView* cxGridGuiaDBTableView1{};

  // ---- advances to the rancher ("Adiantamentos"). The advance form
  // (F_OrdemCompraAdiantamento, created with the screen) edits Q_Adiantamento's
  // current row; the checks of a posted advance are this screen's.
  TDBGrid* DBGrid15{};
  TSpeedButton* SpeedButton18{};  // add an advance
  TSpeedButton* SpeedButton19{};  // change the advance
  TSpeedButton* SpeedButton20{};  // delete the advance
  TSpeedButton* SpeedButton7{};   // the advance's payable title
  TSpeedButton* SpeedButton8{};   // "Imprimir Recibo"
  TPopupMenu* PopupMenuAdiantamento{};
  TMenuItem* Adiciona2{};
  TMenuItem* Modifica2{};
  TMenuItem* Exclui2{};
  TDBEdit* DBTextTotalAdiantado{};  // "Total do Valor Adiantado:"
  TDBEdit* DBTextTotalDeduzir{};    // "Total a Deduzir do Acerto Final:"
  TQuery* Q_Adiantamento{};
  TUpdateSQL* UpdAdiantamento{};
  TDataSource* DS_Adiantamento{};
  TQuery* Q_Total_Adiantamento{};
  TDataSource* DS_Total_Adiantamento{};

  // ---- payee bank accounts ("Contas Bancárias"). The dialog
  // F_OrdemCompraContaFavorecido edits Q_AcertoContasBancarias' current row;
  // posting it registers the account (this screen's before-post).
  TcxGrid* cxGrid3{};
  TcxGridDBBandedTableView* cxGrid3DBBandedTableView1{};
  TSpeedButton* btn_NovoContaBancaria{};
  TSpeedButton* btn_ExcluiContaBancaria{};
  TQuery* Q_AcertoContasBancarias{};
  TUpdateSQL* UpdAcertoContasBancarias{};
  TDataSource* DS_AcertoContasBancarias{};

  // The signature card of the rancher, when the destination asks for it.
  TSpeedButton* bVisualizarCartaoAssinatura{};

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
  TQuery* Q_PesagemCarcaca{};   // the romaneio's header: the batch, its rancher and property
  TQuery* Q_RetornaPesagens{};  // its reclassified weighings
  TQuery* Q_EspecieGado{};      // the species of the order's producer notes
  TDataSource* DS_EspecieGado{};
  TQuery* Q_EspecieGadoPauta{};  // the species on the order's price rows
  TDataSource* DS_EspecieGadoPauta{};
  TQuery* Q_LoteAbateNegociacao{};
  TUpdateSQL* UPDSQL_LoteAbateNefociacao{};
  TDataSource* DS_LoteAbateNegociacao{};
  // The parties' lookups: the property's distances from the plant and its
  // latest block, a state's guide price, the rancher's signature card, the
  // order's sales contracts, the live-weight totals.
  TQuery* Q_RetornaKM{};
  TQuery* Q_VerificaSituacao{};
  TQuery* Q_AtualizaPauta{};
  TQuery* Q_PecuaristaCartaoAssinatura{};
  TQuery* Q_ContratoVenda{};
  TQuery* Q_TotaisNegociacaoPesoVivo{};

  // ---- items, payment forms and the order's discount table
  // (U_OrdemCompraDetalhe/Itens.cpp, Pagamentos.cpp, TabelaDesconto.cpp).
  // Items are entered in TF_OrdemCompraItens and written by its save; a
  // payment form is stored as soon as its row is posted or deleted; the
  // discount copy follows the items' species and commits block by block.
  TQuery* Q_Totais{};
  TQuery* QPrecoOriginacaoItem{};
  TUpdateSQL* UpdForma_Pagamento{};
  TQuery* Q_Porcentagem{};
  TPopupMenu* PopupMenuFormaPagamento{};
  TMenuItem* Adiciona5{};
  TMenuItem* Exclui5{};
  TQuery* Q_TabelaDesconto{};
  TUpdateSQL* UDT_TabelaDesconto{};
  TDataSource* DS_TabelaDesconto{};
  TQuery* Q_ConsultaTabelaDesconto{};
  TQuery* Q_VerificaTabelaDesconto{};
  TcxGrid* cxGridTabelaDesconto{};
  TcxGridDBTableView* tbvTabelaDesconto{};

  // The order's value, heads, pauta, ICMS and funrural from its items, into
  // the order row (put into edit; saved with the order).
  void CalculaTotais();
  // False, after its warning, when species are validated and a batch of the
  // order is closed.
  bool validarLoteEncerradoComNegociacaoOC();
  // Copies into the order the company's discount entries of a species it
  // does not hold yet; removes them when no other item than Item keeps the
  // species. Each row's block commits at once.
  void InsereTabelaDescontoEspecie(const Variant& Empresa, const Variant& Especie,
                                   const Variant& Ordem);
  void RemoveTabelaDescontoEspecie(const Variant& Empresa, const Variant& Especie,
                                   const Variant& Ordem, const Variant& Item);
  // The discount page, shown and read when the company keeps the copy.
  void AtivaTabelaDesconto();
  // The commission type of the order's own assessor, as the items use it.
  TComissaoEspecie ComissaoDoAssessor();

  void SpeedButton6Click(TObject* Sender);
  void SpeedButton11Click(TObject* Sender);
  void SpeedButton13Click(TObject* Sender);
  void Q_Item_Ordem_Compra_GadoAfterInsert(TDataSet& DataSet);
  void Q_Item_Ordem_Compra_GadoBeforePost(TDataSet& DataSet);
  void Q_Item_Ordem_Compra_GadoAfterPost(TDataSet& DataSet);
  void Q_Item_Ordem_Compra_GadoBeforeDelete(TDataSet& DataSet);
  void Q_Item_Ordem_Compra_GadoAfterDelete(TDataSet& DataSet);
  void DBGrid13GetCellFont(TDBGrid* Sender, int RecNo, TColumn* Column, TGridDrawState State,
                           TFont& Font);
  void SpeedButton15Click(TObject* Sender);
  void SpeedButton16Click(TObject* Sender);
  void Q_Forma_PagamentoBeforeInsert(TDataSet& DataSet);
  void Q_Forma_PagamentoAfterInsert(TDataSet& DataSet);
  void Q_Forma_PagamentoBeforePost(TDataSet& DataSet);
  void Q_Forma_PagamentoAfterPost(TDataSet& DataSet);
  void DBGrid14Enter(TObject* Sender);
  void DBGrid14ColEnter(TObject* Sender);
  void DBGrid14ColExit(TObject* Sender);
  void DBGrid14KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void DBGrid14KeyPress(TObject* Sender, TChar& Key);
  void Qr_OrdemComprasGuiaAfterOpen(TDataSet& DataSet);
  void btnIncluirTabelaDescontoClick(TObject* Sender);
  void btnAlterarTabelaDescontoClick(TObject* Sender);
  void Q_TabelaDescontoAfterOpen(TDataSet& DataSet);

  // ---- prints: the settlement statement of the chosen batches and the
  // slaughter romaneio of the current batch (U_OrdemCompraDetalhe/
  // ImpressaoAcerto.cpp, ImpressaoRomaneio.cpp, RomaneioLayoutM.cpp,
  // RomaneioLayoutH.cpp). The text layouts of the romaneio print on RDprint1
  // and read these datasets and the carcass range through
  // F_OrdemCompraDetalhe.
  TRDprint* RDprint1{};
  TQuery* Q_AcertoLote{};
  TQuery* Q_Principal{};  // the batch's carcasses
  TQuery* Q_TotalEspecie{};
  TQuery* Q_Totalizacao{};
  TQuery* Q_CalcTotalClassif{};
  TQuery* Q_TotalTipificacao{};
  TQuery* Q_TotalQualidade{};
  TQuery* Q_TotalLayout_D{};
  TQuery* Q_LayoutM{};
  TQuery* Q_TotalGeral{};
  TQuery* Q_Classificacao{};
  TQuery* Q_Tipificacao{};
  TQuery* Q_Qualidade{};
  TQuery* Q_TotalGeral_Classi{};
  TQuery* Q_Animais_Detalhe{};
  TQuery* Q_Condenados{};
  TQuery* Q_RomaneioAbate{};
  TQuery* Q_ResumoRomaneioAbate{};
  TQuery* Q_ResumoRomaneioAbate2{};
  TBandedReport* ppLayout_M{};
  TBandedReport* rbRelatorioRomaneioAbate{};
  // The carcass range the romaneio's summaries cover (ID_CARCACA_PESAGEM).
  double primeira_cabeca = 0;
  double ultima_cabeca = 0;
  void SpeedButton3Click(TObject* Sender);
  void SpeedButton5Click(TObject* Sender);

  // ---- the screen's state
  double quantidade_inicial = 0;
  double quantidade_anterior = 0;
  bool vLiberandoFaturamento = false;
  bool permite_alterar_precos_lote = false;
  bool login_alteracao_LoteAbatePreco = false;
  double v_aliquota_funrural = 0;
  double v_id_modifica_oc = 0;
  // The order's slaughter day as the list had read it when the detail
  // showed (Null for a new order): closing reads the order again by it.
  Variant diaAbateLido;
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
  // Reads the advances and their totals again and sets the advance buttons.
  void Ativa_Adiantamento();
  // Shows the payee accounts' page when the company lists them and reads them.
  void AtivaContasBancarias();
  // False when the entity has an inactive register account with this bank,
  // agency and account.
  bool ValidaContaFavorecido(const Variant& CodEntidade, const Variant& Banco,
                             const std::string& Agencia, const std::string& Conta);

  // ---- situations and approval (Situacoes.cpp)
  // Close, cancel, calculate or approve the order of Query (the list's
  // MainTable), or undo that step when the order is in its situation: each
  // asks, checks and runs the package, and answers whether it ran (false
  // when the clerk said no; a refused check aborts). They change no field of
  // the row (the caller mirrors the new situation) and need no visible form:
  // the list calls them on a detail it creates hidden. Approving and its
  // undo post the order's webhook once the package has made them, and a
  // refused post gives the order back its situation, dates and users.
  bool Fechar(TQuery* Query);
  bool Cancelar(TQuery* Query);
  bool Calcular(TQuery* Query);
  bool Aprovar(TQuery* Query);
  // The list's steps after the package closed the order (its parameter
  // check, the justification of prices above the table): when they refuse,
  // the closing is undone, so the order stays as the screen shows it.
  bool ConcluiFechamento(TQuery* Query, const std::function<bool()>& Passos);
  // The negotiated values of a locked order may change: the order has no
  // settlement and the confirmed user has the right. True or aborts.
  bool ValidaAlteracaoValorNegociado();
  // Posts the "OrdemCompraAnimais" document when the webhook resource is
  // on; a refusal raises "Erro ao comunicar com o WebHooks " + CR + reason.
  void EnviaWebhookOrdemCompraAnimais(const std::string& AId_OrdemCompraAnimais,
                                      const std::string& AOperacao);
  TQuery* Q_ValidaFormaPagamento{};
  virtual void SpeedButton25Click(TObject* Sender);
  virtual void SpeedButton28Click(TObject* Sender);
  virtual void SpeedButton38Click(TObject* Sender);

  // The parties.
  // The commission type of the assessor of a code.
  TComissaoEspecie ComissaoEspecie(const std::string& Assessor);
  // The slaughter-responsible panel for a slaughter type: "T" shows it and
  // makes the rancher the responsible when there is none; any other hides
  // it and clears the responsible.
  void AtivaResponsavelAbate(const std::string& TipoAbate);

  // The negotiation header.
  void VerificaCartaoAssinatura();
  void VisualizaCartaoAssinatura();
  void HabilitaNegociacaoMercadoFuturo(bool AHabilitar);
  // With approvals in use, the parties' edits and searches follow habilita.
  void HabilitaDadosCadastrais(bool habilita);
  // A settled order is never modified; otherwise the supervisor's login and
  // the right to change negotiated values decide (aborts when refused).
  bool AutorizaModificacao();

  // The receipt-order link. Sets the link button from the stored order;
  // true (with the warning when avisa) once a batch of the order is
  // released for invoicing, which locks the link.
  bool AtualizaVinculoRecebimento(bool avisa);
  void VinculaOrdemRecebimento(const Variant& OrdemCompra, const Variant& OrdemRecebimento);

  // The commission rates, the funrural rate and the live weight.
  // The items' rates for a new assessor, each item saved at once.
  void AtualizaComissaoItens();
  // The rate of a species under a commission type; raises without one.
  double aliquotaComissaoEspecie(int idTipoComissao, int idEspecieGado);
  // The rancher's funrural rate into v_aliquota_funrural and lblFunrural.
  void atualizaAliquotaFunrural();
  void CalculaNegociacaoPesoVivo();
  // The company settles by the animals' age.
  bool AgruparPorIdade();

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
  // Add, change and delete of an advance, by the clicked control.
  void SpeedButton18Click(TObject* Sender);
  void SpeedButton7Click(TObject* Sender);
  void SpeedButton8Click(TObject* Sender);
  void Q_AdiantamentoAfterInsert(TDataSet& DataSet);
  void Q_AdiantamentoAfterOpen(TDataSet& DataSet);
  void Q_AdiantamentoBeforePost(TDataSet& DataSet);
  void Q_AdiantamentoAfterPost(TDataSet& DataSet);
  void Q_AdiantamentoBeforeDelete(TDataSet& DataSet);
  void Q_AdiantamentoAfterScroll(TDataSet& DataSet);
  void btn_NovoContaBancariaClick(TObject* Sender);
  void btn_ExcluiContaBancariaClick(TObject* Sender);
  void Q_AcertoContasBancariasAfterInsert(TDataSet& DataSet);
  void Q_AcertoContasBancariasBeforePost(TDataSet& DataSet);
  void B_NovoClick(TObject* Sender) override;

  // The parties (the property's handlers also serve edtIdOrdemCompraIntegracao).
  void DBEdit1Enter(TObject* Sender);
  void DBEdit1Exit(TObject* Sender);
  void DBEdit2Exit(TObject* Sender);
  void DBEdit3Enter(TObject* Sender);
  void DBEdit3Exit(TObject* Sender);
  void DBEdit4Exit(TObject* Sender);
  void DBEdit6Exit(TObject* Sender);
  void SpeedButton12Click(TObject* Sender);
  void SpeedButton9Click(TObject* Sender);
  void SpeedButton10Click(TObject* Sender);
  void b_moedaClick(TObject* Sender);
  void b_transportadoraClick(TObject* Sender);

  // The negotiation header.
  void btnModificarClick(TObject* Sender);
  void SpeedButton14Click(TObject* Sender);
  void DBEdit7Exit(TObject* Sender);
  void cxDBRadioGroup1Click(TObject* Sender);
  void BTN_ResponsavelAbateClick(TObject* Sender);
  void DBEDT_ResponsavelAbateExit(TObject* Sender);
  void b_destino_abateClick(TObject* Sender);
  void DBEdt_ProcedenciaExit(TObject* Sender);
  void bVisualizarCartaoAssinaturaClick(TObject* Sender);
  void RuzaviDBRadioGroup1Click(TObject* Sender);
  void cxDBRadioGroupNegociacaoClick(TObject* Sender);
  void ckbNegociacaoMercadoFuturoClick(TObject* Sender);

  // The reception property and the receipt-order link.
  void btnPecuaristaRecebClick(TObject* Sender);
  void edtPecuaristaRecebExit(TObject* Sender);
  void btnPropriedadeRecebClick(TObject* Sender);
  void edtPropriedadeRecebExit(TObject* Sender);
  void bPesquisaOrdemRecebimentoClick(TObject* Sender);
  void DBEditOrdemRecebimentoExit(TObject* Sender);
  void b_vincularOrdemRecebimentoClick(TObject* Sender);

  // The live-weight edits.
  void edtPesoOrigemExit(TObject* Sender);
  void edtRendimentoNegociadoExit(TObject* Sender);
  void edtLucroLoteExit(TObject* Sender);
  void edtReducaoCustoExit(TObject* Sender);

 private:
  void MontaDatasets();
  void MontaCabecalho();
  void MontaSituacoes();
  void MontaAbas();
  void MontaNegociacao();
  void MontaAbasSecundarias();
  void MontaImpressoes();
  void MontaRomaneioLayoutM();
  void MontaRomaneioLayoutH();
  void MontaAdiantamentos();
  void MontaContasBancarias();
  void MontaMonitoramento();
  // The two requests' bodies; the handlers free the client and reload the
  // requests however these end.
  void Solicita(TObject* Sender, std::unique_ptr<tNicePlanetAPI>& api);
  void Consulta(std::unique_ptr<tNicePlanetAPI>& api);
  // Key 25 of VORTA.CLAUSULA_IN: the order's property and its reception one.
  void PropriedadesDaOrdem();
  // Each concern's own controls, datasets and handlers.
  void MontaPartes();
  void MontaCabecalhoNegociacao();
  void MontaVinculoRecebimento();
  void MontaComissao();
  // The approval lock of an approved, received or closed order.
  void TravaAprovacao(bool naAbertura);
  // The slaughter-type panel is editable while no carcass is released for entry.
  void HabilitaTipoAbate();
  // What closing does once the order is saved or left: the batch prices'
  // package off, the weights checked, a modification sent, the list again.
  void FechaOrdem();
  // Items, payment forms and the discount page: components and handlers.
  void MontaItens();
  void MontaPagamentos();
  void MontaTabelaDesconto();
  // The item dataset's price status of the row being posted.
  void SituacaoPrecoItem(TDataSet& Item);
  // Creates the item form, runs Acao on it and releases it.
  void ComFormItem(const std::function<void()>& Acao);
  // Whether leaving a column of the payment grid runs its handling.
  bool trataColunaPagamento = true;
  // The detail's datasets of the discount page are read again.
  void ReabreTabelaDesconto();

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
  // The order row is being edited or inserted; EditaOrdem puts it in edit
  // when it is neither.
  bool EmEdicao() const;
  void EditaOrdem();
  // A field of the order row.
  TField* CampoOrdem(const char* Nome) const;

  // The parties' checks. The property belongs to the owner (warns when not);
  // the property's latest block history refuses it (the box shown, true);
  // a slaughter for another owner has the rancher's warehouse of goods of
  // others.
  bool ValidaPropriedade(const Variant& Propriedade, const Variant& Proprietario);
  bool PropriedadeBloqueada(const Variant& Propriedade);
  bool validarOCTerceiro();
  // The entity holds a relationship of the entity type.
  bool TemRelacionamento(const Variant& Entidade, const Variant& TipoEntidade);
  // The assessor's commission is typed as a value (METODO_CALCULO 'F').
  bool ComissaoPorValor(const Variant& IdEntidadeAssessor);
  // The rancher's row of VORTA_PEC.PECUARISTA by his entity (none: empty).
  Owned<TQuery> DadosPecuarista(const Variant& Entidade);
  // The rancher's check on opening: his name and the funrural box.
  void VerificaPecuaristaNaAbertura();
  // The property's town, registry number, distances and coordinates; the
  // items' guide prices for a new property; the distances from the plant.
  void PreenchePropriedade(const Variant& Propriedade);
  void AtualizaPautaItens();
  void AtualizaDistancias();
  // The funrural line on opening.
  void MostraLinhaFunrural();
  // "Lotes Abate" for the clerk whose employee row allows it.
  void MostraAbaLotesPorPermissao();
  // The search of the shared dialog: the value of the first column of the
  // chosen row, Null when cancelled. The ranchers, and the properties of an
  // owner that no block keeps out.
  Variant Pesquisa(const char* SQL, std::vector<std::pair<std::string, Variant>> Params = {});
  Variant PesquisaPecuarista();
  Variant PesquisaPropriedade(const Variant& Proprietario);
};

extern TF_OrdemCompraDetalhe* F_OrdemCompraDetalhe;

}  // namespace vorta
