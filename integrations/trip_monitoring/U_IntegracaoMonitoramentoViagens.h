#pragma once
// "Integração Monitoramento de Viagens": sends one shipment (romaneio) to
// the company's trip-monitoring platform over REST with JSON and follows
// the trip up. The platform is the company's sales parameter
// LAYOUT_INTEGRACAO ("P" Pathfind, "T" Trafegus, "X" Ravex); its address, login and
// resources come from the integration register (VORTA_MAT.INTEGRACAO_API,
// INTEGRACAO_RECURSO) and every exchange goes to VORTA_MAT.INTEGRACAO_LOG.
//
// Two callers: the invoicing screen shows it modally for the shipment it
// selected; the e-Doc console drives it unseen after sending notes:
//
//   auto f = make<TF_IntegracaoMonitoramentoViagens>(owner);
//   f->vCodigoEmpresa = empresa;
//   f->vSequencialRomaneio = romaneio;
//   f->FormShow(f);                  // or f->ShowModal()
//   f->btn_EnviaClick(f);
//   f->vViagemFaturada, f->memoRetorno->Lines.Text()
//
// Each press runs one sequence of platform steps (the parameter check, the
// login, then one request per step); a step that fails writes its own red
// line and stops the sequence, and the press writes the failure to the
// integration log. Steps write their platform ids and the shipment's
// STATUS_MONITORAMENTO as each request succeeds; no request is made while a
// transaction is open on "Data_Base". Passwords, tokens and the login's
// uuid never reach a log row, a line of the progress log or an error.
//
// Pathfind confirms the route's load and releases the trip; Trafegus takes
// the shipment's vehicle, driver, assistant and carrier (registered when it
// does not know them) and then the trip document; Ravex takes the invoiced
// trip, one delivery per order, the notes and their items, skipping what
// already has its id. "Cancela" undoes the trip at the platform.
//
// The hidden buttons are the Ravex route-planner link, for an order-routing
// screen that shows them and sets vVeiculoRoteirizacao, vPedidoRoteirizacao,
// vFretePadrao and vidRetornoRoteirizador: the vehicle and order sends, the
// planned routes imported as new shipments, a route's cancellation.
//
// While the e-Doc console is visible the progress lines go to its own log
// (RegistroExterno, installed by the console's side).
#include <functional>
#include <string>

#include "integrations/RestCliente.h"
#include "platform/db/Query.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_IntegracaoMonitoramentoViagens : public TForm {
 public:
  explicit TF_IntegracaoMonitoramentoViagens(TComponent* owner);

  // ---- what callers set and read
  int vCodigoEmpresa = 0;
  double vSequencialRomaneio = 0;
  std::string vForm;
  bool vViagemFaturada = false;

  // ---- state of the client
  int vIdApi = 0;
  int vStatusCode = 0;
  double vSequencialPedido = 0, vSequencialNota = 0, vSequencialItemNota = 0;
  std::string accessToken;
  std::string actionButton;
  // The last failure, as the press logs it.
  std::string vRecurso, vJsonEnvio, vJsonRetorno, vIdentificador;
  bool vErro = false;

  // ---- the route-planner link: what the order-routing screen that drives
  // its hidden buttons supplies (its current vehicle, the company's default
  // freight mode, the route-return to cancel), and the route in hand.
  int vVeiculoRoteirizacao = 0;
  double vPedidoRoteirizacao = 0;
  std::string vFretePadrao;
  double vidRetornoRoteirizador = 0;
  std::string vIdRota;

  // A line for another log (the console's); true when it took the line.
  std::function<bool(const std::string&, TColor)> RegistroExterno;

  // ---- components
  TQuery *Q_Parametros, *Q_ValidaStatusRomaneio, *Q_ParametrosIntegracao, *Q_ValidaToken;
  TQuery* Q_Romaneio;
  TQuery *Q_ValidaRotaIdRomaneio, *Q_ValidaRotaMonitoramentoPOI;
  // Trafegus: the shipment's people and the trip document.
  TQuery *Q_BuscaAjudanteRomaneio, *Q_InserirViagemTrafegus, *Q_VeiculoTrafegus,
      *Q_MotoristaTrafegus, *Q_OrigemEmpresaTrafegus, *Q_LocalEntregaTrafegus,
      *Q_ConhecimentosTrafegus, *Q_NFeConhecimentosTrafegus, *Q_ClienteUltimaEntregaTrafegus,
      *Q_ConhecimentoUltimaEntregaTrafegus;
  // Ravex: the invoiced trip, its deliveries, notes and items.
  TQuery *Q_ViagemFaturada, *Q_Entregas, *Q_NotasFiscais, *Q_ItensNotasFiscais;
  TDataSource* DS_Romaneio;
  TDBEdit *edtRomaneio, *edtMotorista, *edtNomeMotorista, *edtPlaca;
  TRichEdit* memoRetorno;
  TButton *btn_Envia, *btnCorrige, *btnCancela;
  // Hidden: the route-planner link's route import and route cancellation.
  TButton *btnEnviaCarga, *btnProcessaRetorno, *btnCancelaRota;
  TQuery *Q_TipoVeiculo, *Q_Veiculo, *Q_Pedido, *Q_ValidaClienteRavex, *Q_ItemPedido, *Q_Peso,
      *Q_PedidoIntegracao;
  TButton* btnEnviaPedidos;
  TRESTClient* restClient;
  TRESTRequest* restRequest;
  TRESTResponse* restResponse;
  THTTPBasicAuthenticator* HTTPBasicAuthenticator;
  TOAuth2Authenticator* OAuth2Authenticator;

  void FormShow(TObject* Sender) override;
  void btn_EnviaClick(TObject* Sender);
  void btnCorrigeClick(TObject* Sender);
  void btnCancelaClick(TObject* Sender);
  void btnEnviaCargaClick(TObject* Sender);
  void btnEnviaPedidosClick(TObject* Sender);
  void btnProcessaRetornoClick(TObject* Sender);
  void btnCancelaRotaClick(TObject* Sender);

  void OperacaoEnvia(double AIdAPI, const std::string& AIntegracao);
  void OperacaoResolve(double AIdAPI, const std::string& AIntegracao);
  void OperacaoCancela(double AIdAPI, const std::string& AIntegracao);

  // ---- platform access
  double Sequence(const std::string& ANome_Sequence);
  bool ValidaParametrizacao(double AIdAPI, const std::string& AIntegracao);
  bool Autenticacao(double AIdAPI, const std::string& ARecurso);
  static std::string getCamposJsonString(const std::string& json, const std::string& value);
  // kind: 0 inclusion, 1 change, 2 query, 3 deletion, 4 patch.
  void GravaLogIntegracao(const std::string& ARecurso, int Tipo, const std::string& identificador,
                          const std::string& json_retorno, const std::string& json_envio,
                          const std::string& chave, int status, double AIdAPI);
  static void ValidaStatusCode(int status);
  void exibirLog(const std::string& texto, TColor cor);

  // ---- Pathfind
  bool ConfirmarCarregamento(double AIdAPI, const std::string& ARecurso);
  bool LiberarViagem(double AIdAPI, const std::string& ARecurso);
  bool ConsultarLiberacaoViagem(double AIdAPI, const std::string& ARecurso);
  bool ReverterLiberacaoViagem(double AIdAPI, const std::string& ARecurso);

  // ---- the route planner
  bool vExisteTransportadora = false;
  double vCodigoCliente = 0, vSequencialTipoCliente = 0, vSequencialProduto = 0,
         vSequencialItemPedido = 0;
  void OperacaoEnviaPedido(double AIdAPI, const std::string& AIntegracao);
  bool ObterEstado(double AIdAPI, const std::string& ARecurso);
  bool ObterCidade(double AIdAPI, const std::string& ARecurso);
  bool enviarGrupoReferencia(double AIdAPI, const std::string& ARecurso);
  bool enviarPontoReferencia(double AIdAPI, const std::string& ARecurso);
  bool enviarProdutos(double AIdAPI, const std::string& ARecurso);
  bool enviarPedido(double AIdAPI, const std::string& ARecurso);
  bool enviarItensPedido(double AIdAPI, const std::string& ARecurso);
  void OperacaoEnviaCarga(double AIdAPI, const std::string& AIntegracao);
  bool enviarTipoVeiculo(double AIdAPI, const std::string& ARecurso);
  bool localizarTransportadora(double AIdAPI, const std::string& ARecurso);
  bool enviarVeiculoRavex(double AIdAPI, const std::string& ARecurso);
  // The changes of a customer's reference point and of a vehicle the
  // planner knows (no flow of the screen makes them), at their planner ids.
  bool alterarPontoReferencia(double AIdAPI, const std::string& ARecurso);
  bool alterarVeiculoRavex(double AIdAPI, const std::string& ARecurso);
  void OperacaoRoteirizadorRetorno(double AIdAPI, const std::string& AIntegracao);
  void OperacaoRoteirizadorCancelaRotas(double AIdAPI, const std::string& AIntegracao);
  bool obterRotas(double AIdAPI, const std::string& ARecurso);
  bool obterItensRota(double AIdAPI, const std::string& ARecurso, const std::string& APlaca,
                      double idRetornoRoterizador);
  bool cancelarRota(double AIdAPI, const std::string& ARecurso);
  bool cancelarPedido(double AIdAPI, const std::string& ARecurso);
  // True when the order is refused, with its red line.
  bool PedidoForaEmpresa(int empresa, double pedido);
  bool PedidoVinculadoRomaneio(int empresa, double pedido);
  bool PedidoCancelado(int empresa, double pedido);
  // The active vehicle of the plate; none: an inconsistency row and the
  // silent abort.
  Variant BuscaVeiculoPlaca(const std::string& placa, int empresa, double romaneio);

  // ---- Ravex
  // "MonitoramentoRavex" re-opens the trip, its deliveries and notes.
  void openQuerys(const std::string& vProcesso);
  bool localizarViagemFaturadaIdentificador(double AIdAPI, const std::string& ARecurso);
  bool enviarViagemFaturada(double AIdAPI, const std::string& ARecurso);
  bool localizarEntrega(double AIdAPI, const std::string& ARecurso);
  bool enviarEntrega(double AIdAPI, const std::string& ARecurso);
  bool enviarNotasFiscais(double AIdAPI, const std::string& ARecurso);
  bool enviarItensNotasFiscais(double AIdAPI, const std::string& ARecurso);
  bool cancelarViagemFaturada(double AIdAPI, const std::string& ARecurso);

  // ---- Trafegus
  bool BuscarVeiculoTrafegus(double AIdAPI, const std::string& ARecurso);
  bool BuscarMotorista(double AIdAPI, const std::string& ARecurso);
  bool BuscarAjudante(double AIdAPI, const std::string& ARecurso);
  bool BuscarTransportador(double AIdAPI, const std::string& ARecurso);
  bool EnviarVeiculoTrafegus(double AIdAPI, const std::string& ARecurso);
  bool EnviarMotorista(double AIdAPI, const std::string& ARecurso);
  bool EnviarAjudante(double AIdAPI, const std::string& ARecurso);
  bool EnviarTransportador(double AIdAPI, const std::string& ARecurso);
  // The changes of what the platform already knows (no flow of the screen
  // makes them): the driver at his platform code, the assistant at his CPF,
  // the vehicle at its plate; only a 200 writes the code back.
  bool AtualizarMotorista(double AIdAPI, const std::string& ARecurso);
  bool AtualizarAjudante(double AIdAPI, const std::string& ARecurso);
  bool AtualizarVeiculo(double AIdAPI, const std::string& ARecurso);
  bool InserirViagem(double AIdAPI, const std::string& ARecurso);
  bool AtualizarViagem(double AIdAPI, const std::string& ARecurso);
  bool CancelarViagem(double AIdAPI, const std::string& ARecurso);
  // The trip document InserirViagem posts, from the open trip queries.
  std::string DocumentoViagemTrafegus();

 private:
  std::string Layout();
  std::string Romaneio() const;
  // Opens the register row of the resource and checks its login and name;
  // on a failure keeps the record and shows the red line, false.
  // Mostra false leaves the red line to the caller.
  bool Registro(double AIdAPI, const std::string& ARecurso, const std::string& Falha,
                bool Mostra = true);
  // Opens a query of the screen for the company and the shipment.
  void AbreComRomaneio(TQuery* q);
  // A number column of the current row as text with a point; "0" when null.
  static std::string CampoPonto(TQuery* q, const char* nome);
  // The failure record and, where given, its red line.
  void Falha(int status, const std::string& recurso, const std::string& corpo,
             const std::string& identificador, const std::string& mensagem = "");
  // Prepares the request to `endereco` (the register's address with what
  // the step appends).
  void Prepara(const std::string& endereco, TRESTRequestMethod metodo, const std::string& corpo);
  // Sends what Prepara prepared; the answer in restResponse.
  void Executa();
  std::string Recurso() const;
  void AtualizaStatus(int status);
  void AbreRomaneio();
  // A button whose failure is shown in black and logged under the resource
  // of the last request.
  void Pressiona(const std::string& acao, const std::function<void()>& operacao);
  int StatusDaFalha() const;
  std::string MensagemEnvio(const std::string& mensagem, bool com404) const;
  // The state's or the city's route-planner id of the order's place.
  bool ObtemLocal(double AIdAPI, const std::string& ARecurso, bool estado);
  // The route in hand until its orders are written with it.
  double kmRota_ = 0;
  Variant veiculoRota_;
  // One Ravex registration: the request, a "success" answer's id written
  // back, the green line and the log row; a failure's record and red line,
  // then the silent abort or false (RoteirizadorCarga.cpp).
  struct EnvioRavex;
  bool EnviaRavex(const EnvioRavex& e, double AIdAPI, const std::string& ARecurso);
  // The customer of Q_Pedido as a reference point, with its city or not.
  std::string CorpoPontoReferencia(bool comCidade);
  // The Ravex send of an invoiced trip (Ravex.cpp).
  void EnviaViagemRavex(double AIdAPI);
  // Status 200 with "success" true.
  bool SucessoRavex() const;
  // The NF-e whose items go out and its id at the platform.
  std::string vIdMonitoramentoNota;
  // One Trafegus lookup and one registration (TrafegusEnvio.cpp).
  struct BuscaTrafegus;
  struct RegistroTrafegus;
  bool Busca(const BuscaTrafegus& b, double AIdAPI, const std::string& ARecurso);
  bool Registra(const RegistroTrafegus& r, double AIdAPI, const std::string& ARecurso);
  // What a lookup says when the shipment lacks the driver or assistant, or
  // the person's CPF.
  std::string FaltaPessoa(const char* papel, const std::string& codigo,
                          const std::string& nome) const;
  struct AtualizacaoTrafegus;
  bool Atualiza(const AtualizacaoTrafegus& a, double AIdAPI, const std::string& ARecurso);
  // The integration's application code in the header every Trafegus
  // request carries.
  void CabecalhoTrafegus();
  std::string EnderecoViagem();
  // A column of the current row of a query as text.
  static std::string Campo(TQuery* q, const char* nome);
  std::string corpo_;
};

extern TF_IntegracaoMonitoramentoViagens* F_IntegracaoMonitoramentoViagens;

}  // namespace vorta
