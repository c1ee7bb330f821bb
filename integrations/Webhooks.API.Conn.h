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
// The API row (VORTA_MAT.INTEGRACAO_API) gives the address and the basic
// authentication: USUARIO and the secret kept in TOKEN, which never reaches a
// message, a log row or an error. The connector works on the host's
// connection "Data_Base": its log rows belong to the caller's transaction
// when one is open (the embedded database has a single writer, so a second
// connection could not write while the caller's work is pending).
//
// The rows of the document's queries become JSON through LinhaJson and
// LinhasJson: one member per column under its name as the query gives it,
// numbers as numbers (whole ones without decimals), dates as
// "yyyy-mm-ddThh:nn:ss", Null as null.
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace vorta {

class TDataSet;

class TConexao {
 public:
  TConexao();
  // Forgets itself in Conexao, so the global never dangles.
  ~TConexao();
  TConexao(const TConexao&) = delete;
  TConexao& operator=(const TConexao&) = delete;

  // An API whose name contains ANomeApi (any case) and has an address lists
  // the resource ANomeRecurso (any case).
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
  // "message"), or the call raises "Atenção Json fora do padrão esperado
  // pelo Corvella ERP! ..."; with AJsonRetorno "N" the result is "OK" for
  // the status "OK" and any other status raises the answer's message, while
  // other modes return the whole answer. An HTTP error status returns its
  // body (an empty 403: the error answer "403 : Permissão negada") without
  // raising; a failed exchange is logged and raised with its text. An API
  // without address returns the error answer "URL API não informado." and
  // sends nothing.
  std::string RequestJson(const std::string& ANomeApi, const std::string& AOperacao,
                          const std::string& AServico, const std::string& Aid_integracao,
                          const std::string& AJson, int& AStatusCode, const std::string& AMetodoLog,
                          const std::string& AJsonRetorno);

  // {"errorCode": "404", "status": "Erro", "message": Mensagem}.
  static std::string RetornaErroJson(const std::string& Mensagem);

 private:
  // The kind of a method letter: "I" 0, "U" 1, "G" 2, "D" 3, else 4.
  static int RetornaMetodo(const std::string& Letra);
  std::string RetornaRecurso(const std::string& ANomeApi, const std::string& AServico);
  void GravaLog(const std::string& AServico, int Metodo, const std::string& Mensagem,
                const std::string& ANomeApi, const std::string& Resposta,
                const std::string& JsonEnvio, const std::string& Chave, int Status);
};
extern TConexao* Conexao;

// The current row of DataSet as an object; every row from the first as an
// array (the current row moves).
nlohmann::ordered_json LinhaJson(TDataSet& DataSet);
nlohmann::ordered_json LinhasJson(TDataSet& DataSet);

}  // namespace vorta
