#pragma once
// The e-Doc console "Gerenciador e-Doc": the one screen through which the
// plant's electronic fiscal documents reach the outside document manager,
// are followed up, cancelled, printed and mailed. A caller creates it into
// F_eDoc, calls one entry method (which loads the company's parameters and
// shows the console modally) and frees it afterwards.
//
// The frame every kind shares lives here: the pages, the tool bar, the
// manager connection, the selection of documents (CLAUSULA_IN key 1), the
// progress log, the emission mode and the dispatchers of the buttons. Each
// kind's operations come from an object of its own (OperacoesEdoc.h); the
// NF-e pages use TNFeTransmissao.
//
// Source by concern in edocs/console/U_eDoc/: Tela (components), Entradas
// (entry methods, showing, certificate), Conexao (manager parameters),
// Selecao (selection, log, buttons), Modos (emission modes and status),
// Operacoes (dispatchers, printing, billing date), Suporte (small routines
// the kinds share).
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "edocs/console/ManagerEdoc.h"
#include "edocs/console/OperacoesEdoc.h"
#include "frame/C_Form5.h"
#include "platform/db/Query.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"

namespace vorta {

class TBandedReport;
class TDataSetPipeline;
class TArquivoExpedicao;
class TComprovantesEntrega;
class TImpressaoNotas;
class TReportItem;

// One note in work: in, its id; out, its TX2 text, key and situation.
struct TNFe {
  int id_nota = 0;
  std::vector<std::string> NFe;
  std::string chave_acesso, descricaoFormaEmissao, situacao, descricao_situacao;
};

// An emission mode: the code stored on the note (the key's 35th digit), its
// description and the contingency reason.
struct TFormaEmissao {
  int codigo = 1;
  std::string descricao = "Normal";
  std::string MotivoContingencia;
};

// The cancellation dialog's answer, held until the next dialog overwrites it.
struct TDadosCancelamento {
  std::string justificativa, motivo;
  bool confirmado = false;
  std::string reimprime = "0";  // '1' when some selected note is outgoing
  double id_recepcao_produto = 0, sequencial_pedido_destino = 0;
  bool cancelamento_nota = false;
  std::string ultimaMensagem;
};

class TF_eDoc : public TF_Single_Form5 {
 public:
  explicit TF_eDoc(TComponent* owner);
  ~TF_eDoc() override;

  // ---- pages ----------------------------------------------------------------
  TPageControl* PageControl1;
  TTabSheet *TabSheetNFe, *TabSheetRomaneio, *TabSheetOrdemCompra, *TabSheetCTe, *TabSheetViagem,
      *TabSheetMDFe, *TabSheetNFSe;
  // NF-e page: the note's read-only fields; the cancellation group shows
  // for a cancelled note.
  std::map<std::string, TDBEdit*> CamposNFe;  // by field name
  TDBEdit* DBText4;                           // the access key
  TGroupBox* GroupCancelamento;
  TPanel* PnlProtocolo{};  // the note's authorisation protocol
  TPopupMenu* ppChaveAcesso;
  TMenuItem* CopiarChaveAcesso1;
  // Romaneio page.
  TcxGrid* cxGrid2;
  TcxGridDBTableView* DBTVRomaneio;
  TButton *btnObservacoesRomaneio, *btnDesfazerFaturamento;
  // Cattle purchase order page: the documents of the order's settlements.
  TcxGrid* cxGrid3;
  TcxGridDBTableView* DBTVOrdemCompra;
  TButton* btnObservacoesOrdemCompra;

  // ---- tool bar ---------------------------------------------------------------
  TGroupBox *GroupOperacoes, *GroupDanfe, *GroupExtras;
  TLabel* LblDanfeDacte;
  TSpeedButton *btnEnvia, *btnResolve, *btnCancela, *btnEncerra;
  TSpeedButton *btnImprime, *btnPreview, *btnComprovante;
  TSpeedButton *btnReenviaEmail, *btnExportaXML, *btnInutiliza, *btnDocumentos, *btnCertificados,
      *btnTermoCompromisso, *btnMonitoramento;
  TPanel* PanelSelecao;
  TSpeedButton *btnSelecionarTodos, *btnDesmarcarTodos, *btnInverterSelecao,
      *btnExportaRomaneioExcel;

  // ---- manager group ----------------------------------------------------------
  TGroupBox* GroupGerenciador;
  TLabel *lblAmbiente, *lblSefaz, *lblScan;
  TComboBox* comboModo;
  TGroupBox* GroupMotivoContingencia;
  TComboBox* ComboBoxMotivoContingencia;
  TButton* btnAtualiza;
  TCheckBox* CheckUtilizaImpressaoEdoc;
  TComboBox* ComboBoxImpressoras;
  TGroupBox* GroupProgresso;
  TRichEdit* RichProgresso;
  TPanel* pnlStatusComunicacaoManager;
  TMemo* MemoMensagemFalhaComunicacao;
  TLabel *lblInfoCertificado, *lblInfoDataCertificado;
  TPanel* pnlAlerta;
  TLabel* lblTextoDocumentosPendentes;
  TButton* btnContingencia;
  // Printed-note panel of the companies without NF-e.
  TPanel* Pnl_Impressao;
  TSpeedButton *btnImprimeNota, *BtnCancelaIntegral, *BtnCancelaFormulario, *btnComprovantePy,
      *btnDocumentosPy;
  TTimer *TimerAtualizaStatus, *TimerStandBy;

  // ---- datasets -----------------------------------------------------------------
  TQuery *Q_NFe, *Q_Romaneio, *Q_OrdemCompra, *Q_Parametros, *Q_ParametrosVendas, *Q_NFeSelecionada,
      *Q_Observacoes, *Q_cancelamento, *Q_DanfeConferencia, *Q_UsuarioPreferencias;
  // The retained ICMS-ST control rows of the current romaneio row's note.
  TQuery* Q_VerificaControle;
  TDataSource *DS_NFe, *DS_Romaneio, *DS_OrdemCompra, *DS_Observacoes;
  // The NF-e conference report of the notes the manager cannot print (key 5):
  // each note with its duplicatas and items.
  std::unique_ptr<TBandedReport> Relatorio;
  TReportItem *ppLabel75, *ppLabel76, *ppLabel77, *ppImageLogo;
  TQuery *Q_DanfeConferenciaItem, *Q_DanfeConferenciaFatura;
  // The NFS-e conference report of the service notes the manager cannot
  // print (key 5), each with its services.
  std::unique_ptr<TBandedReport> RelatorioNFSe;
  TQuery *Q_DanfeConferenciaNFSe = nullptr, *Q_DanfeConferenciaNFSeItem = nullptr;
  // The CT-e and trip pages' lists and grids, made by the CT-e unit.
  TQuery *Q_Cte = nullptr, *Q_Viagem = nullptr;
  TcxGridDBTableView *cxGridDBTCTeAvulso = nullptr, *cxGridDBTViagem = nullptr;
  // The MDF-e page's list, made by the MDF-e unit.
  TQuery* Q_MDFe = nullptr;
  // The NFS-e page's list and grid, made by the NFS-e unit.
  TQuery* Q_NFSe = nullptr;
  TcxGridDBTableView* cxGridNFSeDBTb = nullptr;

  // ---- state (the callers write the three billing-date fields) ------------------
  bool FSemControle = false;
  bool utilizaSistemaMonitoramento = false;
  bool utilizaIntegracaoSafeTrace = false;
  bool V_ValidaSigSifApuracaoFechamentoAbate = false;
  bool V_ExistGuiaRecolhimento = false;
  bool vPermiteContigenciaFSDA = true;
  int V_QtdeReentradaSelecionado = 0;
  int vParametroDataFaturamento = 0;
  int vCodigoEmpresa = 0;
  std::string vDataFaturamento;
  std::string FSQLPlugBoleto;
  double v_sequencial_romaneio_selecionado = 0;
  // The trip CT-e whose MDF-e the MDF-e page last followed.
  double v_sequencial_viagem_selecionada = 0;
  // The CT-e emitter the CT-e voiding opens on; 0 for the company's default.
  int Emitente_CTe = 0;
  TDadosCancelamento Cancelamento;

  // The one client of the document manager.
  TManagerEdoc Manager;
  std::string ServerURL() const { return Manager.ServerURL(); }
  std::string delimitador() const { return Manager.Delimitador(); }

  // ---- entry methods --------------------------------------------------------------
  // One note of VORTA_NFE.NOTA_FISCAL; fills the record when the console closes.
  void gerenciarNFe(int id_nota_fiscal, TNFe& Nota);
  // The notes of the shipments under CLAUSULA_IN key 14 (cleared at the end).
  void gerenciarRomaneio();
  // The documents of one cattle purchase order (its settlements' notes).
  void gerenciarOrdemCompra(int id_ordem_compra);
  // A slaughter batch the order's settlements pay is in a closed SIGSIF
  // slaughter statement.
  bool existeApuracaoAbateFechada(double IdOrdemCompraGado);
  // The MDF-e under CLAUSULA_IN key 16; its page and operations are the
  // MDF-e unit's.
  void gerenciarMDFe();
  // The CT-e under CLAUSULA_IN key 15 (CT-e page) and the trips under key 14
  // (trip page); their lists and operations are the CT-e unit's.
  void gerenciarCTe();
  void gerenciarViagem();
  // The service notes under CLAUSULA_IN key `chave` (NFS-e page); its list
  // and operations are the NFS-e unit's.
  void gerenciarNFSe(int chave);

  // The cancellation dialog hands over its answer, which confirms the
  // cancellation; a dialog left without it cancels nothing.
  void dadosCancelamento(const std::string& justificativa, const std::string& motivo,
                         const std::string& reimprime, double id_recepcao_produto,
                         double sequencial_pedido_destino, bool cancelamento_nota);

  // ---- manager connection -----------------------------------------------------------
  // Loads the parameters of the visible page's company; cnpj Null for the
  // company's own. A failure is shown and the console stays open.
  void configurarConexaoManager(const Variant& cnpj = Variant());
  void VerificaVencimentoCertificado(const std::string& tipo);
  void abrirParametros(const Variant& empresa);
  // The company's sales parameters and the integration flags they set.
  void abrirParametrosVendas(const Variant& empresa);

  // ---- selection, log and buttons ----------------------------------------------------
  TQuery* queryAtiva();
  TcxGridDBTableView* gridAtiva();
  TTipoDocumentoEdoc tipoDocumentoAba();
  bool abaMDFeAtiva();
  bool abaCTeAtiva();
  bool abaNFSeAtiva();
  TQuery* selecionarNFe();
  TQuery* selecionarCTe();
  void remarcarSelecao(TQuery* selecao);
  void habilitarBotoes(bool habilitar, bool manterExtras = false);
  void exibirLog(const std::string& texto, TColor cor = clBlack);
  void limparLog();
  void marcarTodos(bool marcar);
  void inverterSelecao();
  // The billing-date control and the "Processo sem Controle." refusal.
  void verificarProcesso(const std::string& avisoSemControle);

  // ---- emission modes and status ---------------------------------------------------
  void formaEmissaoAtual(TFormaEmissao& forma);
  std::string motivoContingenciaAtual();
  void carregarMotivosContingencia(const std::string& texto);
  void carregarModosNFe();
  void consultarStatusServico();
  std::string validarStatus(const std::string& resposta);
  void alterarModoNFe(const std::string& descricao);
  void setarFormaEmissao(double idNota, int codigo);
  void aplicarFormaEmissaoNota(TNFe& nota);
  void TrataIndicadoresContingencia(const TFormaEmissao& forma);
  void HabilitarControleContingenciaEPEC(bool habilitar);
  bool permiteContingenciaFSDA(const Variant& empresa);
  void desabilitarItemModo(int indice, bool desabilitar);
  bool itemModoDesabilitado(int indice) const { return modosDesabilitados_.count(indice) > 0; }
  // The box shows the manager's mode now: a change the clerk declines goes
  // back to it.
  void lembrarModoAtual() { posicaoModo_ = comboModo->ItemIndex(); }
  // A refused change: the box goes back to the manager's last known mode.
  void voltarModoAnterior() { comboModo->SetItemIndex(posicaoModo_ >= 0 ? posicaoModo_ : 0); }

  // ---- dispatchers of the buttons ----------------------------------------------------
  TOperacoesEdoc& operacoes(TTipoDocumentoEdoc tipo);
  void enviarFacade();
  void resolverFacade();
  void statusFacade();
  void modoFacade();
  void consultarFacade(const std::string& chave, TRetornoManager& retorno, double id);
  void cancelarFacade();
  void reenviarEmailFacade();
  void exportarXmlFacade();
  void inutilizarFacade();
  void imprimeFacade();
  void previewFacade();
  void verificarDataFaturamentoNota(const std::string& dataFaturamento, const std::string& dataNota,
                                    int empresa);

  // ---- small shared routines --------------------------------------------------------
  void exibirFalhaComunicacao(bool exibir, const std::string& texto);
  bool verificarCertificadoVencido(const std::string& texto);
  void gravarArquivoTX2(const TNFe& nota);
  std::string extrairXMLProcessado(const std::string& texto);
  void cancelarNFeBanco(double idNotaFiscal, const std::string& dataCancelamento);
  // The dialog's justification, else the note's own, else the standard one.
  std::string justificativaCancelamento(double idNotaFiscal);
  bool verificarServicoParalisado(const std::string& texto);
  // The date a technical note is in force from for a company, model and
  // environment; Null when none is known.
  Variant lerDataVigenciaNotaTecnica(const std::string& codigo, const std::string& modelo,
                                     const std::string& ambiente, const std::string& versao,
                                     double empresa);
  TDateTime dataVigenciaNotaTecnica(const std::string& codigo, const std::string& versao,
                                    double idMdfe);
  bool notaTecnicaVigente(const std::string& codigo, const std::string& versao, double idMdfe);
  std::string consultarNumeracaoAutomatica(const std::string& tipo);
  std::string configurarUnidadeTributada();
  void configurarBotoesAba();
  void atualizarNumeroNota(TQuery* lista);
  void validarSeriePessoaFisica(const std::string& serie, bool pessoaFisica);
  bool VerificaBO(int ID_NFe);
  bool titulosReceberBaixados();
  bool buscarEmpresaModeloMDFe(double idMdfe, double& empresa, std::string& modelo);
  std::string impressoraEdocSelecionada();
  void verificarDataFaturamentoRomaneio();
  bool romaneioPossuiItemReclassificado(double sequencialRomaneio);
  std::string cnpjIntermediadorNFe(double idNota);
  std::string perfilIntermediadorNFe(double idNota);
  double empresaNotaFiscal(double idNota);
  // The environment letter of the visible environment, "P" when none is shown.
  std::string ambienteAtual();
  // The database's text of a situation letter.
  std::string descricaoSituacao(const std::string& situacao);
  // The outcome of printing the selected CT-e or MDF-e on the manager's
  // printer: the documents that could not be printed, or that all were.
  void avisarResultadoImpressao(bool impresso, const std::vector<std::string>& naoImpressos);

  // ---- a shipment's followers after its notes are sent or cancelled (edocs/mdfe) -----------
  // The carrier's e-mail with the shipment's authorised notes (the NF-e
  // selection with SITUACAO, ID_NOTA_FISCAL and CODIGO_EMPRESA).
  void EnviarEmailTransportadora(TQuery& selecao);
  // The trip of the selected notes' shipments (key 1) to the monitoring
  // platform, as a trip XML or a trip integration, its cancellation, and the
  // traceability XML; each shipment's failure is logged and the next taken.
  void enviarXMLViagemMonitoramento();
  void integrarViagemMonitoramento();
  void cancelarIntegracaoViagem();
  void enviarXMLSafeTrace();
  // After a successful NF-e batch: the trip XML, the traceability XML and the
  // trip integration, each when the company uses it.
  void avisarViagemAposEnvio();
  virtual void BtnMonitoramentoClick(TObject* Sender);
  // The company the services are called for: the visible list's current row's.
  int empresaHooksViagem();

  // ---- printed notes, receipts (edocs/printing/) ------------------------------------------
  TImpressaoNotas& impressaoNotas();
  TComprovantesEntrega& comprovantes();
  TArquivoExpedicao& expedicao();
  // After a send or a resend of NF-e on the shipment page: the carriers'
  // e-mails and the customers' expedition files of the selected notes.
  void enviarArquivosExpedicaoRomaneio();

  // ---- printer preference -------------------------------------------------------------
  void carregarPreferenciaImpressao();
  void gravarPreferenciaImpressao();
  void preencherImpressoras(const std::string& lista, const std::string& atual);

  // ---- handlers -----------------------------------------------------------------------
  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  virtual void btnEnviaClick(TObject* Sender);
  virtual void btnResolveClick(TObject* Sender);
  virtual void btnCancelaClick(TObject* Sender);
  virtual void btnAtualizaClick(TObject* Sender);
  virtual void btnObservacoesClick(TObject* Sender);
  virtual void btnDesfazerFaturamentoClick(TObject* Sender);
  virtual void btnTermoCompromissoClick(TObject* Sender);
  virtual void btnExportaRomaneioExcelClick(TObject* Sender);
  virtual void btnContingenciaClick(TObject* Sender);
  virtual void btnDocumentosClick(TObject* Sender);
  virtual void btnCertificadosClick(TObject* Sender);
  virtual void comboModoCloseUp(TObject* Sender);
  virtual void PageControl1Change(TObject* Sender);
  virtual void TimerAtualizaStatusTimer(TObject* Sender);
  virtual void TimerStandByTimer(TObject* Sender);
  virtual void CheckUtilizaImpressaoEdocClick(TObject* Sender);
  virtual void CopiarChaveAcesso1Click(TObject* Sender);
  // The trip grid moved: the MDF-e of a trip not followed yet.
  virtual void Q_ViagemAfterScroll();
  // The romaneio list moved to another shipment: its trip's CT-e.
  virtual void Q_RomaneioAfterScroll();
  // The conference report's events: the company's logo, loaded once; each
  // note's items and duplicatas.
  virtual void RelatorioBeforePrint();
  virtual void ppDetailBand2BeforePrint();
  virtual void ppGroupHeaderBand2BeforePrint();

 private:
  void criaPaginas();
  void criaToolBar();
  void criaGerenciador();
  void criaQueries();
  void criaRelatorio();
  void criaRelatorioNFSe();
  void mostraSomente(TTabSheet* pagina);
  void aplicaUtilizaNFe(const Variant& empresa, int alturaComNFe);
  void marcarTodosGrid(TQuery* query, TcxGridDBTableView* grid, const std::string& campoGrid,
                       const std::string& campoQuery, bool marcar, bool limitaCinquenta = true);
  std::vector<double> idsSelecionados(TQuery* selecao);

  std::map<TTipoDocumentoEdoc, std::unique_ptr<TOperacoesEdoc>> operacoes_;
  std::set<int> modosDesabilitados_;
  int posicaoModo_ = 0;
  double idEntidadeUsuario_ = 0;
  std::unique_ptr<TDataSetPipeline> pipelineConferencia_, pipelineConferenciaItem_,
      pipelineConferenciaFatura_;
  std::unique_ptr<TDataSetPipeline> pipelineConferenciaNFSe_, pipelineConferenciaNFSeItem_;
  bool logoCarregado_ = false;
  std::unique_ptr<TImpressaoNotas> impressaoNotas_;
  std::unique_ptr<TComprovantesEntrega> comprovantes_;
  std::unique_ptr<TArquivoExpedicao> expedicao_;
};

extern TF_eDoc* F_eDoc;

}  // namespace vorta
