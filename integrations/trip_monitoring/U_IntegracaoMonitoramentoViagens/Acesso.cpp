// The platform access every step goes through: the parameter check, the
// login and its token cache, the register row of a resource, the request,
// the log of each exchange and the progress lines.
#include <nlohmann/json.hpp>

#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasTransacao.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasTexto.h"
#include "integrations/RotinasIntegracao.h"
#include "integrations/trip_monitoring/U_IntegracaoMonitoramentoViagens.h"
#include "integrations/trip_monitoring/U_IntegracaoMonitoramentoViagens/Consultas.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

using Json = nlohmann::ordered_json;

// What a log row, a progress line or an error never carries in the clear.
const std::vector<std::string> kMembrosSecretos = {"uuid", "token", "access_token", "password",
                                                   "senha"};

// In minutes; Autenticacao divides it by 1440 because TDateTime counts in days, so 120 becomes one
// twelfth of a day.
constexpr int kMinutosValidadeToken = 120;

// "dd/mm/yyyy hh:mm:ss", as the register keeps its times.
std::string TextoMomento(TDateTime t) { return FormatDateTime("dd/mm/yyyy hh:nn:ss", t); }

// Reads the time back from the text form above. Empty text, fewer than six numbers or an
// impossible date gives false and leaves t unset, so callers may use t only after true.
bool LeMomento(const std::string& texto, TDateTime& t) {
  int d, m, a, h, n, s;
  if (std::sscanf(texto.c_str(), "%d/%d/%d %d:%d:%d", &d, &m, &a, &h, &n, &s) != 6) return false;
  // The text is day first while IsValidDate and EncodeDateTime take the year first, hence the
  // swapped arguments. The check comes before the encoding so that a bad date ends in false here.
  if (!IsValidDate(a, m, d) || h > 23 || n > 59 || s > 59) return false;
  t = EncodeDateTime(a, m, d, h, n, s, 0);
  return true;
}

}  // namespace

// A closed query, an empty result and a null column all read as empty text. The checks below rely
// on this to treat "no row" and "not filled in" alike, without guarding each query first.
std::string TF_IntegracaoMonitoramentoViagens::Campo(TQuery* q, const char* nome) {
  if (!q->Active() || q->IsEmpty()) return {};
  TField* f = q->FieldByName(nome);
  return f->IsNull() ? std::string() : f->AsString();
}

std::string TF_IntegracaoMonitoramentoViagens::CampoPonto(TQuery* q, const char* nome) {
  // A measure the plant does not have goes as 0: the platforms read every
  // one of these members as a number.
  if (!q->Active() || q->IsEmpty()) return "0";
  TField* f = q->FieldByName(nome);
  // The value goes through AsFloat and NumeroComPonto rather than AsString, so the text has a
  // decimal point and can stand as a JSON number.
  return f->IsNull() ? std::string("0") : NumeroComPonto(f->AsFloat());
}

// Fits only queries that have both parameters. Closing first makes a repeated call read the rows
// again, so changes written by an earlier step are seen.
void TF_IntegracaoMonitoramentoViagens::AbreComRomaneio(TQuery* q) {
  q->Close();
  q->ParamByName("codigo_empresa").SetValue(Variant(vCodigoEmpresa));
  q->ParamByName("sequencial_romaneio").SetValue(Variant(vSequencialRomaneio));
  q->Open();
}

std::string TF_IntegracaoMonitoramentoViagens::Romaneio() const {
  // The shipment number is held as a double; this text form is what messages and log rows carry as
  // their key.
  return FloatToStr(vSequencialRomaneio);
}

// Empty while Q_Parametros is closed or has no layout. Autenticacao then takes its basic
// authentication branch, as for any layout other than P and X.
std::string TF_IntegracaoMonitoramentoViagens::Layout() {
  return Campo(Q_Parametros, "LAYOUT_INTEGRACAO");
}

double TF_IntegracaoMonitoramentoViagens::Sequence(const std::string& ANome_Sequence) {
  return ProximoSequencial(ANome_Sequence);
}

// Keeps only the latest failure: a second call overwrites the first. It sets neither vErro nor
// vJsonRetorno, so a caller that needs them sets them itself.
void TF_IntegracaoMonitoramentoViagens::Falha(int status, const std::string& recurso,
                                              const std::string& corpo,
                                              const std::string& identificador,
                                              const std::string& mensagem) {
  vStatusCode = status;
  vRecurso = recurso;
  // Masked on storing, because the login body holds the password under "uuid" and this field is
  // what the press later logs.
  vJsonEnvio = MascaraMembros(corpo, kMembrosSecretos);
  vIdentificador = identificador;
  if (!mensagem.empty()) exibirLog(mensagem, clRed);
}

// ---- the parameter check ---------------------------------------------------------------

bool TF_IntegracaoMonitoramentoViagens::ValidaParametrizacao(double,
                                                             const std::string& AIntegracao) {
  bool resultado = true;
  // Records a failure without leaving the check, so one press can show several red lines while the
  // record keeps the last. The 999 stands for a failure that is no HTTP answer; GravaLogIntegracao
  // has its own wording for it.
  auto falha = [&](const std::string& titulo, const std::string& texto,
                   const std::string& mensagem) {
    Falha(999, titulo, "", texto, mensagem);
    vErro = true;
    resultado = false;
  };
  const std::string romaneio = Romaneio();
  Q_ValidaStatusRomaneio->Close();
  Q_ValidaStatusRomaneio->ParamByName("codigo_empresa").SetValue(Variant(vCodigoEmpresa));
  Q_ValidaStatusRomaneio->ParamByName("sequencial_romaneio").SetValue(Variant(vSequencialRomaneio));
  Q_ValidaStatusRomaneio->Open();
  // A null, empty or non-numeric status counts as 0, which the checks below treat as a trip not
  // yet sent.
  const int status = StrToIntDef(Campo(Q_ValidaStatusRomaneio, "STATUS_MONITORAMENTO"), 0);
  auto nulo = [&](const char* coluna) { return Campo(Q_Parametros, coluna).empty(); };
  const char* kSemApi =
      "Atenção, API para comunicação com sistema de monitoramento não parametrizada. Verifique nos Parâmetros Comerciais, aba Sistema Monitoramento";

  // Status 3 depends on the platform: for Pathfind it is a released trip, the only state "Cancela"
  // accepts; for Trafegus it is a cancelled one, which "Cancela" refuses. With no API set, the
  // Pathfind status is not examined in this block.
  if (AIntegracao == "P") {
    if (nulo("ID_API_CARGA_PATHFIND"))
      falha("Parametrização", "API não encontrada", kSemApi);
    else if (actionButton == "Cancela" && status != 3)
      falha("Validação Romaneio ", "Viagem não liberada", "Atenção viagem não liberada!");
  } else if (AIntegracao == "T") {
    if (nulo("ID_API_CARGA_TRAFEGUS"))
      falha("Parametrização", "API não encontrada", kSemApi);
    else if (nulo("CODIGO_PGR_PADRAO"))
      falha(
          "Parametrização", "Código PGR Padrão não encontrada",
          "Atenção, Código PGR Padrão para comunicação com sistema de monitoramento não parametrizada. Verifique nos Parâmetros Comerciais, aba Sistema Monitoramento");
    // Separate from the parameter chain above, so a missing parameter and a wrong status are both
    // reported in the same press.
    if (status == 1 && actionButton == "Envia")
      falha("Validação Romaneio Trafegus", romaneio,
            "Atenção Viagem Agendada, utilize a opção resolve!");
    if (status == 3 && actionButton == "Cancela")
      falha("Validação Romaneio Trafegus", romaneio, "Atenção, Viagem Cancelada");
  } else if (AIntegracao == "X") {
    if (nulo("ID_API_RAVEX")) falha("Parametrização", "API não encontrada", kSemApi);
  }

  // Status rules shared by the two platforms, with their own wording. For Pathfind at status 2,
  // "Envia" is refused and points to "Resolve", which passes; at 0 it is the reverse; at 3 both
  // are refused and only "Cancela" remains. Ravex has no status rule here.
  if (AIntegracao == "P" || AIntegracao == "T") {
    const bool p = AIntegracao == "P";
    const std::string titulo = p ? "Validação Romaneio Pathfind" : "Validação Romaneio Trafegus";
    if (status == 0 && actionButton == "Resolve")
      falha(titulo, romaneio, "Atenção, viagem não enviada, utilize o botão Envia");
    if (status == 3 && (actionButton == "Envia" || actionButton == "Resolve"))
      falha(titulo, romaneio, p ? "Viagem Liberada" : "Atenção Viagem Cancelada");
    if (status == 2 && actionButton == "Envia")
      falha(titulo, romaneio,
            p ? "Viagem em Liberação, utilize a opção Resolve" : "Atenção Viagem Enviada!");
  }
  // The route checks that follow concern Pathfind alone; the other layouts are done.
  if (AIntegracao != "P") return resultado;

  for (TQuery* q : {Q_ValidaRotaIdRomaneio, Q_ValidaRotaMonitoramentoPOI}) {
    q->Close();
    q->ParamByName("codigo_empresa").SetValue(Variant(vCodigoEmpresa));
    q->ParamByName("sequencial_romaneio").SetValue(Variant(vSequencialRomaneio));
  }
  Q_ValidaRotaIdRomaneio->Open();
  // This query lists the offending orders, so a row means failure; only the first order is named.
  // The query after it works the other way round: there an empty result is the failure.
  if (!Q_ValidaRotaIdRomaneio->IsEmpty())
    falha("Validação Romaneio", "Pedido sem id de monitoramento",
          "Atenção, pedido " + Campo(Q_ValidaRotaIdRomaneio, "SEQUENCIAL_PEDIDO") +
              " não possui id de monitoramento informado ");
  // Any failure so far, a status one included, stops here and leaves the next query unopened in
  // this call.
  if (!resultado) return false;
  // Stays open on its first row: the load confirmation sends from it.
  Q_ValidaRotaMonitoramentoPOI->Open();
  if (Q_ValidaRotaMonitoramentoPOI->IsEmpty())
    falha("Validação Romaneio", "Pedido sem poi de monitoramento",
          "Atenção, pedido  não possui poi de monitoramento informado ");
  return resultado;
}

// ---- the register and the login --------------------------------------------------------

bool TF_IntegracaoMonitoramentoViagens::Registro(double AIdAPI, const std::string& ARecurso,
                                                 const std::string& FalhaNome, bool Mostra) {
  // On success the query stays open on the resource's row, from which Recurso and Autenticacao
  // read address and login. Each step therefore calls this before Prepara, and vErro is left to
  // the caller.
  Q_ParametrosIntegracao->Close();
  Q_ParametrosIntegracao->ParamByName("nome_recurso").SetValue(Variant(ARecurso));
  Q_ParametrosIntegracao->ParamByName("id_integracao_api").SetValue(Variant(AIdAPI));
  Q_ParametrosIntegracao->Open();
  // Tested before the name, so a result with no row at all is also reported as a missing login.
  if (Campo(Q_ParametrosIntegracao, "USUARIO").empty() ||
      Campo(Q_ParametrosIntegracao, "SENHA").empty()) {
    Falha(999, FalhaNome, "", "Autenticação Pendente",
          "Atenção, recurso login não parametrizado no Console de Integração");
    return false;
  }
  // The column is compared with the upper-cased name, so callers may write the resource in any
  // case while the register's name must be in capitals.
  if (Campo(Q_ParametrosIntegracao, "NOME_RECURSO") != UpperCase(ARecurso)) {
    const std::string texto = "Atenção, recurso " + ARecurso + " não parametrizado na API " +
                              FloatToStr(AIdAPI) + ", verifique no console de Integração.";
    // With Mostra false the text is empty, and Falha then keeps the record without a line in the
    // progress log.
    Falha(999, FalhaNome, "", "Recurso Pendente", Mostra ? texto : "");
    return false;
  }
  return true;
}

// The address of whichever row is open now. GravaLogIntegracao re-opens the same query for the
// resource it logs, so read the address before logging or call Registro again.
std::string TF_IntegracaoMonitoramentoViagens::Recurso() const {
  return Campo(Q_ParametrosIntegracao, "RECURSO");
}

bool TF_IntegracaoMonitoramentoViagens::Autenticacao(double AIdAPI, const std::string& ARecurso) {
  if (!Registro(AIdAPI, ARecurso, "Authenticate")) {
    vErro = true;
    return false;
  }
  const std::string layout = Layout();
  // Basic authentication needs no login request: the credentials go with the requests themselves,
  // so there is no token to fetch or store.
  if (layout != "P" && layout != "X") {
    HTTPBasicAuthenticator->ResetToDefaults();
    HTTPBasicAuthenticator->Username = Campo(Q_ParametrosIntegracao, "USUARIO");
    HTTPBasicAuthenticator->Password = Campo(Q_ParametrosIntegracao, "SENHA");
    restClient->Authenticator = HTTPBasicAuthenticator;
    return true;
  }

  Q_ValidaToken->Close();
  Q_ValidaToken->ParamByName("nome_recurso").SetValue(Variant(ARecurso));
  Q_ValidaToken->ParamByName("id_integracao_api").SetValue(Variant(AIdAPI));
  Q_ValidaToken->Open();
  const std::string guardado = Campo(Q_ValidaToken, "TOKEN");
  TDateTime ultima;
  // The order matters: ultima has a value only once LeMomento succeeds. A token stamped 10:00:00
  // is used up to 12:00:00 and renewed at 12:00:01; the 1e-9 of a day, under a tenth of a
  // millisecond, only absorbs floating-point rounding at the limit.
  const bool valido = !guardado.empty() && LeMomento(Campo(Q_ValidaToken, "PONTEIRO"), ultima) &&
                      Now().Value <= ultima.Value + kMinutosValidadeToken / 1440.0 + 1e-9;
  bool resultado = true;
  if (valido) {
    accessToken = guardado;
  } else {
    const std::string usuario = Campo(Q_ParametrosIntegracao, "USUARIO");
    const std::string senha = Campo(Q_ParametrosIntegracao, "SENHA");
    std::string corpo;
    // Prepared with no body because each layout adds its own below. This also keeps the login
    // document out of corpo_.
    Prepara(Recurso(), rmPOST, "");
    if (layout == "X") {
      restRequest->AddParameter("password", senha);
      restRequest->AddParameter("username", usuario);
      restRequest->AddParameter("grant_type", "password");
      // The form parameters carry the credentials; this placeholder is what the log row and the
      // failure record show as the request.
      corpo = "{}";
    } else {
      corpo = Json{
          {"operationCode", Campo(Q_ParametrosIntegracao, "OPERADOR")},
          {"userCode", usuario},
          {"uuid",
           senha}}.dump();
      restRequest->AddBody(corpo, "application/json");
    }
    // The token request goes without the previous bearer.
    restClient->Authenticator = nullptr;
    // Success means a JSON object with a non-empty text token. An answer that is not JSON throws
    // in parse and ends in the same handler as a missing token.
    try {
      Executa();
      const Json resposta = Json::parse(restResponse->Content);
      const char* membro = layout == "X" ? "access_token" : "token";
      if (!resposta.is_object() || !resposta.contains(membro) || !resposta[membro].is_string() ||
          resposta[membro].get<std::string>().empty())
        throw Exception("Token não encontrado na resposta");
      // Assigned only after the checks, so a failed login leaves the earlier value in place.
      accessToken = resposta[membro].get<std::string>();
      // Must precede the log call, which closes and re-opens Q_ParametrosIntegracao; the API id is
      // read from the row Registro left open.
      ExecutaSQL(kSqlAtualizaToken,
                 {{"token", Variant(accessToken)},
                  {"id_integracao_api",
                   Q_ParametrosIntegracao->FieldByName("ID_INTEGRACAO_API")->Value()}});
      GravaLogIntegracao(ARecurso, 0, "Atualização Token", restResponse->Content, corpo, Romaneio(),
                         restResponse->StatusCode, AIdAPI);
    } catch (const EAbort&) {
      // The silent abort has to pass through untouched; the handler below would turn it into a
      // login failure with a red line and a log row.
      throw;
    } catch (const std::exception&) {
      const std::string resposta = MascaraMembros(restResponse->Content, kMembrosSecretos);
      // The record takes the real HTTP status while the log row below is written with 999. A 200
      // without a token is thus logged as a pending failure, not as a concluded integration.
      Falha(restResponse->StatusCode, "Authenticate", corpo, "Validação Token Pendente",
            "Erro ao executar " + resposta);
      resultado = false;
      vErro = true;
      GravaLogIntegracao(ARecurso, 0, "Atualização Token Falha", restResponse->Content, corpo,
                         Romaneio(), 999, AIdAPI);
    }
  }
  // Reached with a cached token as well as a new one, since the bearer has to be set on the client
  // in both cases.
  OAuth2Authenticator->ResetToDefaults();
  OAuth2Authenticator->TokenType = ttBEARER;
  OAuth2Authenticator->AccessToken = accessToken;
  restClient->Authenticator = OAuth2Authenticator;
  return resultado;
}

// ---- one request -----------------------------------------------------------------------

void TF_IntegracaoMonitoramentoViagens::Prepara(const std::string& endereco,
                                                TRESTRequestMethod metodo,
                                                const std::string& corpo) {
  // Resets client, request and response so that nothing of the previous step goes out again.
  // Headers, parameters or a body added by a step must therefore come after this call, as the
  // login does.
  restClient->ResetToDefaults();
  restClient->BaseURL = endereco;
  restClient->ContentType = "application/x-www-form-urlencoded";
  restRequest->ResetToDefaults();
  restResponse->ResetToDefaults();
  restRequest->Method = metodo;
  if (!corpo.empty()) restRequest->AddBody(corpo, "application/json");
  corpo_ = corpo;
}

void TF_IntegracaoMonitoramentoViagens::AbreRomaneio() { AbreComRomaneio(Q_Romaneio); }

void TF_IntegracaoMonitoramentoViagens::Executa() { restRequest->Execute(); }

void TF_IntegracaoMonitoramentoViagens::AtualizaStatus(int status) {
  // The status is bound as text. ValidaParametrizacao reads this column back on the next press to
  // decide which buttons are allowed.
  ExecutaSQL(kSqlAtualizaStatus, {{"status_monitoramento", Variant(std::to_string(status))},
                                  {"sequencial_romaneio", Variant(vSequencialRomaneio)}});
}

std::string TF_IntegracaoMonitoramentoViagens::getCamposJsonString(const std::string& json,
                                                                   const std::string& value) {
  return CampoJson(json, value);
}

// Raises for every status from 400 to 499 and lets the rest through, 500 and above included, so
// returning normally does not mean the request succeeded.
void TF_IntegracaoMonitoramentoViagens::ValidaStatusCode(int status) {
  if (status == 400 || status == 404)
    throw Exception("Falha de Comunicação, verifique a URL no Cadastro de API");
  if (status == 401)
    throw Exception("Acesso não Autorizado, verifique as Credenciais no Cadastro de API");
  if (status == 403)
    throw Exception("Falha de Comunicação, verifique as regras de Acesso a Internet");
  if (status == 402 || (status >= 405 && status <= 499)) throw Exception("Falha de Comunicação");
}

// ---- the log ---------------------------------------------------------------------------

void TF_IntegracaoMonitoramentoViagens::GravaLogIntegracao(const std::string& ARecurso, int Tipo,
                                                           const std::string& identificador,
                                                           const std::string& json_retorno,
                                                           const std::string& json_envio,
                                                           const std::string& chave, int status,
                                                           double AIdAPI) {
  // Moves the shared register query to the logged resource and leaves it there; a row opened by
  // Registro for another resource is gone afterwards.
  Q_ParametrosIntegracao->Close();
  Q_ParametrosIntegracao->ParamByName("nome_recurso").SetValue(Variant(ARecurso));
  Q_ParametrosIntegracao->ParamByName("id_integracao_api").SetValue(Variant(AIdAPI));
  Q_ParametrosIntegracao->Open();
  // Without a register row there is no resource id to attach the entry to, so nothing is logged
  // and no error is raised.
  if (Q_ParametrosIntegracao->IsEmpty()) return;
  static const char* const kTipos[] = {"INCLUSÃO", "ALTERAÇÃO", "CONSULTA", "EXCLUSÃO", "PATCH"};
  // A kind outside 0 to 4 is logged as an inclusion. Identifier "Pedido 15" with kind 2 gives
  // "Pedido 15 CONSULTA".
  const std::string palavra = kTipos[Tipo < 0 || Tipo > 4 ? 0 : Tipo];
  const std::string texto = identificador.empty() ? palavra : identificador + " " + palavra;
  // The defaults hold for a status no range covers, such as 0 or 422. Only 2xx clears resolve: 404
  // gives the client wording and 503 the server wording, both with 1.
  std::string situacao = "ERRO DESCONHECIDO";
  int resolve = 1;
  if (status >= 200 && status <= 299) {
    situacao = "Integração Concluida";
    resolve = 0;
  } else if (status >= 300 && status <= 414) {
    situacao = "Integração Pendente (Cliente)";
  } else if (status >= 500 && status <= 511) {
    situacao = "Integração Pendente (Servidor)";
  } else if (status == 999) {
    situacao = "Integração Pendente (Falha)";
  }
  // Neither the login's password nor a token reaches the log, whatever a
  // peer echoes.
  const std::vector<std::string> segredos = {Campo(Q_ParametrosIntegracao, "SENHA"),
                                             Campo(Q_ParametrosIntegracao, "TOKEN"), accessToken};
  // Two passes: the first masks by member name, the second looks for the secret values themselves,
  // which catches one echoed in plain text or under another name.
  auto limpo = [&](const std::string& t) {
    return SemSegredos(MascaraMembros(t, kMembrosSecretos), segredos);
  };
  // Cleaned before the 2000-character cut below; cutting first could split a secret at the edge so
  // that it no longer matched.
  const std::string retorno = limpo(json_retorno);
  // Taken once so that the log row and the resource's pointer carry the same time.
  const std::string agora = TextoMomento(Now());
  const Variant idRecurso = Q_ParametrosIntegracao->FieldByName("ID_INTEGRACAO_RECURSO")->Value();
  // The row and the resource's pointer together (in the caller's
  // transaction when it has one).
  NaTransacao(*DataModule_Library->Database1, [&] {
    ExecutaSQL(kSqlInsereLog,
               {{"id_integracao_log", Variant(Sequence("vorta_mat.sq_integracao_log"))},
                {"id_integracao_recurso", idRecurso},
                {"timestamp_log", Variant(agora)},
                {"identificador", Variant(texto)},
                {"chave", Variant(chave)},
                {"situacao", Variant(situacao)},
                {"json_envio", Variant(limpo(json_envio))},
                {"json_retorno", Variant(retorno)},
                {"mensagem_retorno", Variant(retorno.substr(0, 2000))},
                {"resolve_integracao", Variant(resolve)}});
    ExecutaSQL(kSqlPonteiro,
               {{"ponteiro_integracao", Variant(agora)}, {"id_integracao_recurso", idRecurso}});
  });
}

void TF_IntegracaoMonitoramentoViagens::exibirLog(const std::string& texto, TColor cor) {
  // When the other log takes the line, the memo gets nothing; with no function installed, or one
  // that answers false, the line falls through to the memo.
  if (RegistroExterno && RegistroExterno(texto, cor)) return;
  // The attributes apply to the text added next, so they are set before the line and put back
  // before the blank separator. Any colour but black is also bold.
  memoRetorno->SelAttributes.Color = cor;
  memoRetorno->SelAttributes.Bold = cor != clBlack;
  memoRetorno->AddLine(texto);
  memoRetorno->SelAttributes.Color = clBlack;
  memoRetorno->SelAttributes.Bold = false;
  memoRetorno->AddLine("");
  // The steps run on the window's own thread, so this lets the new line be painted during a long
  // sequence. Other waiting events, clicks included, are handled here too.
  Application().ProcessMessages();
}

}  // namespace vorta
