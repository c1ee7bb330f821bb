// The screen: its controls, what it opens when shown, the three buttons and
// the sequences they run.
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/RotinasNovaQuery.h"
#include "integrations/trip_monitoring/U_IntegracaoMonitoramentoViagens.h"
#include "integrations/trip_monitoring/U_IntegracaoMonitoramentoViagens/Consultas.h"
#include "integrations/trip_monitoring/U_IntegracaoMonitoramentoViagens/ConsultasRavex.h"
#include "integrations/trip_monitoring/U_IntegracaoMonitoramentoViagens/ConsultasRoteirizador.h"
#include "integrations/trip_monitoring/U_IntegracaoMonitoramentoViagens/ConsultasTrafegus.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Interaction.h"

namespace vorta {

// Builds the trip monitoring form and turns each button press into a run of steps against the
// platform the company uses. The constructor creates the queries, bound edits, buttons and REST
// objects, and FormShow then reads the company parameters, picks the API id and opens the
// shipment. A click handler clears the request state and calls an Operacao method, which validates
// the parameters, authenticates and branches on Layout(): "P", "T" or "X". The steps share vIdApi,
// vErro, vStatusCode and the one restResponse. Exceptions that leave a step end in the click
// handler, which shows a line in memoRetorno and writes an integration log entry.
TF_IntegracaoMonitoramentoViagens* F_IntegracaoMonitoramentoViagens = nullptr;

// The order of construction matters: Q_Romaneio must exist before DS_Romaneio, and DS_Romaneio
// before the edits bound to it. Each panel likewise comes before the controls placed on it.
TF_IntegracaoMonitoramentoViagens::TF_IntegracaoMonitoramentoViagens(TComponent* owner)
    : TForm(owner) {
  SetName("F_IntegracaoMonitoramentoViagens");
  Caption = "Integração Monitoramento de Viagens";
  Width = 809;
  Height = 468;
  Color = clWhite;

  // The queries get only their SQL text here. Parameters that depend on the company or shipment
  // are bound later, as FormShow does with codigo_empresa.
  Q_Parametros = QueryDaTela(this, "Q_Parametros", kSqlParametros);
  Q_ValidaStatusRomaneio = QueryDaTela(this, "Q_ValidaStatusRomaneio", kSqlValidaStatusRomaneio);
  Q_ParametrosIntegracao = QueryDaTela(this, "Q_ParametrosIntegracao", kSqlParametrosIntegracao);
  Q_ValidaToken = QueryDaTela(this, "Q_ValidaToken", kSqlValidaToken);
  Q_Romaneio = QueryDaTela(this, "Q_Romaneio", kSqlRomaneio);
  // With cached updates, edits to the row stay in the dataset's memory until they are applied. The
  // four edits below are bound to this query, so typing in them does not by itself change the
  // table.
  Q_Romaneio->CachedUpdates = true;
  Q_ValidaRotaIdRomaneio = QueryDaTela(this, "Q_ValidaRotaIdRomaneio", kSqlValidaRotaIdRomaneio);
  Q_ValidaRotaMonitoramentoPOI =
      QueryDaTela(this, "Q_ValidaRotaMonitoramentoPOI", kSqlValidaRotaMonitoramentoPOI);
  Q_BuscaAjudanteRomaneio = QueryDaTela(this, "Q_BuscaAjudanteRomaneio", kSqlBuscaAjudanteRomaneio);
  Q_BuscaAjudanteRomaneio->CachedUpdates = true;
  Q_InserirViagemTrafegus = QueryDaTela(this, "Q_InserirViagemTrafegus", kSqlInserirViagemTrafegus);
  Q_VeiculoTrafegus = QueryDaTela(this, "Q_VeiculoTrafegus", kSqlVeiculoTrafegus);
  Q_MotoristaTrafegus = QueryDaTela(this, "Q_MotoristaTrafegus", kSqlMotoristaTrafegus);
  Q_OrigemEmpresaTrafegus = QueryDaTela(this, "Q_OrigemEmpresaTrafegus", kSqlOrigemEmpresaTrafegus);
  Q_LocalEntregaTrafegus = QueryDaTela(this, "Q_LocalEntregaTrafegus", kSqlLocalEntregaTrafegus);
  Q_ConhecimentosTrafegus = QueryDaTela(this, "Q_ConhecimentosTrafegus", kSqlConhecimentosTrafegus);
  Q_NFeConhecimentosTrafegus =
      QueryDaTela(this, "Q_NFeConhecimentosTrafegus", kSqlNFeConhecimentosTrafegus);
  Q_ClienteUltimaEntregaTrafegus =
      QueryDaTela(this, "Q_ClienteUltimaEntregaTrafegus", kSqlClienteUltimaEntregaTrafegus);
  Q_ConhecimentoUltimaEntregaTrafegus = QueryDaTela(this, "Q_ConhecimentoUltimaEntregaTrafegus",
                                                    kSqlConhecimentoUltimaEntregaTrafegus);
  Q_ViagemFaturada = QueryDaTela(this, "Q_ViagemFaturada", kSqlViagemFaturada);
  Q_Entregas = QueryDaTela(this, "Q_Entregas", kSqlEntregas);
  Q_NotasFiscais = QueryDaTela(this, "Q_NotasFiscais", kSqlNotasFiscais);
  Q_ItensNotasFiscais = QueryDaTela(this, "Q_ItensNotasFiscais", kSqlItensNotasFiscais);
  for (TQuery* q : {Q_ViagemFaturada, Q_Entregas, Q_NotasFiscais, Q_ItensNotasFiscais})
    q->CachedUpdates = true;
  Q_TipoVeiculo = QueryDaTela(this, "Q_TipoVeiculo", kSqlTipoVeiculo);
  Q_Veiculo = QueryDaTela(this, "Q_Veiculo", kSqlVeiculo);
  Q_Pedido = QueryDaTela(this, "Q_Pedido", kSqlPedidoRavex);
  Q_ValidaClienteRavex = QueryDaTela(this, "Q_ValidaClienteRavex", kSqlValidaClienteRavex);
  Q_ItemPedido = QueryDaTela(this, "Q_ItemPedido", kSqlItemPedidoRavex);
  Q_Peso = QueryDaTela(this, "Q_Peso", kSqlPesoRavex);
  Q_PedidoIntegracao = QueryDaTela(this, "Q_PedidoIntegracao", kSqlPedidoIntegracao);
  DS_Romaneio = FonteDe(this, "DS_Romaneio", Q_Romaneio);

  TPanel* cabecalho = Painel(this, "pnlCabecalho", this, alTop);
  // The edits hold no value of their own: they show the current row of Q_Romaneio, so they stay
  // blank until AbreRomaneio opens it. FormShow may point edtMotorista at another column.
  edtRomaneio = TextoDB(this, "edtRomaneio", cabecalho, DS_Romaneio, "SEQUENCIAL_ROMANEIO");
  edtMotorista = TextoDB(this, "edtMotorista", cabecalho, DS_Romaneio, "ID_ENTIDADE_MOTORISTA");
  edtNomeMotorista = TextoDB(this, "edtNomeMotorista", cabecalho, DS_Romaneio, "NOME");
  edtPlaca = TextoDB(this, "edtPlaca", cabecalho, DS_Romaneio, "PLACA_VEICULO");
  RotuloDe(this, "lblRomaneio", edtRomaneio, "Romaneio:");
  RotuloDe(this, "lblTransportador", edtMotorista, "Transportador:");
  RotuloDe(this, "lblPlaca", edtPlaca, "Placa:");
  for (TDBEdit* e : {edtRomaneio, edtMotorista, edtNomeMotorista, edtPlaca}) {
    e->Font.Bold = true;
    e->Font.Color = clNavy;
  }

  TGroupBox* progresso = Grupo(this, "gbProgresso", this, " Progresso ");
  progresso->Align = alClient;
  memoRetorno = make<TRichEdit>(this, "memoRetorno", progresso);
  memoRetorno->Align = alClient;

  TPanel* operacoes = Painel(this, "pnlOperacoes", this, alBottom);
  operacoes->Caption = "Operações";
  // Captures by reference, which is fine because it is called only inside this constructor. The
  // left positions advance by 81 per button: 0, 81, 162, 243, 324, 405.
  auto botao = [&](const char* nome, const char* titulo, int esquerda) {
    TButton* b = make<TButton>(this, nome, operacoes);
    b->Caption = titulo;
    b->Left = esquerda;
    return b;
  };
  btn_Envia = botao("btn_Envia", "Envia", 0);
  btnCorrige = botao("btnCorrige", "Resolve", 81);
  btnCancela = botao("btnCancela", "Cancela", 162);
  btnEnviaCarga = botao("btnEnviaCarga", "Envia Carga", 243);
  // Starts hidden, as does btnEnviaPedidos. Both sit at 243, so a caller should make only one of
  // them visible or they overlap.
  btnEnviaCarga->SetVisible(false);
  btnEnviaCarga->OnClick = [this](TObject* s) { btnEnviaCargaClick(s); };
  btnEnviaPedidos = botao("btnEnviaPedidos", "Envia Pedidos", 243);
  btnEnviaPedidos->SetVisible(false);
  btnEnviaPedidos->OnClick = [this](TObject* s) { btnEnviaPedidosClick(s); };
  btnProcessaRetorno = botao("btnProcessaRetorno", "Processa Retorno", 324);
  btnCancelaRota = botao("btnCancelaRota", "Cancelar Rotas", 405);
  // Only the order-routing screen that drives the route-planner link
  // shows these.
  btnProcessaRetorno->SetVisible(false);
  btnCancelaRota->SetVisible(false);
  btnProcessaRetorno->OnClick = [this](TObject* s) { btnProcessaRetornoClick(s); };
  btnCancelaRota->OnClick = [this](TObject* s) { btnCancelaRotaClick(s); };
  btn_Envia->OnClick = [this](TObject* s) { btn_EnviaClick(s); };
  btnCorrige->OnClick = [this](TObject* s) { btnCorrigeClick(s); };
  btnCancela->OnClick = [this](TObject* s) { btnCancelaClick(s); };

  restClient = make<TRESTClient>(this, "restClient");
  restResponse = make<TRESTResponse>(this, "restResponse");
  restRequest = make<TRESTRequest>(this, "restRequest");
  // Every step reuses this one request, and its answer lands in restResponse. That is why
  // MensagemEnvio can still read the status of the last answer after a step has thrown.
  restRequest->Client = restClient;
  restRequest->Response = restResponse;
  HTTPBasicAuthenticator = make<THTTPBasicAuthenticator>(this, "HTTPBasicAuthenticator");
  // Neither authenticator is attached to restClient here; the choice between basic login and
  // bearer token is left to authentication, which runs before the steps of each sequence.
  OAuth2Authenticator = make<TOAuth2Authenticator>(this, "OAuth2Authenticator");
  OAuth2Authenticator->TokenType = ttBEARER;
}

// Runs on each showing, so Q_Parametros is closed before its parameter is bound and the query is
// opened again for the current vCodigoEmpresa.
void TF_IntegracaoMonitoramentoViagens::FormShow(TObject* Sender) {
  TForm::FormShow(Sender);
  Q_Parametros->Close();
  Q_Parametros->ParamByName("codigo_empresa").SetValue(Variant(vCodigoEmpresa));
  Q_Parametros->Open();
  const std::string layout = Layout();
  // Each layout keeps its API id in a column of its own. Any other layout gives a null column, and
  // vIdApi then keeps the value it already had.
  const char* coluna = layout == "P"   ? "ID_API_CARGA_PATHFIND"
                       : layout == "T" ? "ID_API_CARGA_TRAFEGUS"
                       : layout == "X" ? "ID_API_RAVEX"
                                       : nullptr;
  // An empty or non-numeric column gives 0, so "12" becomes 12 and "" becomes 0.
  if (coluna) vIdApi = StrToIntDef(Campo(Q_Parametros, coluna), 0);
  // For layout "X" the shipment is opened here only when vForm is "Faturamento"; for the other
  // layouts it is opened whatever vForm holds.
  if (layout != "X" || vForm == "Faturamento") {
    AbreRomaneio();
    // Pathfind knows the driver by the staff code.
    if (layout == "P") edtMotorista->SetDataField("CODIGO_MOTORISTA");
    if (layout == "T") {
      // OperacaoEnvia reads POSSUI_ENTREGADOR from this query to decide on the assistant step, so
      // it has to be open before the first press.
      AbreComRomaneio(Q_BuscaAjudanteRomaneio);
      AbreComRomaneio(Q_InserirViagemTrafegus);
    }
  }
}

// ---- the buttons -----------------------------------------------------------------------

// The message of a failed send by the status of the last answer; the
// silent abort's own says nothing (the step wrote its line).
std::string TF_IntegracaoMonitoramentoViagens::MensagemEnvio(const std::string& mensagem,
                                                             bool com404) const {
  // The status is tested before the text, so an abort after a 401 still yields the credentials
  // message. An abort after a 500 gives an empty string, and any other exception after a 500 keeps
  // its own text. With com404 false, a 404 also falls through to the exception's text.
  const int status = restResponse->StatusCode;
  if ((com404 && status == 404) || status == 400)
    return "Falha de Comunicação, verifique a URL no Cadastro de API";
  if (status == 403) return "Falha de Comunicação, verifique as regras de Acesso a Internet";
  if (status == 401) return "Acesso não Autorizado, verifique as Credenciais no Cadastro de API";
  if (UpperCase(mensagem) == "OPERATION ABORTED") return "";
  return mensagem;
}

void TF_IntegracaoMonitoramentoViagens::btn_EnviaClick(TObject*) {
  actionButton = "Envia";
  // Clears what the last press left, so that a failure before the first request does not log an
  // old body or answer. vStatusCode is not cleared here, which is why the log entry below takes
  // its status from StatusDaFalha.
  vRecurso.clear(), vJsonEnvio.clear(), vJsonRetorno.clear(), vIdentificador.clear();
  try {
    OperacaoEnvia(vIdApi, Layout());
  } catch (const Exception& e) {
    // The translated message replaces vJsonRetorno, so the screen and the log carry the same text.
    // After a silent abort that text may be empty, yet the log entry is still written.
    vJsonRetorno = MensagemEnvio(e.Message(), true);
    exibirLog(vJsonRetorno, clRed);
    GravaLogIntegracao(vRecurso, 0, vIdentificador, vJsonRetorno, vJsonEnvio, Romaneio(),
                       StatusDaFalha(), vIdApi);
  }
}

void TF_IntegracaoMonitoramentoViagens::btnEnviaCargaClick(TObject*) {
  actionButton = "Envia Carga";
  vRecurso.clear(), vJsonEnvio.clear(), vJsonRetorno.clear(), vIdentificador.clear();
  try {
    OperacaoEnviaCarga(vIdApi, Layout());
  } catch (const Exception& e) {
    // Passes false, so a 404 shows the exception's own message rather than the advice to check the
    // URL.
    vJsonRetorno = MensagemEnvio(e.Message(), false);
    exibirLog(vJsonRetorno, clRed);
    GravaLogIntegracao(Campo(Q_ParametrosIntegracao, "NOME_RECURSO"), 0, vIdentificador,
                       vJsonRetorno, vJsonEnvio, Romaneio(), StatusDaFalha(), vIdApi);
  }
}

// A failure keeps the status of its answer; one that an earlier success of
// the screen left (a step that failed on a "success": false, or before its
// request) must not read as a finished integration.
int TF_IntegracaoMonitoramentoViagens::StatusDaFalha() const {
  // A 200 or 201 left in vStatusCode becomes 999, while 404, 500 or 0 is returned unchanged.
  return vStatusCode >= 200 && vStatusCode <= 299 ? 999 : vStatusCode;
}

// Common path of the five buttons other than the two sends. The operation runs before this
// returns, so the lambdas can capture this. Unlike the sends, it does not translate the message by
// status: the exception text goes to screen and log as it is, in black.
void TF_IntegracaoMonitoramentoViagens::Pressiona(const std::string& acao,
                                                  const std::function<void()>& operacao) {
  actionButton = acao;
  vRecurso.clear(), vJsonEnvio.clear(), vJsonRetorno.clear(), vIdentificador.clear();
  try {
    operacao();
  } catch (const Exception& e) {
    vJsonRetorno = e.Message();
    exibirLog(vJsonRetorno, clBlack);
    GravaLogIntegracao(Campo(Q_ParametrosIntegracao, "NOME_RECURSO"), 0, vIdentificador,
                       vJsonRetorno, vJsonEnvio, Romaneio(), StatusDaFalha(), vIdApi);
  }
}

void TF_IntegracaoMonitoramentoViagens::btnCorrigeClick(TObject*) {
  Pressiona("Resolve", [this] { OperacaoResolve(vIdApi, Layout()); });
}

void TF_IntegracaoMonitoramentoViagens::btnCancelaClick(TObject*) {
  // Any answer but Yes leaves before Pressiona, so actionButton and the texts of the previous
  // press stay untouched.
  if (MessageDlg("Atenção! Confirma o cancelamento?!", mtConfirmation, {mbYes, mbNo}) != mrYes)
    return;
  Pressiona("Cancela", [this] { OperacaoCancela(vIdApi, Layout()); });
}

void TF_IntegracaoMonitoramentoViagens::btnEnviaPedidosClick(TObject*) {
  Pressiona("Envia Pedido", [this] { OperacaoEnviaPedido(vIdApi, Layout()); });
}

void TF_IntegracaoMonitoramentoViagens::btnProcessaRetornoClick(TObject*) {
  Pressiona("Processa Retorno", [this] { OperacaoRoteirizadorRetorno(vIdApi, Layout()); });
}

void TF_IntegracaoMonitoramentoViagens::btnCancelaRotaClick(TObject*) {
  Pressiona("Cancela Rota", [this] { OperacaoRoteirizadorCancelaRotas(vIdApi, Layout()); });
}

// ---- the sequences ---------------------------------------------------------------------

void TF_IntegracaoMonitoramentoViagens::OperacaoEnvia(double AIdAPI,
                                                      const std::string& AIntegracao) {
  // Both flags outlive a press, so they are reset before validation; a vErro left true would stop
  // this send before it authenticates.
  vViagemFaturada = false;
  vErro = false;
  if (!ValidaParametrizacao(AIdAPI, AIntegracao)) return;
  // Validation can return true and still have set vErro, so the flag is tested as well. It stands
  // first, so no authentication is attempted once an error is flagged.
  if (vErro || !Autenticacao(AIdAPI, "Authenticate")) return;
  const std::string layout = Layout();
  if (layout == "P") {
    exibirLog("Integração Monitoramento de Viagens..", clBlack);
    if (ConfirmarCarregamento(AIdAPI, "confirmarCarregamento"))
      LiberarViagem(AIdAPI, "consultarliberacaoViagem");
  } else if (layout == "T") {
    // Each step only while the one before went through.
    auto segue = [this](bool ok) { return ok && !vErro; };
    // The step is the argument of segue, so it has already run when the lambda reads vErro. A step
    // that returns true but raises the flag therefore still stops the sequence.
    if (!segue(BuscarVeiculoTrafegus(AIdAPI, "BuscarVeiculo"))) return;
    if (!segue(BuscarMotorista(AIdAPI, "BuscarMotorista"))) return;
    // The assistant is looked up only when the field is 1. An empty field reads as 0 and the send
    // goes on without that step.
    if (StrToIntDef(Campo(Q_BuscaAjudanteRomaneio, "POSSUI_ENTREGADOR"), 0) == 1 &&
        !segue(BuscarAjudante(AIdAPI, "BuscarAjudante")))
      return;
    if (!segue(BuscarTransportador(AIdAPI, "BuscarTransportador"))) return;
    if (!segue(InserirViagem(AIdAPI, "InserirViagem"))) return;
    // Runs only after the insert went through, because its address is built from the shipment's
    // ID_VIAGEM_TRAFEGUS. It calls AbreRomaneio itself before reading that code.
    AtualizarViagem(AIdAPI, "AtualizarViagem");
  } else if (layout == "X") {
    EnviaViagemRavex(AIdAPI);
  }
}

void TF_IntegracaoMonitoramentoViagens::OperacaoResolve(double AIdAPI,
                                                        const std::string& AIntegracao) {
  if (!ValidaParametrizacao(AIdAPI, AIntegracao)) return;
  if (!Autenticacao(AIdAPI, "Authenticate")) return;
  const std::string layout = Layout();
  if (layout == "P") {
    // One press performs one step, by the status read before it.
    const int status = StrToIntDef(Campo(Q_ValidaStatusRomaneio, "STATUS_MONITORAMENTO"), 0);
    // Status 1 releases the trip and 2 asks for the result of the release. Any other value,
    // including an empty field read as 0, performs no step and shows no line from here.
    if (status == 1)
      LiberarViagem(AIdAPI, "liberarViagem");
    else if (status == 2)
      ConsultarLiberacaoViagem(AIdAPI, "consultaliberacaoViagem");
  } else if (layout == "T") {
    // Only a trip the platform holds as scheduled is made effective.
    if (StrToIntDef(Campo(Q_ValidaStatusRomaneio, "STATUS_MONITORAMENTO"), 0) == 1)
      AtualizarViagem(AIdAPI, "AtualizarViagem");
  }
  // Ravex holds no intermediate state to advance: its trip goes with "Envia".
}

void TF_IntegracaoMonitoramentoViagens::OperacaoCancela(double AIdAPI,
                                                        const std::string& AIntegracao) {
  if (!ValidaParametrizacao(AIdAPI, AIntegracao)) return;
  if (!Autenticacao(AIdAPI, "Authenticate")) return;
  const std::string layout = Layout();
  if (layout == "P") {
    ReverterLiberacaoViagem(AIdAPI, "reverterliberacaoViagem");
  } else if (layout == "T") {
    // A trip never sent has nothing to cancel at the platform.
    const int status = StrToIntDef(Campo(Q_ValidaStatusRomaneio, "STATUS_MONITORAMENTO"), 0);
    // The result is not used, since CancelarViagem reports its own outcome on the screen. An abort
    // raised inside it still reaches Pressiona.
    if (status == 1 || status == 2) CancelarViagem(AIdAPI, "cancelarViagem");
  } else if (layout == "X") {
    cancelarViagemFaturada(AIdAPI, "cancelarViagemFaturada");
  }
}

}  // namespace vorta
