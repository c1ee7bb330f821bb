#pragma once
// The billing clerk's screen for outgoing shipments: pick a company, list the
// period's romaneios by state, invoice one through the database packages,
// follow the billing date and its note dashboard, and create and hand over
// the romaneios' MDF-e. Other screens of the area reach it through the
// global F_Faturamento (its queries, flags and public methods).
#include <functional>
#include <memory>
#include <string>

#include "frame/C_Form.h"
#include "frame/Rotinas.h"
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

class TF_Faturamento : public TF_Single_Form {
 public:
  explicit TF_Faturamento(TComponent* owner);
  ~TF_Faturamento() override;

  // ---- tool bar and shortcuts ----
  TSpeedButton* B_Localiza;
  TSpeedButton* b_frete;
  TSpeedButton* b_distribuir;
  TSpeedButton* b_ordem_entrega;
  TMenuItem* Faturar1;
  TMenuItem* Pedidos1;
  TMenuItem* eDoc1;
  TMenuItem* Fechamento1;
  TMenuItem* Frete1;
  TMenuItem* ExecutaConsulta1;

  // ---- top panel: company and billing date ----
  TPanel* pnlTopoPrincipalFaturamento;
  TPanel* pnlEmpresa;
  TLabel* lblEmpresa;
  TDBLookupComboBox* combo_empresas;
  TPanel* pnl_dataFaturamentoOriginal;
  TLabel* lblDataFaturamento;
  TcxDateEdit* RuzaviDateTimeEdit3;

  // The billing-date control and its dashboard.
  TPanel* pnl_DataFaturamento;
  TPanel* pnl_botoesFaturamento;
  TLabel* lblDataFaturamento_new;
  TcxDateEdit* RuzaviDateTimeEdit3_new;
  TButton* btn_abrir;
  TButton* btn_Fechar;
  TButton* btnAtualizar;
  TPanel* pnl_EtiquetaSituacaoFat;
  TPanel* pnlDashBoard;
  TPanel* pnlFaturadas;
  TPanel* pnlAutorizadas;
  TPanel* pnlDigitacao;
  TPanel* pnlProcessamento;
  TPanel* pnlContingencia;
  TPanel* pnlAnteriores;
  TPanel* pnlDenegadas;
  TPanel* pnlCanceladas;
  TDBEdit* DBTXT_Faturadas;
  TDBEdit* DBTXT_Autorizadas;
  TDBEdit* DBTXT_Digitacao;
  TDBEdit* DBTXT_Processamento;
  TDBEdit* DBTXT_Contingencia;
  TDBEdit* DBTXT_Anteriores;
  TDBEdit* DBTXT_Denegadas;
  TDBEdit* DBTXT_Canceladas;
  TPanel* pnl_dadosFaturamento;
  TLabel* lblAbertura;
  TDBEdit* DBTXT_Abertura;
  TLabel* lblFechamento;
  TDBEdit* DBTXT_Fechamento;

  // ---- tabs ----
  TPageControl* pgcPrincipal;
  TTabSheet* tbsExpedicao;
  TTabSheet* tbsRomaneio;
  TTabSheet* tbsFaturamento;
  TTabSheet* tbsMDFe;
  TEdit* edtPedidoExpedicao;
  TPanel* pnlBackgroudPedidoRomaneio;
  TPanel* pnlRomaneioPedidosExpedido;
  TPageControl* pgcRomaneio;
  TTabSheet* tbsRomaneioDados;
  TTabSheet* tbsRomaneioTransporte;

  // " Faturamento ": period, states, buttons, the list and its observations.
  TComboBox* ComboPeriodo;
  TPanel* pnData;
  TcxDateEdit* DataInicial;
  TcxDateEdit* DataFinal;
  TCheckBox* cbPendentes;
  TCheckBox* cbAptosFaturar;
  TCheckBox* cbFaturados;
  TCheckBox* cbAutorizados;
  TPanel* pnlBotoesFuncoes;
  TButton* b_Pedidos;
  TButton* b_fechamento;
  TButton* b_faturar;
  TButton* b_eDoc;
  TButton* b_Agrupar;
  TButton* b_MultiCTe;
  TButton* b_Monitoramento;
  TGroupBox* grpRomaneios;
  TcxGrid* grdRomaneio;
  TcxGridDBTableView* grdRomaneioDBTableView1;
  TcxGridDBColumn* grdRomaneioSELECAO_EDOC;
  TcxGridDBColumn* grdRomaneioMultiCTe;
  TcxGridDBColumn* grdRomaneioMonitoramento;
  TSpeedButton* b_SelecionarTodos;
  TSpeedButton* b_DesmarcarTodos;
  TSpeedButton* b_InverterSelecao;
  TLabel* LblMensagem;
  TGroupBox* grpObservacoes;
  TcxGrid* grdObservacao;
  TcxGridDBTableView* grdObservacaoDBTableView1;

  // " MDFe ".
  TComboBox* comboPeriodoMDfe;
  TPanel* pnDataMDFe;
  TcxDateEdit* DataInicialMDFe;
  TcxDateEdit* DataFinalMDFe;
  TCheckBox* cbMDFeAbertos;
  TCheckBox* cbMDFeEmitidos;
  TCheckBox* cbMDFeDenegados;
  TCheckBox* cbMDFeCancelados;
  TCheckBox* cbMDFeEncerrados;
  TCheckBox* cbSemMDFe;
  TButton* btnGerarMDFe;
  TButton* b_eDocMDFe;
  TSpeedButton* SpeedButton9;
  TSpeedButton* SpeedButton10;
  TSpeedButton* SpeedButton11;
  TcxGrid* grdMDFe;
  TcxGridDBTableView* grdMDFeDBTableView1;
  TcxGridDBColumn* grdMDFeSELECAO;

  // " Expedição ": one order looked up, its shipped quantities corrected.
  TButton* btnLocalizaPedidos;
  TButton* btnConcluirExpedicao;
  TButton* btnEditarPedido;
  TDBEdit* DBEdit_DataPedido;
  TDBEdit* DBEdit_Categoria;
  TDBEdit* DBEdit_Cliente;
  TDBEdit* DBEdit_Representante;
  TcxGrid* grdPedidoExpedicao;
  TcxGridDBTableView* viewPedidoExpedicao;
  TcxGridDBColumn* viewPedidoExpedicaoQUANTIDADE_EXPEDIDO;
  TcxGridDBColumn* viewPedidoExpedicaoQUANTIDADE_PESO;

  // " Romaneio ": expedited orders on the left, the romaneio being built on
  // the right with its header and transport pages.
  TLabel* lblNumeroRomaneio;
  TEdit* edtRomaneio;
  TDBLookupComboBox* ComboRomaneio;
  TcxGrid* grdPedidosExpedidos;
  TcxGridDBTableView* grdPedidosExpedidosDBTableView1;
  TcxGrid* grdPedidoRomaneio;
  TcxGridDBTableView* grdPedidoRomaneioDBTableView1;
  TSpeedButton* SpeedButton3;
  TSpeedButton* SpeedButton4;
  TSpeedButton* SpeedButton5;
  TSpeedButton* SpeedButton6;
  TSpeedButton* SpeedButton7;
  TSpeedButton* SpeedButton8;
  TButton* btnAdicionar;
  TButton* btnRemover;
  TButton* btnOrdemUp;
  TButton* btnOrdemDown;
  TButton* btnGravaRomaneio;
  TButton* btnCancelaRomaneio;
  TDBEdit* DBEdit_DataRomaneio;
  TDBLookupComboBox* DBLookup_ModalidadeFrete;
  TDBEdit* DBEdit_DataSaida;
  TDBEdit* DBEdit_Lacre;
  TDBEdit* DBEdit_HorarioLacre;
  TDBMemo* DBMemo_Observacoes;
  TDBEdit* DBEdit_Placa;
  TDBComboBox* DBCombo_UFPlaca;
  TDBEdit* DBEdit2;
  TDBEdit* DBEdit7;
  TDBEdit* DBEdit8;
  TDBEdit* DBEdit9;
  TDBEdit* DBE_Entregador2;
  TSpeedButton* b_transportadora;
  TSpeedButton* b_veiculo;
  TSpeedButton* b_motorista;
  TSpeedButton* b_entregador;
  TSpeedButton* b_entregador2;
  TDBEdit* DBText_Transportadora;
  TDBEdit* DBText_Veiculo;
  TDBEdit* DBText_Motorista;
  TDBEdit* DBText_Entregador;
  TDBEdit* DBText_Entregador2;

  TTimer* Timer1;

  // ---- datasets ----
  TQuery* Q_Empresa;
  TDataSource* DS_Empresa;
  TMemTable* M_EmpresaEscolhida;  // holds the combo's key: the combo edits it
  TDataSource* DS_EmpresaEscolhida;
  TQuery* Q_Parametros;
  TQuery* Q_Romaneio;
  TUpdateSQL* UPD_Romaneio;
  TDataSource* DS_Romaneio;
  TQuery* Q_ObservacaoFaturamento;
  TDataSource* DS_ObservacaoFaturamento;
  TQuery* Q_ControleDataFaturamento;
  TDataSource* DS_ControleDataFaturamento;
  TQuery* Q_Painel;
  TDataSource* DS_Painel;
  TQuery* Q_MDFe;
  TDataSource* DS_MDFe;
  TQuery* Q_RomaneioMestre;
  TQuery* Q_PedidosExpedidos;
  TDataSource* DS_PedidosExpedidos;
  TMemTable* Q_RomaneioTMP;
  TDataSource* DS_RomaneioTMP;
  TMemTable* Q_Pedido_RomaneioTMP;
  TDataSource* DS_Pedido_RomaneioTMP;
  TQuery* Q_RomaneiosNaoFaturados;
  TDataSource* DS_RomaneiosNaoFaturados;
  TMemTable* M_RomaneioEscolhido;  // holds the chooser's key: the chooser edits it
  TDataSource* DS_RomaneioEscolhido;
  TQuery* Q_BuscaRomaneio;
  TQuery* Q_BuscaPedidosRomaneio;
  TQuery* Q_ModalidadePadrao;
  TDataSource* DS_ModalidadePadrao;
  TQuery* Q_UF;
  TQuery* Q_VerificaPermissao;
  // The expedition tab's order and its items.
  TQuery* Q_Pedido;
  TDataSource* DS_Pedido;
  TQuery* Q_Item_Pedido;
  TUpdateSQL* Upd_Item_Pedido;
  TDataSource* DS_Item_Pedido;
  TQuery* Q_Log_Vorta;
  // Invoicing.
  TQuery* Q_ItemPedidoExportacao;
  TQuery* Q_ValidaPedidoSemLeitor;
  TQuery* Q_Distribuicao;
  TQuery* Q_Pesagem;
  TQuery* Q_PesoRomaneios;
  TQuery* Q_PesoTipoFrota;
  TQuery* Q_ContaTipoParametroCR;
  TQuery* Q_ValidaRomaneio;
  TQuery* Q_Atualiza_Nr_Titulo;
  TQuery* Q_Atualiza_Nr_Titulo_Vazodazo;
  TQuery* Q_Notas;
  TQuery* Q_Documentos_Financeiros;
  // The romaneios handed to the grouping dialog, copied from the ticked rows.
  TMemTable* Q_AgruparRomaneios;
  // The delivery order: one line per item of the notes under key 0 of
  // VORTA.CLAUSULA_IN, a page per romaneio and client.
  TQuery* Q_Ordem_Carregamento;
  std::unique_ptr<TBandedReport> RP_Ordem_Carregamento;
  TReportItem* ppImageLogo;

  // ---- state fields ----
  std::string forma_faturamento;
  double Utiliza_Liberacao_Romaneio = 0;
  double empresa = 0;
  std::string vRamoAtividade;
  bool ProcessoSimplificadoExpedicaoManual = false;
  int FparametroControleDataFaturamento = 0;
  bool frete = false;
  bool grava_romaneio = false;
  bool distribuido = false;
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
  void PesquisaCabecalho(const char* sql, const char* campo, TDBEdit* edit,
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
  int ContaMDFeSelecionados();
  void faturar();
  void faturamentoAntecipado();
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
  void MudaDataFaturamento(const char* procedimento);
  void AlteraSelecaoRomaneios(int modo);
  void AlteraSelecaoMDFe(int modo);
  void AlteraSelecao(TcxGridDBTableView* view, TDataSet* dataSet, const std::string& campo,
                     const std::string& chave, int modo);
  std::vector<int> LinhasMarcadas(TcxGridDBTableView* view, const std::string& campo);
  void CriaQueriesFaturamento();
  void GravaDiferencaPeso(double Diferenca, const Variant& Pesagem);
  void VerificaPesagem(double Romaneio);
  void GeraBoletosRomaneio(bool SomenteLinhaDigitavel, double Romaneio);
  bool EmpresaGeraMDFeAutomatico(const Variant& Empresa);
  bool ContasBoletoHomologadas();
  void ExecutaPorRomaneio(const std::string& Chamada, double Romaneio, bool Grupo);
  void HabilitaTimerSeAutomatico();
  void CriaOrdemCarregamento();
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
  void AbrePermissoesUsuario();
  void AbreAbaRomaneio();
  void VoltaParaNovo();
  void MoveOrdemCarregamento(int Passo);
  void MostraNoEscolhedor(const std::string& Numero);
  // Expedition tab.
  void CriaAbaExpedicao();
  void LimpaPedidoExpedicao();

  int FexibindoNotasPaineis = 0;
  Variant selecaoAntesEdicao_;  // the tick when the romaneio row went into edit
  std::unique_ptr<TDataSetPipeline> ppOrdemCarregamento_;
  bool logoOrdemCarregamento_ = false;  // the logo is read for the first print only
};

extern TF_Faturamento* F_Faturamento;

// ---- order-export routines --------------------------------------------------------

// What an order-export routine named in VORTA_VEN.ARQUIVO_FATURAMENTO.COMANDO
// is called with: the hand-over row set positioned on one invoiced order
// (COMANDO, SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, DIRETORIO, SITUACAO_NOTA,
// GERA_LOG). The routine must not move the row set.
using TRotinaExportacaoPedido = void(TQuery* Dados);

// ---- reclassification webhook -----------------------------------------------------

// One post of the "Reclassificacao" webhook: the service's address and token
// from the integration registry, and what the caller passed.
struct TPostReclassificacao {
  std::string Url;
  std::string Token;  // a secret: never logged, never put into a message
  std::string AId_Reclassificacao;
  std::string AOperacao;
  std::string AJsonRetorno;
  std::string ATipoReclassificacao;
  std::string Usuario;  // the service's user, sent with the token
};

// Delivers a post and answers "OK" or the error text. The installed one is
// replaceable; by default EnviaReclassificacaoWebhooks (U_EnvioReclassificacao.h)
// posts the document to the service.
using TEnvioReclassificacao = std::function<std::string(const TPostReclassificacao&)>;
// An empty function puts the default back.
void SetEnvioReclassificacao(TEnvioReclassificacao envio);

class TReclassificacao {
 public:
  // Result "OK" when the resource is off or the post was delivered, else the
  // error text.
  void Post_Reclassificacao(const std::string& AId_Reclassificacao, const std::string& AOperacao,
                            std::string& Resultado, const std::string& AJsonRetorno,
                            const std::string& ATipoReclassificacao);
};
extern TReclassificacao* Reclassificacao;

}  // namespace vorta
