#pragma once
// The CT-e on the console: the CT-e page (CT-e issued on their own) and the
// trip page (the CT-e of a truck trip), the selection, and everything that
// moves a CT-e through its situations at the document manager: sending a
// batch (or one CT-e per request in the "4.00" layout), consulting,
// applying the answer, fetching the authorised XML, resolving a CT-e left
// in processing, discarding it, the service status and the emission mode.
//
// Situations: 'D' being typed, 'P' in processing, 'A' authorised, 'G'
// denied, 'C' cancelled. Each change is committed by itself, and never while
// a request to the manager is waiting: what a change needs from the manager
// (the XML, the cancellation's date) is fetched first.
//
// Source by concern in edocs/cte/CTeTransmissao/: Paginas (lists, grids,
// entry methods, selection), Envio (send, consult, answers, situations),
// Resolve (resolve and discard), Modos (status and emission mode),
// Cancelamento (cancellation, e-mail, XML export, undo of invoicing),
// Averbacao (cargo-insurance endorsement).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "edocs/console/OperacoesEdoc.h"
#include "edocs/cte/CTeTX2.h"
#include "platform/core/Variant.h"

namespace vorta {

class TF_eDoc;
class TObject;
class TQuery;
class TButton;
class TDataSource;
class TcxGrid;
class TcxGridDBTableView;
struct TFormaEmissao;
struct TXMLAverbacao;
class TBandedReport;
class TDataSetPipeline;
class TReportItem;
struct TRetornoManager;

class TCTeTransmissao : public TOperacoesEdoc {
 public:
  explicit TCTeTransmissao(TF_eDoc& console);
  ~TCTeTransmissao() override;

  // Stands in for the cancellation dialog (TF_eDocCancelamento) when set;
  // either hands its answer to the console (TF_eDoc::dadosCancelamento).
  std::function<void(TF_eDoc&)> DialogoCancelamento;

  void Enviar() override;
  void Resolver() override;
  void Status() override;
  void AlterarModo() override;
  void Consultar(const std::string& chave, TRetornoManager& retorno, double id) override;
  void Cancelar() override;
  void ReenviarEmail() override;
  void ExportarXml() override;
  void Inutilizar() override;
  void Imprimir() override;
  void Preview() override;

  // ---- pages and selection -------------------------------------------------------
  // The console on the CT-e listed under key 15 / the trips under key 14;
  // each shows it modally unless there is nothing to manage.
  void gerenciarCTe();
  void gerenciarViagem();
  TQuery* selecionarCTe();
  // Reopens the page's list and ticks again the CT-e of the selection.
  void remarcarSelecaoCTe(TQuery& selecao);
  // The buttons after a tick: by the species of the last selected CT-e.
  void habilitarBotoesSelecao();

  // ---- the shipment's trip beside its notes ----------------------------------------
  // On the romaneio console the CT-e of the shipment's trips are listed on
  // the trip page: the trip a shipment travels on is remembered as the
  // person reaches its notes, and the page lists its CT-e.
  void carregarViagemRomaneio(double romaneio);
  void habilitaEdoc_Nfe_Cte(double romaneio);
  // The trip page as the person turns to it: the remembered shipment's CT-e
  // and the CT-e buttons, login, modes and status.
  void configurarPaginaViagem();
  double v_id_viagem_romaneio = 0, v_sequencial_romaneio_viagem = 0;

  // ---- send and answers ------------------------------------------------------------
  bool verificaSelecaoEnvioCTe(char operacao);
  void enviarLoteCTe(TQuery& selecao);
  void consultarCTe(const std::string& chave, TRetornoManager& retorno, double id);
  void aplicarRetornoCTe(TRetornoManager& retorno, bool descartar);
  void registrarRetornoLogCTe(const TRetornoManager& retorno);
  // The CT-e's XML: the answer's, else fetched. An error reply raises when
  // the XML is required (an authorised CT-e), else gives an empty text.
  std::string obterXMLCTe(const TRetornoManager& retorno, bool exigido);
  void aplicarFormaEmissaoCTe(TCTe& cte);
  void setarSituacaoCTeProcessamento(double id);
  void setarSituacaoCTeDigitacao(double id);
  void setarSituacaoCTeAutorizado(const TRetornoManager& retorno, const std::string& xml);
  void setarSituacaoCTeDenegado(double id, const std::string& xml);
  // kind "R": the cancellation was found by a consult, so the business side
  // of the cancellation is run too.
  void setarSituacaoCTeCancelado(const std::string& chave, const std::string& tipo, double id,
                                 const std::string& xml = {});
  void gravarXMLCTe(double id, const std::string& xml);

  // ---- cancellation, e-mail, XML and undo of invoicing ------------------------------
  void verificaSelecaoCancelamentoCTe(TQuery& selecao);
  void gerenciaCancelamentoCTe(TQuery& selecao);
  // The authority's cancellation of one CT-e and then the database's, never
  // holding a transaction while the manager is asked.
  void cancelarCTe(double id);
  void validaRetornoCancelamentoCTe(const std::string& resposta, std::string& protocolo);
  bool possuiTituloReceberBaixado(double id);
  void enviarEmailCTe(const std::string& chave, const std::string& nome, const std::string& numero,
                      double entidade);
  void exportarXMLCTe(const std::string& chave, const std::string& pasta);
  void btnDesfazerFaturamentoCTeClick(TObject* Sender);
  void desfaturarCTe(double viagem, double id);
  // "Desfazer Manifestação" below the trip list.
  TButton* btnDesfazerFaturamentoCTe;
  // "Observações" below the trip list: the general observations of CT-e
  // still in entry.
  void btnObservacoesViagemClick(TObject* Sender);
  void verificarCTeEmDigitacao(TQuery& lista);
  TButton* btnObservacoesViagem;

  // ---- cargo-insurance endorsement ------------------------------------------------
  // "Averbar Seguro" on both pages.
  void btnAverbarSeguroClick(TObject* Sender);
  // Endorses (or cancels the endorsement of) the CT-e of the list, then the
  // pending cancellations; refreshes the page.
  void processarAverbacaoSeguro(TQuery& lista);
  void averbarListaCTe(TQuery& lista);
  TQuery* selecionarCTeAverbacaoPendente();
  void gravarRetornoAverbacao(const TXMLAverbacao& retorno, bool cancelamento, double id);
  TButton *btnAverbarSeguro, *btnAverbarSeguroManual;

  // ---- resolve -------------------------------------------------------------------------
  void resolverCTe(double id, const std::string& chave);
  void descartarCTe(const std::string& chave);

  // ---- status and mode -----------------------------------------------------------------
  void consultarStatusCTe();
  void interpretarStatusCTe(const std::string& resposta);
  void carregarModosCTe();
  void formaEmissaoCTe(TFormaEmissao& forma);
  void alterarModoCTe(const std::string& descricao);
  std::string retornaModoCTe();

  // ---- DACTE conference reports ---------------------------------------------------------
  // The CT-e the manager cannot print yet (key 5) and the manual
  // conhecimentos (key 25), previewed from the database, one page per CT-e
  // and driver.
  std::unique_ptr<TBandedReport> DacteConferencia, ppRCT;
  TQuery *Q_DacteConferencia, *Q_DocDacte, *Q_ServicoDacte, *Q_DacteTransportador;
  // Each CT-e's documents and components, and the page label counted per
  // preview ("1/" + the page).
  void ppHeaderBand1BeforePrint(TReportItem& ppLabelPagina);
  // Each CT-e's vehicles.
  void ppDetailBand4BeforePrint();

  // ---- freight letter and fuel orders (the documents-print dialog) ------------------------
  // The freight letters of the selected CT-e: on the default printer
  // without a dialog, or previewed. New letters are recorded as printed;
  // printed ones are reprinted as the user's right allows.
  void imprimeCartaFrete(bool p_imprimir);
  // The open fuel orders of the selected CT-e's trips.
  void previewAbastecimentoViagem(bool p_imprimir);
  // The incoming note of each letter just handled that has none yet.
  void geraNotaEntradaCartaFrete();
  // Carriers that ask for it show their heading only on letters under a CIOT.
  void configurarCartaFreteCIOT();
  void ppCartaFreteBeforePrint();
  std::unique_ptr<TBandedReport> ppCartaFrete, ppRViagemAbastecimento;
  TQuery *Q_CartaFrete, *Q_CartaFreteImpressa, *Q_CTE_Viagem_Abastecimento;

  TQuery *Q_Cte, *Q_Viagem, *Q_CTeSelecionado;
  TDataSource *DS_Cte, *DS_Viagem;
  TcxGrid *cxGridCTeAvulso, *cxGridViagem;
  TcxGridDBTableView *cxGridDBTCTeAvulso, *cxGridDBTViagem;
  TCTeTX2 TX2;

 private:
  TQuery* listaAtiva();
  TcxGridDBTableView* gradeAtiva();
  void abrirLista(TQuery* lista);
  void mostrarPagina(bool viagem);
  void criaDacte();
  std::unique_ptr<TBandedReport> criaRelatorioDacte(bool manual);
  std::unique_ptr<TDataSetPipeline> pipelineDacte_, pipelineDocDacte_, pipelineServicoDacte_,
      pipelineTransportador_;
  int paginaDacte_ = 0;
  void criaCartaFrete();
  void reimprimirCartaFrete(bool p_imprimir);
  void imprimirRelatorioCartaFrete(bool p_imprimir, TQuery& cartas);
  void registrarImpressaoCartaFrete(const Variant& sequencial);
  void verificarCabecalhoCartaFrete();
  std::unique_ptr<TDataSetPipeline> pipelineCartaFrete_, pipelineCartaFreteImpressa_,
      pipelineAbastecimento_;
  TQuery* cartaAtual_ = nullptr;  // the letters the report prints
  bool rascunhoCartaFrete_ = false, logoCartaCarregado_ = false,
       logoAbastecimentoCarregado_ = false;
  TF_eDoc& c_;
};

// Opens the e-Doc console modally on the company's closed CT-e that wait to
// be sent or resolved, listed under key 15 as the CT-e screens list theirs.
void GerenciaCTePendentes();

}  // namespace vorta
