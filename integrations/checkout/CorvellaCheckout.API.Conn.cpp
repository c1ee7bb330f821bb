/*
 * Sends JSON requests to a card checkout API described in database tables, and records each
 * exchange made under a registered resource. RequestJson reads the API's address and credentials,
 * sets up the REST components for one call, sends it, and turns the outcome into "OK" or an error
 * text. GravaLog then writes the log row and moves the resource's pointer. The REST components and
 * the two member queries are shared by successive calls on the object, so each call closes or
 * resets them before use, and one object serves one call at a time. Database access goes through a
 * private connection that Conexao opens when first needed.
 */
#include "integrations/checkout/CorvellaCheckout.API.Conn.h"

#include <nlohmann/json.hpp>

#include "frame/RotinasCodificacao.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasTexto.h"
#include "frame/RotinasTextoNumero.h"
#include "frame/U_Datamodule_Library.h"
#include "integrations/RestCliente.h"
#include "integrations/RotinasIntegracao.h"
#include "integrations/webhooks/Webhooks.API.Conn.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/db/Fields.h"
#include "platform/db/Query.h"

namespace vorta {

namespace {

using Json = nlohmann::ordered_json;

// The credentials are trimmed because stray blanks would go into the Authorization header and
// change it.
const char* const kSqlDadosAPI = R"sql(
SELECT ID_INTEGRACAO_API, NOME, URL, TRIM(USUARIO) USUARIO, TRIM(SENHA) SENHA, TRIM(TOKEN) TOKEN
  FROM VORTA_MAT.INTEGRACAO_API
 WHERE ID_INTEGRACAO_API = :id_integracao_api
)sql";

// Matches the name in any case within one API. ROWNUM = 1 keeps a single row even if a name is
// registered twice.
const char* const kSqlIntegracaoRecurso = R"sql(
SELECT ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO, STORED_PROCEDURE,
       PONTEIRO_INTEGRACAO, ULTIMA_MENSAGEM
  FROM VORTA_MAT.INTEGRACAO_RECURSO
 WHERE UPPER(NOME_RECURSO) = UPPER(:nome_recurso)
   AND ID_INTEGRACAO_API = :id_integracao_api
   AND ROWNUM = 1
)sql";

// Without an address the API counts as disabled, even if the resource is registered.
const char* const kSqlRecursoHabilitado = R"sql(
SELECT COUNT(*) QTDE
  FROM VORTA_MAT.INTEGRACAO_API IA, VORTA_MAT.INTEGRACAO_RECURSO IR
 WHERE IA.ID_INTEGRACAO_API = :id_integracao_api
   AND IA.URL IS NOT NULL
   AND IR.ID_INTEGRACAO_API = IA.ID_INTEGRACAO_API
   AND UPPER(IR.NOME_RECURSO) = UPPER(:nome_recurso)
)sql";

// Creates the log row without the JSON texts, which kSqlJsonLog adds afterwards under the same id.
const char* const kSqlInsereLog = R"sql(
INSERT INTO VORTA_MAT.INTEGRACAO_LOG
  (ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO, TIMESTAMP_LOG, IDENTIFICADOR, CHAVE, SITUACAO,
   RESOLVE_INTEGRACAO)
VALUES
  (:ID_INTEGRACAO_LOG, :ID_INTEGRACAO_RECURSO, :TIMESTAMP_LOG, :IDENTIFICADOR, :CHAVE, :SITUACAO,
   :RESOLVE_INTEGRACAO)
)sql";

const char* const kSqlJsonLog = R"sql(
update vorta_mat.integracao_log
   set json_envio = :json_envio,
       json_retorno = :json_retorno,
       mensagem_retorno = :mensagem_retorno
 where id_integracao_log = :id_integracao_log
)sql";

// Keeps on the resource the time and message of its latest logged exchange.
const char* const kSqlPonteiro = R"sql(
UPDATE VORTA_MAT.INTEGRACAO_RECURSO
   SET PONTEIRO_INTEGRACAO = :PONTEIRO_INTEGRACAO, ULTIMA_MENSAGEM = :ULTIMA_MENSAGEM
 WHERE ID_INTEGRACAO_RECURSO = :ID_INTEGRACAO_RECURSO
)sql";

// Carries a failure inside RequestJson to its own handlers and does not leave that method.
class EFalhaCheckout : public Exception {
 public:
  using Exception::Exception;
};

}  // namespace

// Builds the components and ties them together without connecting. The request, the client and the
// queries hold plain pointers to objects owned by this one, so those must live as long as they are
// in use.
TCorvellaCheckoutConn::TCorvellaCheckoutConn() {
  FDConnection = Create<TDatabase>();
  FDConnection->SetName("FDConnection");
  RESTClient = Create<TRESTClient>();
  RESTRequest = Create<TRESTRequest>();
  RESTResponse = Create<TRESTResponse>();
  HTTPBasicAuthenticator = Create<THTTPBasicAuthenticator>();
  OAuth2Authenticator = Create<TOAuth2Authenticator>();
  RESTRequest->Client = RESTClient.get();
  RESTRequest->Response = RESTResponse.get();
  RESTClient->Authenticator = HTTPBasicAuthenticator.get();
  RESTClient->FollowRedirects = true;
  TDadosAPI = NovaQuery(kSqlDadosAPI);
  TDadosAPI->SetDatabase(FDConnection.get());
  TIntegracaoRecurso = NovaQuery(kSqlIntegracaoRecurso);
  TIntegracaoRecurso->SetDatabase(FDConnection.get());
}

// The queries are released first because they point to FDConnection. Left to the language, members
// go in reverse order of declaration, and the connection, declared after the queries, would be
// destroyed before them.
TCorvellaCheckoutConn::~TCorvellaCheckoutConn() {
  TIntegracaoRecurso.reset();
  TDadosAPI.reset();
  if (FDConnection) FDConnection->Close();
}

TDatabase& TCorvellaCheckoutConn::Conexao() {
  // FDConnectionBeforeConnect and FDConnectionAfterConnect: the host
  // session's parameters, the role and the session's settings.
  if (!FDConnection->Connected()) ConectaComoSessao(*FDConnection, TPreparoSessao::PapelNls);
  return *FDConnection;
}

bool TCorvellaCheckoutConn::RecursoHabilitado(const std::string& AIdAPI,
                                              const std::string& ANomeRecurso) {
  Owned<TQuery> q = AbreQueryNaConexao(Conexao(), kSqlRecursoHabilitado,
                                       {{"id_integracao_api", Variant(TextoParaValor(AIdAPI, 0))},
                                        {"nome_recurso", Variant(ANomeRecurso)}});
  return q->FieldByName("QTDE")->AsFloat() > 0;
}

std::string TCorvellaCheckoutConn::RetornaNomeServico(const std::string& AIdAPI,
                                                      const std::string& ANomeRecurso) {
  // The id is converted before the shared query is touched, so a bad id leaves it as it was.
  const int id = StrToInt(Trim(AIdAPI));  // not a whole number: raised
  TIntegracaoRecurso->Close();
  // Called for its effect: the member query is bound straight to FDConnection and does not open it
  // through Conexao.
  Conexao();
  TIntegracaoRecurso->ParamByName("nome_recurso").SetValue(Variant(ANomeRecurso));
  TIntegracaoRecurso->ParamByName("id_integracao_api").SetValue(Variant(id));
  TIntegracaoRecurso->Open();
  const std::string servico = TIntegracaoRecurso->IsEmpty()
                                  ? ""
                                  : TIntegracaoRecurso->FieldByName("STORED_PROCEDURE")->AsString();
  TIntegracaoRecurso->Close();
  // Covers both a resource that is not registered and one with an empty STORED_PROCEDURE:
  // "CriarLinkPagamento" then comes back as it was given.
  return servico.empty() ? ANomeRecurso : servico;
}

// Mirrors the parts of a real answer that the payment query reads: orders, its first entry, then
// payment with status and price. Json::array is spelled out so that the single order ends up
// inside a list.
std::string TCorvellaCheckoutConn::RetornaPagamentoExpirado() {
  const std::string agora = DataIsoUtc(Now());
  Json pagamento = {{"$id", "3"},
                    {"price", "0"},
                    {"numberOfPayments", "1"},
                    {"createdDate", agora},
                    {"status", "EXPIRED"}};
  Json pedido = {{"$id", "2"}, {"orderNumber", ""}, {"createdDate", agora}, {"payment", pagamento}};
  return Json{
      {"$id", "1"}, {"productId", ""}, {"createdDate", agora}, {"orders", Json::array({pedido})}}
      .dump();
}

// AStatusCode is written only when an answer arrives or the address is missing. After any other
// failure it still holds the caller's value, which is also what gets logged, so callers should set
// it to 0 beforehand.
std::string TCorvellaCheckoutConn::RequestJson(
    const std::string& AIdAPI, const std::string& AOperacao, const std::string& AServico,
    const std::string& ARecurso, const std::string& Aid_integracao, const std::string& AJson,
    const std::string& AParametro, int& AStatusCode, std::string& AJsonRetorno,
    const std::string& AMetodoLog, TAutenticacao AAutenticacao, bool AVerificaVigencia,
    bool ADataVigente) {
  AJsonRetorno.clear();
  std::string resultado = "OK";
  const int metodo = MetodoIntegracao(AOperacao), metodoLog = MetodoIntegracao(AMetodoLog);
  // Declared outside the try so that the handler at the end can mask the same values. It is empty
  // until the credentials have been read.
  std::vector<std::string> segredos;
  try {
    TDadosAPI->Close();
    Conexao();
    TDadosAPI->ParamByName("id_integracao_api").SetValue(Variant(TextoParaValor(AIdAPI, 0)));
    TDadosAPI->Open();
    if (TDadosAPI->IsEmpty() || TDadosAPI->FieldByName("URL")->IsNull()) {
      // No request was made, so there is no HTTP status to report and 500 stands in for one.
      AStatusCode = 500;
      AJsonRetorno = TConexao::RetornaErroJson("URL API não informado.");
      throw EFalhaCheckout("URL API não informado.");
    }
    std::string url = TDadosAPI->FieldByName("URL")->AsString();
    // Takes off one final slash, so that "base/" and "base" registered as the address behave
    // alike.
    if (!url.empty() && url.back() == '/') url.pop_back();
    const std::string usuario = TDadosAPI->FieldByName("USUARIO")->AsString();
    const std::string senha = TDadosAPI->FieldByName("SENHA")->AsString();
    const std::string token = TDadosAPI->FieldByName("TOKEN")->AsString();
    // The Base64 of user and password is listed as well because that is the form Basic
    // authentication sends, and an answer echoing the header would contain it, not the plain
    // password.
    segredos = {senha, token, CodificaBase64(usuario + ":" + senha)};
    TDadosAPI->Close();

    // The components are reused, and without the reset the body or settings of the previous call
    // could go out with this one.
    RESTClient->ResetToDefaults();
    RESTRequest->ResetToDefaults();
    RESTResponse->ResetToDefaults();
    RESTClient->BaseURL = url;
    if (AAutenticacao == BASIC) {
      HTTPBasicAuthenticator->ResetToDefaults();
      HTTPBasicAuthenticator->Username = usuario;
      HTTPBasicAuthenticator->Password = senha;
      RESTClient->Authenticator = HTTPBasicAuthenticator.get();
    } else {
      OAuth2Authenticator->ResetToDefaults();
      OAuth2Authenticator->TokenType = ttBEARER;
      OAuth2Authenticator->AccessToken = token;
      RESTClient->Authenticator = OAuth2Authenticator.get();
    }
    // Indexed by the number MetodoIntegracao returns for AOperacao, so the order of the entries is
    // part of the contract between the two.
    static const TRESTRequestMethod kMetodos[] = {rmPOST, rmPUT, rmGET, rmDELETE, rmPATCH};
    RESTRequest->Method = kMetodos[metodo];
    RESTRequest->AddBody(AJson, "application/json");
    // Service "links" with parameter "507/payments" gives "links/507/payments". An empty parameter
    // adds no trailing slash.
    RESTRequest->Resource = AParametro.empty() ? AServico : AServico + "/" + AParametro;
    // Stands outside the inner try so that its error keeps its own text instead of becoming "Erro
    // ao executar".
    ExigeSemTransacao();
    try {
      RESTRequest->Execute();
      // Stored before the status is tested, because the inner handler builds its message from it.
      AJsonRetorno = SemSegredos(RESTResponse->Content, segredos);
      AStatusCode = RESTResponse->StatusCode;
      if (AStatusCode > 299) {
        // All four conditions are needed: a 404 with content, or one while the authorisation is
        // still in force, remains a failure. AStatusCode stays 404 even though the call then
        // returns "OK".
        if (AVerificaVigencia && AJsonRetorno.empty() && AStatusCode == 404 && !ADataVigente)
          AJsonRetorno = RetornaPagamentoExpirado();
        else
          throw EFalhaCheckout(AJsonRetorno);
      }
    } catch (const std::exception&) {
      // Also catches the failure thrown just above for a high status, which is how the answer's
      // content gets its prefix. When Execute itself fails, AJsonRetorno is still empty and the
      // message is the prefix alone.
      throw EFalhaCheckout("Erro ao executar " + AJsonRetorno);
    }
    // A 404 gets this far only in the expired case. Logging the component's content then records
    // the empty answer that really came, not the one made up for the caller.
    GravaLog(AIdAPI, ARecurso, AStatusCode == 404 ? RESTResponse->Content : AJsonRetorno, AJson,
             Aid_integracao, AStatusCode, metodoLog);
  } catch (const std::exception& e) {
    resultado = TConexao::RetornaErroJson(SemSegredos(e.what(), segredos));
    // Since GravaLog swallows its own errors, a failed log neither escapes from here nor sends a
    // successful call into this handler, and an exchange is logged once.
    GravaLog(AIdAPI, ARecurso, resultado, AJson, Aid_integracao, AStatusCode, metodoLog);
  }
  return resultado;
}

void TCorvellaCheckoutConn::GravaLog(const std::string& AIdAPI, const std::string& ARecurso,
                                     const std::string& Resposta, const std::string& JsonEnvio,
                                     const std::string& Chave, int Status, int MetodoLog) {
  // An empty resource name is how a caller asks for no log.
  if (ARecurso.empty()) return;
  try {
    const TDesfechoIntegracao d = DesfechoIntegracao(Status);
    // Uses a query of its own, so TIntegracaoRecurso keeps its state for RetornaNomeServico.
    Owned<TQuery> recurso =
        AbreQueryNaConexao(Conexao(), kSqlIntegracaoRecurso,
                           {{"nome_recurso", Variant(ARecurso)},
                            {"id_integracao_api", Variant(TextoParaValor(AIdAPI, 0))}});
    // A log row refers to a resource id, so an exchange under an unregistered name leaves none.
    if (recurso->IsEmpty()) return;
    const Variant idRecurso = recurso->FieldByName("ID_INTEGRACAO_RECURSO")->Value();
    // Drawn before the insert because the update that follows must find the same row.
    const Variant id(ProximoSequencial("vorta_mat.sq_integracao_log"));
    const std::string agora = DateToStr(Now()) + " " + TimeToStr(Now());
    // What a token answer carries is never kept.
    const std::string resposta = MascaraMembros(Resposta, {"access_token", "token"});
    ExecutaSQLNaConexao(
        *FDConnection, kSqlInsereLog,
        {{"ID_INTEGRACAO_LOG", id},
         {"ID_INTEGRACAO_RECURSO", idRecurso},
         {"TIMESTAMP_LOG", Variant(agora)},
         {"IDENTIFICADOR", Variant(std::string(IdentificadorIntegracao(MetodoLog)))},
         {"CHAVE", Variant(Chave)},
         {"SITUACAO", Variant(std::string(d.Situacao))},
         {"RESOLVE_INTEGRACAO", Variant(d.Resolve)}});
    ExecutaSQLNaConexao(*FDConnection, kSqlJsonLog,
                        {{"json_envio", Variant(JsonEnvio)},
                         {"json_retorno", Variant(resposta)},
                         {"mensagem_retorno", Variant(resposta)},
                         {"id_integracao_log", id}});
    // Comes last and takes the same time text as the log row, so the pointer can be matched with
    // the latest row. If an earlier statement fails, the pointer does not move.
    ExecutaSQLNaConexao(*FDConnection, kSqlPonteiro,
                        {{"PONTEIRO_INTEGRACAO", Variant(agora)},
                         {"ULTIMA_MENSAGEM", Variant(std::string(d.UltimaMensagem))},
                         {"ID_INTEGRACAO_RECURSO", idRecurso}});
  } catch (const std::exception&) {
    // The log is a record of the exchange, not part of it.
  }
}

}  // namespace vorta
