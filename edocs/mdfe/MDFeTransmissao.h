#pragma once
// The MDF-e on the console: the MDF-e page (the cargo manifests the
// invoicing screen hands over under key 16, or those of a shipment or trip
// the console follows), the selection, and everything that moves an MDF-e
// through its situations at the document manager: sending a batch,
// consulting, applying the answer, fetching the authorised XML, resolving
// an MDF-e left in processing, discarding it, the service status and the
// emission mode; then the events after authorisation (cancellation,
// closing, driver inclusion), e-mail, XML export and the DAMDFE preview.
//
// Situations: 'D' being typed, 'P' in processing, 'A' authorised, 'G'
// denied, 'C' cancelled, 'E' closed. Each change is committed by itself,
// and never while a request to the manager is waiting: an event asks the
// manager first and then writes what it answered.
//
// Source by concern in edocs/mdfe/MDFeTransmissao/: Paginas (list, grid,
// entry method, selection, trip links), Envio (send, consult, answers,
// situations), Resolve (resolve, discard, status and emission mode),
// Eventos (cancellation, closing, driver inclusion), Extras (e-mail, XML
// export, preview, observations).
#include <string>
#include <vector>

#include "edocs/console/ManagerEdoc.h"
#include "edocs/console/OperacoesEdoc.h"
#include "edocs/mdfe/MDFeTX2.h"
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

class TMDFeTransmissao : public TOperacoesEdoc {
 public:
  explicit TMDFeTransmissao(TF_eDoc& console);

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

  // ---- page and selection -----------------------------------------------------------
  // The console on the MDF-e listed under key 16; shown modally unless
  // there is nothing to manage.
  void gerenciarMDFe();
  // The page as every opening sets it up: only the MDF-e tab and its buttons.
  void configurarPaginaMDFe();
  // The buttons, label, manager login and modes of the MDF-e page when the
  // person turns to it beside a shipment's or trip's page.
  void configurarBotoesMDFe();
  TQuery* selecionarMDFe();
  void marcarTodosMDFe(int valor);
  void inverterSelecaoMDFe();
  // Reopens the page's list and ticks again the MDF-e of the selection.
  void remarcarSelecaoMDFe(TQuery& selecao);

  // ---- send and answers ------------------------------------------------------------
  void transmitirMDFe(TQuery& selecao);
  bool verificaSelecaoMDFe(char operacao);
  void formaEmissaoMDFe(TFormaEmissao& forma);
  TRetornoManager enviarLoteMDFe(TQuery& selecao);
  double proximoLoteMDFe();
  void gravarFormaEmissaoMDFe(TMDFe& mdfe);
  void setarSituacaoMDFeProcessamento(double id);
  void setarSituacaoMDFeAutorizado(const TRetornoManager& retorno);
  void setarSituacaoMDFeCancelado(const std::string& chave, double id);
  void setarSituacaoMDFeDenegado(double id);
  void setarSituacaoMDFeDigitacao(double id);
  void setarSituacaoMDFeEncerrado(const TRetornoManager& retorno);
  void processarRetornoMDFe(TRetornoManager& retorno, bool resolvendo);
  // The authorised XML: the answer's, else fetched. For an authorised MDF-e
  // an error reply raises; for the others nothing is stored.
  void gravarXMLMDFe(const TRetornoManager& retorno);
  void exibirResultadoMDFe(const TRetornoManager& retorno);
  void consultarMDFe(const std::string& chave, TRetornoManager& retorno, double id);
  // A send or resolve answer: a contingency registration reads as still in
  // processing, with the contingency's texts.
  void interpretarRetornoEnvio(double id, const std::string& chave, TRetornoManager& retorno,
                               bool resolvendo, const std::string& modo,
                               const std::string& resposta);

  // ---- resolve, status and mode ----------------------------------------------------
  void resolverMDFe(TQuery& selecao);
  TRetornoManager resolverDocumentoMDFe(double id, const std::string& chave);
  void descartarMDFe(const std::string& chave);
  void consultarStatusMDFe();
  void interpretarStatusMDFe(const std::string& resposta);
  void configurarModosMDFe();
  void alterarModoMDFe(const std::string& modo);

  // ---- events ------------------------------------------------------------------------
  void verificaSelecaoCancelamentoMDFe(TQuery& selecao);
  void cancelarSelecaoMDFe(TQuery& selecao);
  void cancelarMDFe(double id);
  std::string validaRetornoCancelamentoMDFe(const std::string& resposta, double id);
  std::string obterXMLCancelamentoMDFe(const std::string& chave);
  void btnEncerraClick(TObject* Sender);
  void encerrarFacade();
  void encerrarSelecaoMDFe(TQuery& selecao);
  void encerrarMDFe(double id);
  void btnInserirCondutorClick(TObject* Sender);
  void inserirCondutorMDFe();
  // The chosen employee's code; Null when nothing was chosen.
  Variant pesquisarCondutor();

  // ---- e-mail, XML, preview, observations -------------------------------------------
  void verificaSelecaoReenviarEmailMDFe(TQuery& selecao);
  void gerenciaReenvioEmailsMDFe(TQuery& selecao);
  void enviarEmailMDFe(const std::string& chave, double id, const std::string& numero);
  void verificaSelecaoExportaXMLMDFe(TQuery& selecao);
  void exportarXMLMDFe(const std::string& chave, const std::string& pasta);
  void previewMDFe();
  void btnObservacaoMDFeClick(TObject* Sender);

  // ---- shipment and trip links ------------------------------------------------------
  void verificarMDFeViagem(double romaneio, double viagem);
  void habilitaEdocViagem(double romaneio, double viagem);
  // True when the note or CT-e is on an MDF-e that is neither typed nor cancelled.
  bool possuiMDFeAtivo(double idCte, double idNota);

  TQuery *Q_MDFe, *Q_MDFeSelecionado;
  TDataSource* DS_MDFe;
  TcxGrid* cxGridMDFe;
  TcxGridDBTableView* cxGridDBTVMDFe;
  TButton *btnObservacaoMDFe, *btnInserirCondutor;
  TMDFeTX2 TX2;
  // The last cancellation answer's message.
  std::string ultimaMensagemCancelamento;

 private:
  void abrirLista();
  void configurarBotoes();
  TF_eDoc& c_;
};

}  // namespace vorta
