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

class TBandedReport;
class TF_OrdemCompra;
class TRDprint;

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

  // ---- prints: the settlement statement of the chosen batches and the
  // slaughter romaneio of the current batch (U_OrdemCompraDetalhe/
  // ImpressaoAcerto.cpp, ImpressaoRomaneio.cpp, RomaneioLayoutM.cpp,
  // RomaneioLayoutH.cpp). The text layouts of the romaneio print on RDprint1
  // and read these datasets and the carcass range through
  // F_OrdemCompraDetalhe.
  TSpeedButton* SpeedButton3{};  // "Imprime Romaneio de Abate"
  TSpeedButton* SpeedButton5{};  // "Imprimir Acerto"
  TCheckBox* cbxReciboUnico{};   // "Impimir recibo único"
  TRDprint* RDprint1{};
  TQuery* Q_AcertoLote{};
  TQuery* Q_PesagemCarcaca{};  // the romaneio's header: the batch, its rancher and property
  TQuery* Q_Principal{};       // the batch's carcasses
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
  // The batch last clicked while it was the only one selected.
  double id_lote_abate = 0;
  void SpeedButton3Click(TObject* Sender);
  void SpeedButton5Click(TObject* Sender);
  // The romaneio follows the current batch: its header reopened, the print
  // button enabled while the batch has carcasses.
  void RomaneioDoLote();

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

  // ---- handlers
  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void PageControl1Change(TObject* Sender);
  void PageControl2Change(TObject* Sender);
  void Q_RecebimentoAfterScroll(TDataSet& DataSet);
  void btnAcertoClick(TObject* Sender);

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
  // The approval lock of an approved, received or closed order.
  void TravaAprovacao(bool naAbertura);
  // The slaughter-type panel is editable while no carcass is released for entry.
  void HabilitaTipoAbate();
  // What closing does once the order is saved or left: the batch prices'
  // package off, the weights checked, a modification sent, the list again.
  void FechaOrdem();
  // The order's number, as the datasets bind it.
  Variant NumeroOrdem() const;
  // A numeric column of a row, 0 when null ("= 1" compares with this).
  static double Num(TDataSet* DataSet, const char* Campo);
};

extern TF_OrdemCompraDetalhe* F_OrdemCompraDetalhe;

}  // namespace vorta
