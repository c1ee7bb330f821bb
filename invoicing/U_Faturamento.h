#pragma once
// The billing clerk's screen for outgoing shipments: pick a company, list the
// period's romaneios by state, invoice one through the database packages,
// follow the billing date and its note dashboard, and create and hand over
// the romaneios' MDF-e. Other screens of the area reach it through the
// global F_Faturamento (its queries, flags and public methods).
//
// The source is a folder by concern, invoicing/U_Faturamento/: Construcao
// (the screen, company, tabs and period), Lista (the " Faturamento " tab),
// Links (its links to other screens), Painel (the billing date and its
// dashboard), MDFe, Faturar (invoicing and its hooks), AbaRomaneio and
// AbaExpedicao; Comum.h holds what they share.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/C_Form.h"
#include "integrations/webhooks/Webhooks.API.Reclassificacao.h"
#include "platform/core/DateTime.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TBandedReport;
class TDataSetPipeline;
class TReportItem;

// The edit mask of a romaneio's times (the seal time): hours and minutes of
// a day.
inline constexpr const char* kMascaraHorario = "!90:00;1;_";

class TF_Faturamento : public TF_Single_Form {
 public:
  explicit TF_Faturamento(TComponent* owner);
  ~TF_Faturamento() override;

  // ---- tool bar and shortcuts ----
  TSpeedButton* B_Localiza = nullptr;
  TSpeedButton* b_frete = nullptr;
  TSpeedButton* b_distribuir = nullptr;
  TSpeedButton* b_ordem_entrega = nullptr;
  TMenuItem* Faturar1 = nullptr;
  TMenuItem* Pedidos1 = nullptr;
  TMenuItem* eDoc1 = nullptr;
  TMenuItem* Fechamento1 = nullptr;
  TMenuItem* Frete1 = nullptr;
  TMenuItem* ExecutaConsulta1 = nullptr;

  // ---- top panel: company and billing date ----
  TPanel* pnlTopoPrincipalFaturamento = nullptr;
  TPanel* pnlEmpresa = nullptr;
  TLabel* lblEmpresa = nullptr;
  TDBLookupComboBox* combo_empresas = nullptr;
  TPanel* pnl_dataFaturamentoOriginal = nullptr;
  TLabel* lblDataFaturamento = nullptr;
  TcxDateEdit* RuzaviDateTimeEdit3 = nullptr;

  // The billing-date control and its dashboard.
  TPanel* pnl_DataFaturamento = nullptr;
  TPanel* pnl_botoesFaturamento = nullptr;
  TLabel* lblDataFaturamento_new = nullptr;
  TcxDateEdit* RuzaviDateTimeEdit3_new = nullptr;
  TButton* btn_abrir = nullptr;
  TButton* btn_Fechar = nullptr;
  TButton* btnAtualizar = nullptr;
  TPanel* pnl_EtiquetaSituacaoFat = nullptr;
  TPanel* pnlDashBoard = nullptr;
  TPanel* pnlFaturadas = nullptr;
  TPanel* pnlAutorizadas = nullptr;
  TPanel* pnlDigitacao = nullptr;
  TPanel* pnlProcessamento = nullptr;
  TPanel* pnlContingencia = nullptr;
  TPanel* pnlAnteriores = nullptr;
  TPanel* pnlDenegadas = nullptr;
  TPanel* pnlCanceladas = nullptr;
  TDBEdit* DBTXT_Faturadas = nullptr;
  TDBEdit* DBTXT_Autorizadas = nullptr;
  TDBEdit* DBTXT_Digitacao = nullptr;
  TDBEdit* DBTXT_Processamento = nullptr;
  TDBEdit* DBTXT_Contingencia = nullptr;
  TDBEdit* DBTXT_Anteriores = nullptr;
  TDBEdit* DBTXT_Denegadas = nullptr;
  TDBEdit* DBTXT_Canceladas = nullptr;
  TPanel* pnl_dadosFaturamento = nullptr;
  TLabel* lblAbertura = nullptr;
  TDBEdit* DBTXT_Abertura = nullptr;
  TLabel* lblFechamento = nullptr;
  TDBEdit* DBTXT_Fechamento = nullptr;

  // ---- tabs ----
  TPageControl* pgcPrincipal = nullptr;
  TTabSheet* tbsExpedicao = nullptr;
  TTabSheet* tbsRomaneio = nullptr;
  TTabSheet* tbsFaturamento = nullptr;
  TTabSheet* tbsMDFe = nullptr;
  TEdit* edtPedidoExpedicao = nullptr;
  TPanel* pnlBackgroudPedidoRomaneio = nullptr;
  TPanel* pnlRomaneioPedidosExpedido = nullptr;
  TPageControl* pgcRomaneio = nullptr;
  TTabSheet* tbsRomaneioDados = nullptr;
  TTabSheet* tbsRomaneioTransporte = nullptr;

  // " Faturamento ": period, states, buttons, the list and its observations.
  TComboBox* ComboPeriodo = nullptr;
  TPanel* pnData = nullptr;
  TcxDateEdit* DataInicial = nullptr;
  TcxDateEdit* DataFinal = nullptr;
  TCheckBox* cbPendentes = nullptr;
  TCheckBox* cbAptosFaturar = nullptr;
  TCheckBox* cbFaturados = nullptr;
  TCheckBox* cbAutorizados = nullptr;
  TPanel* pnlBotoesFuncoes = nullptr;
  TButton* b_Pedidos = nullptr;
  TButton* b_fechamento = nullptr;
  TButton* b_faturar = nullptr;
  TButton* b_eDoc = nullptr;
  TButton* b_Agrupar = nullptr;
  TButton* b_MultiCTe = nullptr;
  TButton* b_Monitoramento = nullptr;
  TGroupBox* grpRomaneios = nullptr;
  TcxGrid* grdRomaneio = nullptr;
  TcxGridDBTableView* grdRomaneioDBTableView1 = nullptr;
  TcxGridDBColumn* grdRomaneioSELECAO_EDOC = nullptr;
  TcxGridDBColumn* grdRomaneioMultiCTe = nullptr;
  TcxGridDBColumn* grdRomaneioMonitoramento = nullptr;
  TSpeedButton* b_SelecionarTodos = nullptr;
  TSpeedButton* b_DesmarcarTodos = nullptr;
  TSpeedButton* b_InverterSelecao = nullptr;
  TLabel* LblMensagem = nullptr;
  TGroupBox* grpObservacoes = nullptr;
  TcxGrid* grdObservacao = nullptr;
  TcxGridDBTableView* grdObservacaoDBTableView1 = nullptr;

  // " MDFe ".
  TComboBox* comboPeriodoMDfe = nullptr;
  TPanel* pnDataMDFe = nullptr;
  TcxDateEdit* DataInicialMDFe = nullptr;
  TcxDateEdit* DataFinalMDFe = nullptr;
  TCheckBox* cbMDFeAbertos = nullptr;
  TCheckBox* cbMDFeEmitidos = nullptr;
  TCheckBox* cbMDFeDenegados = nullptr;
  TCheckBox* cbMDFeCancelados = nullptr;
  TCheckBox* cbMDFeEncerrados = nullptr;
  TCheckBox* cbSemMDFe = nullptr;
  TButton* btnGerarMDFe = nullptr;
  TButton* b_eDocMDFe = nullptr;
  TSpeedButton* SpeedButton9 = nullptr;
  TSpeedButton* SpeedButton10 = nullptr;
  TSpeedButton* SpeedButton11 = nullptr;
  TcxGrid* grdMDFe = nullptr;
  TcxGridDBTableView* grdMDFeDBTableView1 = nullptr;
  TcxGridDBColumn* grdMDFeSELECAO = nullptr;

  // " Expedição ": one order looked up, its shipped quantities corrected.
  TButton* btnLocalizaPedidos = nullptr;
  TButton* btnConcluirExpedicao = nullptr;
  TButton* btnEditarPedido = nullptr;
  TDBEdit* DBEdit_DataPedido = nullptr;
  TDBEdit* DBEdit_CodigoCategoria = nullptr;
  TDBEdit* DBEdit_Categoria = nullptr;
  TDBEdit* DBEdit_CodigoCliente = nullptr;
  TDBEdit* DBEdit_Cliente = nullptr;
  TDBEdit* DBEdit_CodigoRepresentante = nullptr;
  TDBEdit* DBEdit_Representante = nullptr;
  TcxGrid* grdPedidoExpedicao = nullptr;
  // Bands "Vendido" and "Expedido" tell what was sold from what is shipped.
  TcxGridDBBandedTableView* viewPedidoExpedicao = nullptr;
  TcxGridDBColumn* viewPedidoExpedicaoQUANTIDADE_EXPEDIDO = nullptr;
  TcxGridDBColumn* viewPedidoExpedicaoQUANTIDADE_PESO = nullptr;

  // " Romaneio ": expedited orders on the left, the romaneio being built on
  // the right with its header and transport pages.
  TLabel* lblNumeroRomaneio = nullptr;
  TEdit* edtRomaneio = nullptr;
  TDBLookupComboBox* ComboRomaneio = nullptr;
  TcxGrid* grdPedidosExpedidos = nullptr;
  TcxGridDBTableView* grdPedidosExpedidosDBTableView1 = nullptr;
  TcxGrid* grdPedidoRomaneio = nullptr;
  TcxGridDBTableView* grdPedidoRomaneioDBTableView1 = nullptr;
  TSpeedButton* SpeedButton3 = nullptr;
  TSpeedButton* SpeedButton4 = nullptr;
  TSpeedButton* SpeedButton5 = nullptr;
  TSpeedButton* SpeedButton6 = nullptr;
  TSpeedButton* SpeedButton7 = nullptr;
  TSpeedButton* SpeedButton8 = nullptr;
  TButton* btnAdicionar = nullptr;
  TButton* btnRemover = nullptr;
  TButton* btnOrdemUp = nullptr;
  TButton* btnOrdemDown = nullptr;
  TButton* btnGravaRomaneio = nullptr;
  TButton* btnCancelaRomaneio = nullptr;
  TDBEdit* DBEdit_DataRomaneio = nullptr;
  TDBLookupComboBox* DBLookup_ModalidadeFrete = nullptr;
  TDBEdit* DBEdit_DataSaida = nullptr;
  TDBEdit* DBEdit_Lacre = nullptr;
  TDBEdit* DBEdit_HorarioLacre = nullptr;
  TDBMemo* DBMemo_Observacoes = nullptr;
  TDBEdit* DBEdit_Placa = nullptr;
  TDBComboBox* DBCombo_UFPlaca = nullptr;
  TDBEdit* DBEdit2 = nullptr;
  TDBEdit* DBEdit7 = nullptr;
  TDBEdit* DBEdit8 = nullptr;
  TDBEdit* DBEdit9 = nullptr;
  TDBEdit* DBE_Entregador2 = nullptr;
  TSpeedButton* b_transportadora = nullptr;
  TSpeedButton* b_veiculo = nullptr;
  TSpeedButton* b_motorista = nullptr;
  TSpeedButton* b_entregador = nullptr;
  TSpeedButton* b_entregador2 = nullptr;
  TDBEdit* DBText_Transportadora = nullptr;
  TDBEdit* DBText_Veiculo = nullptr;
  TDBEdit* DBText_Motorista = nullptr;
  TDBEdit* DBText_Entregador = nullptr;
  TDBEdit* DBText_Entregador2 = nullptr;

  TTimer* Timer1 = nullptr;

  // ---- datasets ----
  TQuery* Q_Empresa = nullptr;
  TDataSource* DS_Empresa = nullptr;
  TMemTable* M_EmpresaEscolhida = nullptr;  // holds the combo's key: the combo edits it
  TDataSource* DS_EmpresaEscolhida = nullptr;
  TQuery* Q_Parametros = nullptr;
  TQuery* Q_Romaneio = nullptr;
  TUpdateSQL* UPD_Romaneio = nullptr;
  TDataSource* DS_Romaneio = nullptr;
  TQuery* Q_ObservacaoFaturamento = nullptr;
  TDataSource* DS_ObservacaoFaturamento = nullptr;
  TQuery* Q_ControleDataFaturamento = nullptr;
  TDataSource* DS_ControleDataFaturamento = nullptr;
  TQuery* Q_Painel = nullptr;
  TDataSource* DS_Painel = nullptr;
  TQuery* Q_MDFe = nullptr;
  TDataSource* DS_MDFe = nullptr;
  TQuery* Q_RomaneioMestre = nullptr;
  TQuery* Q_PedidosExpedidos = nullptr;
  TDataSource* DS_PedidosExpedidos = nullptr;
  TMemTable* Q_RomaneioTMP = nullptr;
  TDataSource* DS_RomaneioTMP = nullptr;
  TMemTable* Q_Pedido_RomaneioTMP = nullptr;
  TDataSource* DS_Pedido_RomaneioTMP = nullptr;
  TQuery* Q_RomaneiosNaoFaturados = nullptr;
  TDataSource* DS_RomaneiosNaoFaturados = nullptr;
  TMemTable* M_RomaneioEscolhido = nullptr;  // holds the chooser's key: the chooser edits it
  TDataSource* DS_RomaneioEscolhido = nullptr;
  TQuery* Q_BuscaRomaneio = nullptr;
  TQuery* Q_BuscaPedidosRomaneio = nullptr;
  TQuery* Q_ModalidadePadrao = nullptr;
  TDataSource* DS_ModalidadePadrao = nullptr;
  TQuery* Q_UF = nullptr;
  TQuery* Q_VerificaPermissao = nullptr;
  // The expedition tab's order and its items.
  TQuery* Q_Pedido = nullptr;
  TDataSource* DS_Pedido = nullptr;
  TQuery* Q_Item_Pedido = nullptr;
  TUpdateSQL* Upd_Item_Pedido = nullptr;
  TDataSource* DS_Item_Pedido = nullptr;
  TQuery* Q_Log_Vorta = nullptr;
  // Invoicing.
  TQuery* Q_ItemPedidoExportacao = nullptr;
  TQuery* Q_ValidaPedidoSemLeitor = nullptr;
  TQuery* Q_Distribuicao = nullptr;
  TQuery* Q_Pesagem = nullptr;
  TQuery* Q_PesoRomaneios = nullptr;
  TQuery* Q_PesoTipoFrota = nullptr;
  TQuery* Q_ContaTipoParametroCR = nullptr;
  TQuery* Q_ValidaRomaneio = nullptr;
  TQuery* Q_Atualiza_Nr_Titulo = nullptr;
  TQuery* Q_Atualiza_Nr_Titulo_Vazodazo = nullptr;
  TQuery* Q_Notas = nullptr;
  TQuery* Q_Documentos_Financeiros = nullptr;
  // The romaneios handed to the grouping dialog, copied from the ticked rows.
  TMemTable* Q_AgruparRomaneios = nullptr;
  // The delivery order: one line per item of the notes under key 0 of
  // VORTA.CLAUSULA_IN, a page per romaneio and client.
  TQuery* Q_Ordem_Carregamento = nullptr;
  std::unique_ptr<TBandedReport> RP_Ordem_Carregamento;
  TReportItem* ppImageLogo = nullptr;

  // ---- state fields ----
  std::string forma_faturamento;
  double Utiliza_Liberacao_Romaneio = 0;
  double empresa = 0;
  std::string vRamoAtividade;
  bool ProcessoSimplificadoExpedicaoManual = false;
  int FparametroControleDataFaturamento = 0;

  // Hand-over flags other screens set on this one.
  //
  // The romaneio detail screen (TF_Faturamento_Detalhe_Romaneio) opens in
  // freight mode instead of closing mode. Set by b_freteClick for that one
  // opening and by b_fechamentoClick from the freight parameter and the
  // freight modality; the detail screen sets it again when it closes a
  // romaneio. Read by the detail screen (which mode, which checks) and by
  // Q_RomaneioBeforePost (a typed seal needs the freight closed).
  bool frete = false;
  // The next post of the list's row is a save of the romaneio, not a tick:
  // set by the detail screen's save and closing and by Q_RomaneioAfterPost
  // after a post that was no tick; cleared by a tick of the list, by the
  // opening in freight mode and by the detail screen's freight value. Read by
  // Q_RomaneioBeforePost, which runs the save checks only then, and by the
  // detail screen's closing.
  bool grava_romaneio = false;
  // The invoiced romaneio's notes were distributed among the wholesaler's
  // clients: set by faturar (automatic distribution, or the clerk's answer)
  // and by TF_Gera_Nota_Saida's details. Read by TF_Nota_Faturada, which then
  // refuses to add notes.
  bool distribuido = false;
  // A confirmed user is changing the romaneio's automatic freight: set and
  // cleared by the detail screen around that change. Read by
  // Q_RomaneioBeforePost, which then demands a justification.
  bool GravandoFreteRomaneio = false;
  double transp_conhecimento_tr = 0;  // the last carrier's GERAR_CONHECIMENTO_TRANSPORTE
  std::string PedidosExpedidosSQL;
  // The romaneio tab's work in progress.
  std::string sequencial_romaneio;
  int ordem_carregamento = 0;
  std::string pedidoVazodazo;
  int qtde_vazodazo = 0;
  std::string usuarioInclusaoRomaneio;
  TDateTime dataInclusaoRomaneio;
  Variant vCodigoVeiculoOld;

  int exibindoNotasPaineis() const { return FexibindoNotasPaineis; }
  void SetexibindoNotasPaineis(int value) { FexibindoNotasPaineis = value; }

  // ---- published handlers ----
  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormDestroy(TObject* Sender) override;
  void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift) override;
  virtual void FormResize(TObject* Sender);
  virtual void combo_empresasCloseUp(TObject* Sender);
  virtual void Q_EmpresaAfterScroll(TDataSet& DataSet);
  virtual void pgcPrincipalChange(TObject* Sender);
  virtual void Timer1Timer(TObject* Sender);
  virtual void ComboPeriodoCloseUp(TObject* Sender);
  virtual void cbPendentesPropertiesChange(TObject* Sender);
  virtual void cbAptosFaturarPropertiesChange(TObject* Sender);
  virtual void cbFaturadosPropertiesChange(TObject* Sender);
  virtual void cbAutorizadosPropertiesChange(TObject* Sender);
  virtual void b_executaClick(TObject* Sender);
  virtual void b_eDocClick(TObject* Sender);
  virtual void b_fechamentoClick(TObject* Sender);
  virtual void b_faturarClick(TObject* Sender);
  virtual void b_PedidosClick(TObject* Sender);
  virtual void b_distribuirClick(TObject* Sender);
  virtual void b_ordem_entregaClick(TObject* Sender);
  virtual void RP_Ordem_CarregamentoBeforePrint(TObject* Sender);
  virtual void b_AgruparClick(TObject* Sender);
  virtual void b_MonitoramentoClick(TObject* Sender);
  virtual void b_MultiCTeClick(TObject* Sender);
  virtual void b_freteClick(TObject* Sender);
  virtual void SpeedButton9Click(TObject* Sender);
  virtual void SpeedButton10Click(TObject* Sender);
  virtual void SpeedButton11Click(TObject* Sender);
  virtual void Q_RomaneioAfterOpen(TDataSet& DataSet);
  virtual void Q_RomaneioAfterScroll(TDataSet& DataSet);
  // The romaneio checks of a save from the detail screen; a tick skips them.
  virtual void Q_RomaneioBeforePost(TDataSet& DataSet);
  virtual void Q_RomaneioAfterPost(TDataSet& DataSet);
  virtual void grdRomaneioSELECAO_EDOCPropertiesChange(TObject* Sender);
  virtual void b_SelecionarTodosClick(TObject* Sender);
  virtual void b_DesmarcarTodosClick(TObject* Sender);
  virtual void b_InverterSelecaoClick(TObject* Sender);
  virtual void Q_PesagemAfterOpen(TDataSet& DataSet);
  virtual void Q_PesoRomaneiosAfterOpen(TDataSet& DataSet);
  virtual void Q_PesoTipoFrotaAfterOpen(TDataSet& DataSet);
  virtual void grdRomaneioDBTableView1CustomDrawCell(TcxGridDBTableView* Sender, int RowIndex,
                                                     TcxGridDBColumn* AColumn, TcxCellStyle& Style,
                                                     bool& ADone);
  // Billing date and dashboard.
  virtual void btn_abrirClick(TObject* Sender);
  virtual void btn_FecharClick(TObject* Sender);
  virtual void btnAtualizarClick(TObject* Sender);
  virtual void RuzaviDateTimeEdit3_newPropertiesChange(TObject* Sender);
  virtual void RuzaviDateTimeEdit3_newExit(TObject* Sender);
  virtual void DBTXT_FaturadasClick(TObject* Sender);
  virtual void DBTXT_AutorizadasClick(TObject* Sender);
  virtual void DBTXT_DigitacaoClick(TObject* Sender);
  virtual void DBTXT_ProcessamentoClick(TObject* Sender);
  virtual void DBTXT_ContingenciaClick(TObject* Sender);
  virtual void DBTXT_AnterioresClick(TObject* Sender);
  virtual void DBTXT_DenegadasClick(TObject* Sender);
  virtual void DBTXT_CanceladasClick(TObject* Sender);
  virtual void Q_PainelBeforeOpen(TDataSet& DataSet);
  virtual void Q_ControleDataFaturamentoBeforeOpen(TDataSet& DataSet);
  // MDF-e tab.
  virtual void comboPeriodoMDfeCloseUp(TObject* Sender);
  virtual void cbMDFeAbertosPropertiesChange(TObject* Sender);
  virtual void cbMDFeEmitidosPropertiesChange(TObject* Sender);
  virtual void cbMDFeDenegadosPropertiesChange(TObject* Sender);
  virtual void cbMDFeEncerradosPropertiesChange(TObject* Sender);
  virtual void cbSemMDFePropertiesChange(TObject* Sender);
  virtual void cbMDFeCanceladosPropertiesChange(TObject* Sender);
  virtual void btnGerarMDFeClick(TObject* Sender);
  virtual void b_eDocMDFeClick(TObject* Sender);
  virtual void grdMDFeDBTableView1CustomDrawCell(TcxGridDBTableView* Sender, int RowIndex,
                                                 TcxGridDBColumn* AColumn, TcxCellStyle& Style,
                                                 bool& ADone);
  // Romaneio tab.
  virtual void SpeedButton3Click(TObject* Sender);
  virtual void SpeedButton4Click(TObject* Sender);
  virtual void SpeedButton5Click(TObject* Sender);
  virtual void SpeedButton6Click(TObject* Sender);
  virtual void SpeedButton7Click(TObject* Sender);
  virtual void SpeedButton8Click(TObject* Sender);
  virtual void btnAdicionarClick(TObject* Sender);
  virtual void btnRemoverClick(TObject* Sender);
  virtual void btnGravaRomaneioClick(TObject* Sender);
  virtual void btnCancelaRomaneioClick(TObject* Sender);
  virtual void ComboRomaneioPropertiesCloseUp(TObject* Sender);
  virtual void ComboRomaneioEnter(TObject* Sender);
  virtual void btnOrdemUpClick(TObject* Sender);
  virtual void btnOrdemDownClick(TObject* Sender);
  virtual void Q_RomaneioTMPNewRecord(TDataSet& DataSet);
  virtual void Q_RomaneioTMPAfterEdit(TDataSet& DataSet);
  virtual void Q_RomaneiosNaoFaturadosBeforeOpen(TDataSet& DataSet);
  virtual void Q_BuscaRomaneioBeforeOpen(TDataSet& DataSet);
  virtual void Q_BuscaPedidosRomaneioBeforeOpen(TDataSet& DataSet);
  virtual void b_transportadoraClick(TObject* Sender);
  virtual void b_veiculoClick(TObject* Sender);
  virtual void b_motoristaClick(TObject* Sender);
  void PesquisaCabecalho(const std::function<Variant()>& pesquisa, const char* campo, TDBEdit* edit,
                         void (TF_Faturamento::*saida)(TObject*));
  virtual void b_entregadorClick(TObject* Sender);
  virtual void b_entregador2Click(TObject* Sender);
  virtual void DBEdit2Exit(TObject* Sender);
  virtual void DBEdit7Exit(TObject* Sender);
  virtual void DBEdit8Exit(TObject* Sender);
  virtual void DBEdit9Exit(TObject* Sender);
  virtual void DBE_Entregador2Exit(TObject* Sender);
  // Expedition tab.
  virtual void btnLocalizaPedidosClick(TObject* Sender);
  virtual void edtPedidoExpedicaoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  virtual void Q_PedidoAfterScroll(TDataSet& DataSet);
  virtual void Q_Item_PedidoAfterOpen(TDataSet& DataSet);
  virtual void Q_Item_PedidoBeforePost(TDataSet& DataSet);
  virtual void Q_Item_PedidoAfterPost(TDataSet& DataSet);
  virtual void btnConcluirExpedicaoClick(TObject* Sender);
  virtual void btnEditarPedidoClick(TObject* Sender);
  virtual void viewPedidoExpedicaoCustomDrawCell(TcxGridDBTableView* Sender, int RowIndex,
                                                 TcxGridDBColumn* AColumn, TcxCellStyle& Style,
                                                 bool& ADone);

  // ---- methods other screens call ----
  void ReabreListaRomaneios(double Romaneio);
  bool cobrarFreteCliente(double Romaneio);
  // Whether the carrier exists and is no company of the group; keeps its
  // GERAR_CONHECIMENTO_TRANSPORTE in transp_conhecimento_tr.
  bool TransportadoraGeraCTe(const Variant& Transportadora);
  // Whether the account's nosso-número range is used up (warns the clerk).
  bool AcabouFaixaNN(const Variant& CodigoBanco, const Variant& SeqContaCorrente);
  bool RomaneioOrdemTransferenciaAbate(double Romaneio);
  int ContaRomaneiosSelecionados();
  void MarcaTodosRomaneios(int valor);
  void InverteSelecaoRomaneios();
  void AtualizaBotoesRomaneio();
  void AtualizaPainel();
  void AtualizaSituacaoDataFaturamento();
  void MostraDocumentosPainel(const std::string& Codigo);
  void ExibeNotasPaineis(TDateTime menor, TDateTime maior);
  int ContaMDFeSelecionados();
  void faturar();
  void faturamentoAntecipado();
  // Stands the list on the romaneio about to be invoiced, refusing it when it
  // is no longer listed ready to invoice: the automatic search may have
  // reopened the list while a question or dialog was up.
  void PosicionaRomaneioAFaturar(double Romaneio);
  int UtilizaICMSSTRet(double ARomaneio);
  bool VerificaICMSRetido(double ASequencial);
  // The material code of product `ASequencial`, 0 when it has none.
  double RetornaMaterial(double ASequencial);
  bool ExisteQtdSuficiente(double AQtd, double AMaterial, double AEmpresa);
  // Invoicing hooks.
  void GeraArquivosExportacaoPedido(double Romaneio);
  void LimpaEnvioArquivoFaturamento(double Romaneio);
  void EnviaWebhookReclassificacao(const std::string& Romaneio, const std::string& Operacao);
  bool RomaneioPossuiReclassificacao(double Romaneio);
  bool GeraLogVorta(double Romaneio);
  static std::string PastaTemporaria();
  // The date handed to the packages as the billing date.
  TDateTime DataFaturamento();

 protected:
  // Period combos: the dates of entry `index`, "today" being `hoje`.
  static void DatasDoPeriodo(int index, TDateTime hoje, TDateTime& inicial, TDateTime& final);

 private:
  // Construction, one builder per part of the screen (invoicing/U_Faturamento/).
  void CriaBarraFerramentas();
  void CriaPainelTopo();
  void CriaPainelDataFaturamento();
  void CriaAbas();
  void CriaAbaFaturamento();
  void CriaAbaMDFe();
  void CriaQueriesFaturamento();
  void CriaDadosLinks();

  void PesquisaFaturamento();
  void PesquisaMDFe();
  bool ValidaPeriodo(TComboBox* combo, TcxDateEdit* inicial, TcxDateEdit* final, TQuery* lista);
  void AplicaPeriodo(TComboBox* combo, TcxDateEdit* inicial, TcxDateEdit* final);
  void SelecionaEmpresa(const Variant& codigo);
  double CodigoEmpresaCombo() const;
  double EmpresaDeTrabalho();
  void ReabreParametros(double codigo);
  double ParametroNumero(const char* campo) const;
  void LeDataFaturamento(TcxDateEdit* destino);
  void MostraDataFaturamento();
  void AplicaControleDataFaturamento();
  void PosicionaMultiCTe();
  void MostraMonitoramento();
  void AtualizaObservacoes();
  void FechaParaPesquisa(TcxGrid* grade, TComboBox* combo, TcxDateEdit* inicial, TcxDateEdit* final,
                         TQuery* lista);
  void EscolhePeriodo(TComboBox* combo, TPanel* datas, TcxDateEdit* inicial, TObject* Sender);
  bool AbreAbaInicial();
  void BindDataFaturamento(TQuery* q);
  std::string LeSituacaoDataFaturamento();
  bool ConfirmaDataFaturamento(const char* acao);
  void MudaDataFaturamento(const char* bloco);
  void AlteraSelecaoRomaneios(int modo);
  void AlteraSelecaoMDFe(int modo);
  void AlteraSelecao(TcxGridDBTableView* view, TDataSet* dataSet, const std::string& campo,
                     const std::string& chave, int modo);
  std::vector<int> LinhasMarcadas(TcxGridDBTableView* view, const std::string& campo);
  void GravaDiferencaPeso(double Diferenca, const Variant& Pesagem);
  void VerificaPesagem(double Romaneio);
  void GeraBoletosRomaneio(bool SomenteLinhaDigitavel, double Romaneio);
  bool EmpresaGeraMDFeAutomatico(const Variant& Empresa);
  bool ContasBoletoHomologadas();
  void HabilitaTimerSeAutomatico();
  // Runs a link to another screen with the timer stopped, restarting it
  // afterwards, also when the link fails.
  void SemTimer(const std::function<void()>& acao);
  // Romaneio tab.
  void CriaAbaRomaneio();
  void AtualizaPedidosExpedidos();
  void HabilitaEdicaoRomaneio(bool Habilita);
  void CarregaRomaneio();
  void RenumeraOrdemCarregamento();
  void RemovePedidosVazios();
  int ContaPedidosSelecionados();
  int ContaPedidosSelecionadosRomaneio();
  Variant ObjetoCustoPedido(const Variant& Pedido);
  bool VerificaClienteInadimplente(const Variant& Empresa, const Variant& Cliente);
  bool ValidaModalidadeFreteRomaneio(const std::string& Romaneio);
  void ConsultaClientesSefazRomaneio(const std::vector<double>& Pedidos);
  void AbrePermissoesUsuario();
  void AbreAbaRomaneio();
  void VoltaParaNovo();
  void MoveOrdemCarregamento(int Passo);
  void MostraNoEscolhedor(const std::string& Numero);
  // Expedition tab.
  void CriaAbaExpedicao();
  void LimpaPedidoExpedicao();

  int FexibindoNotasPaineis = 0;
  bool pesquisaDoPainel_ = false;  // the dashboard's own search is running
  Variant selecaoAntesEdicao_;     // the tick when the romaneio row went into edit
  std::unique_ptr<TDataSetPipeline> ppOrdemCarregamento_;
  bool logoOrdemCarregamento_ = false;  // the logo is read for the first print only
};

extern TF_Faturamento* F_Faturamento;

// ---- plate states -----------------------------------------------------------------

// The query of the states a plate may be of (every state on file but '.'),
// owned by `dono`; a romaneio screen keeps it as its Q_UF.
TQuery* CriaQueryUF(TComponent* dono);
// Reopens that query and offers its states after an empty entry.
void CarregaUFsPlaca(TQuery* Q_UF, TStrings& Itens);

// ---- order-export routines --------------------------------------------------------

// What an order-export routine named in VORTA_VEN.ARQUIVO_FATURAMENTO.COMANDO
// is called with: the hand-over row set positioned on one invoiced order
// (COMANDO, SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, DIRETORIO, SITUACAO_NOTA,
// GERA_LOG). The routine must not move the row set. The library exports
// screens and print layouts of other shapes beside them, so only an export
// whose name begins with kPrefixoExportacaoPedido is taken for one: any
// other name is not found.
using TRotinaExportacaoPedido = void(TQuery* Dados);
inline constexpr const char* kPrefixoExportacaoPedido = "ex_exportacao_pedido_";

}  // namespace vorta
