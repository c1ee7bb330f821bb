#pragma once
// The transport of the webhook documents the system posts to the outside
// webhooks API: a document module creates one connector per post, asks
// whether its resource is switched on, builds its JSON and hands it to
// RequestJson, which posts it, checks the answer's shape and writes the
// exchange to the integration log (VORTA_MAT.INTEGRACAO_LOG).
//
//   auto conexao = std::make_unique<TConexao>();
//   if (conexao->RecursoHabilitado("CorvellaWebhooks", "AcertoPecuarista")) {
//     int status = 0;
//     std::string r = conexao->RequestJson("CorvellaWebhooks", "I", servico, id, json,
//                                          status, "I", "N");
//   }
//
// The connector opens a connection of its own to the session's database
// (the role enabled with the installation's role password); the register is
// read and the log written there, each statement committed on its own. The
// API row (VORTA_MAT.INTEGRACAO_API) gives the address and the basic
// authentication (USUARIO, SENHA): the password never reaches a message, a
// log row or an error, nor does a peer's echo of it. The request is made
// with no transaction open on "Data_Base" (RotinasIntegracao.h): a caller
// holding one is refused before anything is sent.
//
// A post that is a step of the caller's own work (its refusal takes that
// work back) is made through TConexao(Transacao) instead: the request goes
// out while the caller's transaction is open and the register is read on
// the caller's database, so that nothing waits on a second connection (the
// database has one writer at a time). The exchange's log row must outlive
// a rollback of that work, so a caller that runs the work through
// NaTransacaoComLogWebhook has the row kept until its transaction has
// ended, committed or rolled back, and then written whole in a transaction
// of its own. Without it the row is written in the caller's transaction.
//
// The rows of the document's queries become JSON through LinhaJson and
// LinhasJson: one member per column under its name as the query gives it,
// numbers as numbers (whole ones without decimals), dates as
// "yyyy-mm-ddThh:nn:ss", Null as null.
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/core/Classes.h"
#include "platform/net/Http.h"

namespace vorta {

class TDataSet;
class TDatabase;
class TQuery;

class TConexao {
 public:
  // Opens the connection (DataModuleCreate); its failure is raised.
  TConexao();
  // Opens no connection: works on Transacao, inside whatever transaction
  // the caller holds there (see above).
  explicit TConexao(TDatabase& Transacao);
  // Closes the connection and forgets itself in Conexao, so the global
  // never dangles.
  ~TConexao();
  TConexao(const TConexao&) = delete;
  TConexao& operator=(const TConexao&) = delete;

  // An API whose name contains ANomeApi (any case) and has an address lists
  // the resource ANomeRecurso (any case). Read on "Data_Base".
  bool RecursoHabilitado(const std::string& ANomeApi, const std::string& ANomeRecurso);
  // The resource's service path (its STORED_PROCEDURE), or the resource name
  // when it has none.
  std::string RetornaNomeServico(const std::string& ANomeApi, const std::string& ANomeRecurso);
  // By the first letter: "D" "delete", "I" "insert", anything else "update".
  static std::string RetornaOperacao(const std::string& AOperacao);
  // The envelope of every document: {"documento", "operacao", "id_integracao"}
  // with the id as a JSON number (0 when it is not one).
  static nlohmann::ordered_json RetornaHeadJson(const std::string& ADocumento,
                                                const std::string& AOperacao,
                                                const std::string& Aid_integracao);

  // Sends AJson to the service AServico of the API named ANomeApi (the whole
  // name, any case): AOperacao "I" as a POST, "U" a PUT, "D" a DELETE with
  // the body; AMetodoLog names the operation in the log and Aid_integracao
  // the document's key there. AStatusCode gets the HTTP status.
  //
  // The answer must carry "status" and "message" ("mensagem" is read as
  // "message"), or the exchange is logged and the call raises "Atenção Json
  // fora do padrão esperado pelo Corvella ERP! ...". With AJsonRetorno "N"
  // the status "OK" gives "OK" (one clean log row); any other status is the
  // API's refusal: one pending row (situation by 404, its message the error
  // answer of the API's message) and the API's message raised. Other modes return the whole answer. An HTTP error
  // status returns its body (an empty 403: the error answer "403 :
  // Permissão negada") without raising; a failed exchange is logged (10061
  // when the connection was refused, else 404) and raised with its text. An
  // API without address returns the error answer "URL API não informado."
  // and sends nothing.
  std::string RequestJson(const std::string& ANomeApi, const std::string& AOperacao,
                          const std::string& AServico, const std::string& Aid_integracao,
                          const std::string& AJson, int& AStatusCode, const std::string& AMetodoLog,
                          const std::string& AJsonRetorno);

  // {"errorCode": "404", "status": "Erro", "message": Mensagem}.
  static std::string RetornaErroJson(const std::string& Mensagem);

  // The connection of its own ("Conexao"; none for a connector on the
  // caller's transaction) and the register's queries on it.
  Owned<TDatabase> Conexao;
  Owned<TQuery> TDadosAPI;
  Owned<TQuery> TIntegracaoRecurso;
  Owned<TQuery> TIntegracaoLog;
  // What every request carries: the content type, its encoding, the accept
  // list and the client's name (basic credentials are added per API).
  HttpRequest idHTTP;

 private:
  void DataModuleCreate();
  void PreparaQueries(TDatabase& Registro);
  // The kind of a method letter: "I" 0, "U" 1, "G" 2, "D" 3, else 4.
  static int RetornaMetodo(const std::string& Letra);
  std::string RetornaRecurso(const std::string& ANomeApi, const std::string& AServico);
  void GravaLog(const std::string& AServico, int Metodo, const std::string& Mensagem,
                const std::string& ANomeApi, const std::string& Resposta,
                const std::string& JsonEnvio, const std::string& Chave, int Status);
  // Where the register is read and the log written: Conexao, or the
  // caller's database whose transaction the post belongs to.
  TDatabase* Registro_ = nullptr;
  bool NaTransacaoDoChamador_ = false;
};
extern TConexao* Conexao;

// Runs Escrita as NaTransacao does on Transacao, and writes the log rows of
// the webhook exchanges made on that transaction (TConexao(Transacao))
// once it has ended: each row whole, in a transaction of its own, in the
// order of the exchanges, after the commit or, when Escrita raised, after
// the rollback, and then the error goes on (with the failure to log, if
// that failed too). A committed work whose rows cannot be written stands:
// the clerk is warned with the failure's text and the call returns. Nested calls on the same
// database write at the end of the outermost; inside a transaction the caller opened by hand the
// rows are written in it.
void NaTransacaoComLogWebhook(TDatabase& Transacao, const std::function<void()>& Escrita);

// What the integration log says of an exchange by its HTTP status (10061:
// the connection refused), as every connector of the register writes it.
struct TDesfechoIntegracao {
  const char* Situacao;
  const char* UltimaMensagem;
  int Resolve;  // 1: waits for a clean exchange
};
TDesfechoIntegracao DesfechoIntegracao(int Status);
// The kind of a method letter: "I" 0, "U" 1, "G" 2, "D" 3, else 4; the log's
// word for each kind.
int MetodoIntegracao(const std::string& Letra);
const char* IdentificadorIntegracao(int Metodo);

// The current row of DataSet as an object; every row from the first as an
// array (the current row moves).
nlohmann::ordered_json LinhaJson(TDataSet& DataSet);
nlohmann::ordered_json LinhasJson(TDataSet& DataSet);

}  // namespace vorta
