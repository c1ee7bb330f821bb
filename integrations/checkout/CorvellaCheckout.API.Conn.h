#pragma once
// The transport of the card checkout client (Cielo.API.Checkout.h): the
// REST twin of the webhook connector (Webhooks.API.Conn.h), on the same
// integration register and log, naming the API by its id.
//
//   TCorvellaCheckoutConn conexao;                       // connects on first use
//   if (conexao.RecursoHabilitado("3", "CriarLinkPagamento")) {
//     int status = 0;
//     std::string retorno;
//     std::string r = conexao.RequestJson("3", "I", servico, "CriarLinkPagamento", "507",
//                                         json, "", status, retorno, "I", OAUTH2, false, true);
//   }
//
// RequestJson never raises: "OK", or the error answer {"errorCode": "404",
// "status": "Erro", "message": ...} with the status in AStatusCode and the
// answer's content in AJsonRetorno. A status above 299 fails with "Erro ao
// executar " and the content, but for a payment query (AVerificaVigencia)
// answered 404 and empty once the authorisation is no longer in force: the
// expired-payment answer is supplied and the call succeeds. Each exchange
// under a named resource leaves a row in VORTA_MAT.INTEGRACAO_LOG (a failure
// of the log itself is silent). The request is made with no transaction
// open on "Data_Base"; the register is read and the log written on the
// connector's own connection (the role enabled with the installation's
// password), each statement committed on its own. The API's password and
// token travel in the Authorization header only and reach no log, answer or
// error.
#include <string>

#include "platform/core/Classes.h"

namespace vorta {

class TDatabase;
class TQuery;
class TRESTClient;
class TRESTRequest;
class TRESTResponse;
class THTTPBasicAuthenticator;
class TOAuth2Authenticator;

enum TAutenticacao { BASIC, OAUTH2 };

class TCorvellaCheckoutConn {
 public:
  TCorvellaCheckoutConn();
  ~TCorvellaCheckoutConn();
  TCorvellaCheckoutConn(const TCorvellaCheckoutConn&) = delete;
  TCorvellaCheckoutConn& operator=(const TCorvellaCheckoutConn&) = delete;

  // The connection, opened by the first query; its parameters are the host
  // session's. Raises "Não foi possível conectar ao banco de dados." when
  // there is no session to take them from.
  TDatabase& Conexao();

  // The API with id AIdAPI has an address and the resource (any case).
  bool RecursoHabilitado(const std::string& AIdAPI, const std::string& ANomeRecurso);
  // The resource's service path, or the resource name when it has none.
  std::string RetornaNomeServico(const std::string& AIdAPI, const std::string& ANomeRecurso);

  std::string RequestJson(const std::string& AIdAPI, const std::string& AOperacao,
                          const std::string& AServico, const std::string& ARecurso,
                          const std::string& Aid_integracao, const std::string& AJson,
                          const std::string& AParametro, int& AStatusCode,
                          std::string& AJsonRetorno, const std::string& AMetodoLog,
                          TAutenticacao AAutenticacao, bool AVerificaVigencia, bool ADataVigente);

  // The answer of a payment query that found the payment gone: one order
  // whose payment is "EXPIRED", dated now (UTC).
  static std::string RetornaPagamentoExpirado();

  Owned<TQuery> TDadosAPI, TIntegracaoRecurso;

 private:
  void GravaLog(const std::string& AIdAPI, const std::string& ARecurso, const std::string& Resposta,
                const std::string& JsonEnvio, const std::string& Chave, int Status, int MetodoLog);
  Owned<TDatabase> FDConnection;
  Owned<TRESTClient> RESTClient;
  Owned<TRESTRequest> RESTRequest;
  Owned<TRESTResponse> RESTResponse;
  Owned<THTTPBasicAuthenticator> HTTPBasicAuthenticator;
  Owned<TOAuth2Authenticator> OAuth2Authenticator;
};

}  // namespace vorta
