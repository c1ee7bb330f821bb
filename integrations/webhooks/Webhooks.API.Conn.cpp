#include "integrations/webhooks/Webhooks.API.Conn.h"

#include <cmath>
#include <exception>
#include <functional>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "frame/RotinasBD.h"
#include "frame/RotinasCodificacao.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasTexto.h"
#include "frame/RotinasTextoNumero.h"
#include "frame/RotinasTransacao.h"
#include "frame/U_Datamodule_Library.h"
#include "integrations/RotinasIntegracao.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/db/Fields.h"
#include "platform/db/Query.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

using Json = nlohmann::ordered_json;

// The API by its whole name.
const char* const kSqlDadosAPI = R"sql(
SELECT ID_INTEGRACAO_API, NOME, URL, TRIM(USUARIO) USUARIO, TRIM(SENHA) SENHA
  FROM VORTA_MAT.INTEGRACAO_API
 WHERE UPPER(NOME) = :nome_api
)sql";

// The service path of a switched-on resource of the API.
const char* const kSqlNomeServico = R"sql(
SELECT IR.STORED_PROCEDURE
  FROM VORTA_MAT.INTEGRACAO_API IA, VORTA_MAT.INTEGRACAO_RECURSO IR
 WHERE UPPER(IR.NOME_RECURSO) = UPPER(:NOME_RECURSO)
   AND IR.ID_INTEGRACAO_API = IA.ID_INTEGRACAO_API
   AND UPPER(IA.NOME) LIKE ('%' || UPPER(:NOME_API) || '%')
   AND IA.URL IS NOT NULL
)sql";

// The resource a service path belongs to.
const char* const kSqlRecursoDoServico = R"sql(
SELECT IR.NOME_RECURSO
  FROM VORTA_MAT.INTEGRACAO_API IA, VORTA_MAT.INTEGRACAO_RECURSO IR
 WHERE UPPER(IR.STORED_PROCEDURE) = UPPER(:SERVICO)
   AND IR.ID_INTEGRACAO_API = IA.ID_INTEGRACAO_API
   AND UPPER(IA.NOME) LIKE ('%' || UPPER(:NOME_API) || '%')
   AND IA.URL IS NOT NULL
)sql";

// The resource the exchange is logged under: by its name and its service
// path; a resource without a path is known by its name alone.
const char* const kSqlIntegracaoRecurso = R"sql(
SELECT ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO, STORED_PROCEDURE, FREQUENCIA,
       ID_JOB, PONTEIRO_INTEGRACAO, ULTIMA_MENSAGEM, RESOLVE_AUTOMATICO
  FROM VORTA_MAT.INTEGRACAO_RECURSO
 WHERE UPPER(NOME_RECURSO) = UPPER(:nome_recurso)
   AND UPPER(NVL(STORED_PROCEDURE, NOME_RECURSO)) LIKE ('%' || :stored_procedure || '%')
   AND ROWNUM = 1
)sql";

// Earlier exchanges of the same document and operation still waiting for a
// clean one.
const char* const kSqlIntegracaoLog = R"sql(
SELECT ID_INTEGRACAO_LOG
  FROM VORTA_MAT.INTEGRACAO_LOG
 WHERE ID_INTEGRACAO_RECURSO = :id_integracao_recurso
   AND ID_INTEGRACAO_LOG < :id_integracao_log
   AND IDENTIFICADOR = :identificador
   AND CHAVE = :chave
   AND RESOLVE_INTEGRACAO = 1
)sql";

const char* const kSqlResolvePendentes = R"sql(
UPDATE VORTA_MAT.INTEGRACAO_LOG
   SET ID_RESOLVE_INTEGRACAO = :id_integracao_log, RESOLVE_INTEGRACAO = 0
 WHERE ID_INTEGRACAO_RECURSO = :id_integracao_recurso
   AND ID_INTEGRACAO_LOG < :id_integracao_log
   AND IDENTIFICADOR = :identificador
   AND CHAVE = :chave
   AND RESOLVE_INTEGRACAO = 1
)sql";

const char* const kSqlInsereLog = R"sql(
INSERT INTO VORTA_MAT.INTEGRACAO_LOG
  (ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO, TIMESTAMP_LOG, IDENTIFICADOR, CHAVE, SITUACAO,
   JSON_ENVIO, JSON_RETORNO, MENSAGEM_RETORNO, RESOLVE_INTEGRACAO)
VALUES
  (:ID_INTEGRACAO_LOG, :ID_INTEGRACAO_RECURSO, :TIMESTAMP_LOG, :IDENTIFICADOR, :CHAVE, :SITUACAO,
   :JSON_ENVIO, :JSON_RETORNO, :MENSAGEM_RETORNO, :RESOLVE_INTEGRACAO)
)sql";

const char* const kSqlPonteiro = R"sql(
UPDATE VORTA_MAT.INTEGRACAO_RECURSO
   SET PONTEIRO_INTEGRACAO = :PONTEIRO_INTEGRACAO, ULTIMA_MENSAGEM = :ULTIMA_MENSAGEM
 WHERE ID_INTEGRACAO_RECURSO = :ID_INTEGRACAO_RECURSO
)sql";

constexpr const char* kLogNaoGravado =
    "Atenção! A operação foi concluída, porém não foi possível gravar o log da integração com o WebHooks:\r";

constexpr const char* kForaDoPadrao =
    "Atenção Json fora do padrão esperado pelo Corvella ERP! Campos esperados: status e message, por favor verifique!";

Json Numero(double valor) {
  if (std::isfinite(valor) && valor == std::floor(valor) && std::fabs(valor) < 9e15)
    return static_cast<long long>(valor);
  return valor;
}

// A refused connection is logged as such: the server is not online.
bool ConexaoRecusada(const std::string& mensagem) {
  return mensagem.find("refused") != std::string::npos ||
         mensagem.find("Couldn't connect") != std::string::npos ||
         mensagem.find("Could not connect") != std::string::npos;
}

// A failure the exchange raises, with the answer it leaves as the result:
// the API's refusal, or an answer out of shape.
class EFalhaWebhook : public Exception {
 public:
  EFalhaWebhook(std::string mensagem, std::string resposta, bool recusa = false)
      : Exception(std::move(mensagem)), Resposta(std::move(resposta)), Recusa(recusa) {}
  std::string Resposta;
  bool Recusa;
};

// What every request carries.
HttpHeaders CabecalhosWebhook() {
  return {{"Content-Type", "application/json"},
          {"Content-Encoding", "UTF-8"},
          {"Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8"},
          {"User-Agent", "Mozilla/3.0 (compatible; Indy Library)"}};
}

// A query of the connector's register, its values bound and open.
void AbreNaQuery(TQuery& q, const std::vector<std::pair<std::string, Variant>>& valores) {
  q.Close();
  for (const auto& [nome, valor] : valores) q.ParamByName(nome).SetValue(valor);
  q.Open();
}

}  // namespace

TConexao* Conexao = nullptr;

TDesfechoIntegracao DesfechoIntegracao(int status) {
  if (status >= 200 && status <= 299) return {"Integração Concluida", "Integração OK", 0};
  if (status >= 300 && status <= 414)
    return {"Integração Pendente (Cliente)", "Integração com pendências", 1};
  if (status >= 500 && status <= 511)
    return {"Integração Pendente (Servidor)", "Integração com pendências", 1};
  if (status == 10061)
    return {"Conexão Recusada (Servidor não está online)", "Não Houve Integração", 1};
  return {"ERRO DESCONHECIDO", "Integração com pendências", 1};
}

int MetodoIntegracao(const std::string& Letra) {
  switch (Letra.empty() ? ' ' : Letra[0]) {
    case 'I':
      return 0;
    case 'U':
      return 1;
    case 'G':
      return 2;
    case 'D':
      return 3;
    default:
      return 4;
  }
}

const char* IdentificadorIntegracao(int Metodo) {
  static const char* const kIdentificadores[] = {"INCLUSÃO", "ALTERAÇÃO", "CONSULTA", "EXCLUSÃO",
                                                 "PATCH"};
  return kIdentificadores[Metodo < 0 || Metodo > 4 ? 4 : Metodo];
}

TConexao::TConexao() {
  idHTTP.Headers = CabecalhosWebhook();
  DataModuleCreate();
}

TConexao::TConexao(TDatabase& Transacao) : NaTransacaoDoChamador_(true) {
  idHTTP.Headers = CabecalhosWebhook();
  PreparaQueries(Transacao);
}

void TConexao::DataModuleCreate() {
  Conexao = Create<TDatabase>();
  Conexao->SetName("Conexao");
  ConectaComoSessao(*Conexao, TPreparoSessao::Papel);
  PreparaQueries(*Conexao);
}

void TConexao::PreparaQueries(TDatabase& Registro) {
  Registro_ = &Registro;
  const std::pair<Owned<TQuery>*, const char*> queries[] = {
      {&TDadosAPI, kSqlDadosAPI},
      {&TIntegracaoRecurso, kSqlIntegracaoRecurso},
      {&TIntegracaoLog, kSqlIntegracaoLog}};
  for (const auto& [query, sql] : queries) {
    *query = NovaQuery(sql);
    (*query)->SetDatabase(Registro_);
  }
}

TConexao::~TConexao() {
  TIntegracaoLog.reset();
  TIntegracaoRecurso.reset();
  TDadosAPI.reset();
  if (Conexao) Conexao->Close();
  if (::vorta::Conexao == this) ::vorta::Conexao = nullptr;
}

bool TConexao::RecursoHabilitado(const std::string& ANomeApi, const std::string& ANomeRecurso) {
  return IntegracaoAtiva(ANomeApi, ANomeRecurso);
}

std::string TConexao::RetornaNomeServico(const std::string& ANomeApi,
                                         const std::string& ANomeRecurso) {
  auto q = AbreQuery(kSqlNomeServico,
                     {{"NOME_RECURSO", Variant(ANomeRecurso)}, {"NOME_API", Variant(ANomeApi)}});
  if (q->IsEmpty() || q->FieldByName("STORED_PROCEDURE")->IsNull()) return ANomeRecurso;
  return q->FieldByName("STORED_PROCEDURE")->AsString();
}

std::string TConexao::RetornaOperacao(const std::string& AOperacao) {
  if (AOperacao.rfind('D', 0) == 0) return "delete";
  if (AOperacao.rfind('I', 0) == 0) return "insert";
  return "update";
}

Json TConexao::RetornaHeadJson(const std::string& ADocumento, const std::string& AOperacao,
                               const std::string& Aid_integracao) {
  return Json{{"documento", ADocumento},
              {"operacao", AOperacao},
              {"id_integracao", Numero(TextoParaValor(Aid_integracao, 0))}};
}

std::string TConexao::RetornaErroJson(const std::string& Mensagem) {
  return Json{{"errorCode", "404"}, {"status", "Erro"}, {"message", Mensagem}}.dump();
}

int TConexao::RetornaMetodo(const std::string& Letra) { return MetodoIntegracao(Letra); }

std::string TConexao::RetornaRecurso(const std::string& ANomeApi, const std::string& AServico) {
  auto q = AbreQuery(kSqlRecursoDoServico,
                     {{"SERVICO", Variant(AServico)}, {"NOME_API", Variant(ANomeApi)}});
  return q->IsEmpty() ? AServico : q->FieldByName("NOME_RECURSO")->AsString();
}

std::string TConexao::RequestJson(const std::string& ANomeApi, const std::string& AOperacao,
                                  const std::string& AServico, const std::string& Aid_integracao,
                                  const std::string& AJson, int& AStatusCode,
                                  const std::string& AMetodoLog, const std::string& AJsonRetorno) {
  if (!NaTransacaoDoChamador_) ExigeSemTransacao();
  const int metodo = RetornaMetodo(AOperacao);
  const int metodoLog = RetornaMetodo(AMetodoLog);

  AbreNaQuery(*TDadosAPI, {{"nome_api", Variant(AnsiUpperCase(ANomeApi))}});
  if (TDadosAPI->IsEmpty() || TDadosAPI->FieldByName("URL")->IsNull())
    return RetornaErroJson("URL API não informado.");
  std::string url = TDadosAPI->FieldByName("URL")->AsString();
  if (!url.empty() && url.back() == '/') url.pop_back();
  const std::string usuario = TDadosAPI->FieldByName("USUARIO")->AsString();
  const std::string senha = TDadosAPI->FieldByName("SENHA")->AsString();
  // What the API answers may echo the credentials: none is logged or shown.
  const std::vector<std::string> segredos = {senha, CodificaBase64(usuario + ":" + senha)};
  auto limpo = [&segredos](const std::string& texto) { return SemSegredos(texto, segredos); };

  HttpRequest pedido = idHTTP;
  pedido.Url = url + "/" + AServico;
  pedido.Headers.emplace_back("Authorization", "Basic " + CodificaBase64(usuario + ":" + senha));
  pedido.Body = AJson;

  try {
    std::string resposta;
    if (metodo == 0 || metodo == 1 || metodo == 3) {
      pedido.Method = metodo == 0 ? "POST" : metodo == 1 ? "PUT" : "DELETE";
      // A post that belongs to the caller's transaction goes out while it is
      // open: its log is written in it, on no connection that would wait.
      HttpResponse r = NaTransacaoDoChamador_ ? HttpSend(pedido) : EnviaRequisicao(pedido);
      AStatusCode = r.Status;
      if (r.Status < 200 || r.Status > 299) {
        // The server refused the request: its body is the answer, as it came.
        std::string resultado = r.Body;
        if (r.Status == 403 && r.Body.empty())
          resultado = RetornaErroJson("403 : Permissão negada");
        resultado = limpo(TextoRecebido(resultado));
        GravaLog(AServico, metodoLog, resultado, ANomeApi, "", limpo(AJson), Aid_integracao,
                 r.Status);
        return resultado;
      }
      resposta = limpo(TextoRecebido(r.Body));
    }
    if (size_t p = resposta.find("\"mensagem\""); p != std::string::npos)
      resposta.replace(p, 10, "\"message\"");
    if (resposta.find("status") == std::string::npos ||
        resposta.find("message") == std::string::npos)
      throw EFalhaWebhook(kForaDoPadrao, resposta);
    std::string retorno = resposta;
    if (AJsonRetorno == "N") {
      Json lida = Json::parse(resposta, nullptr, false);
      if (lida.is_object() && lida.contains("status")) {
        const Json& status = lida["status"];
        // The API's refusal is logged once, as pending: never first as a
        // clean exchange.
        if (!status.is_string() || status.get<std::string>() != "OK") {
          const Json mensagem = lida.value("message", Json());
          throw EFalhaWebhook(mensagem.is_string() ? mensagem.get<std::string>() : mensagem.dump(),
                              resposta, true);
        }
        retorno = "OK";
      } else if (lida.is_discarded()) {
        throw EFalhaWebhook(kForaDoPadrao, resposta);
      }
    }
    GravaLog(AServico, metodoLog, "", ANomeApi, resposta, limpo(AJson), Aid_integracao,
             AStatusCode);
    return retorno;
  } catch (const EFalhaWebhook& e) {
    // A refusal is logged with the error answer it makes of the API's
    // message; an answer out of shape with the complaint about it.
    const std::string mensagem =
        e.Recusa ? RetornaErroJson(limpo(e.Message())) : limpo(e.Message());
    GravaLog(AServico, metodoLog, mensagem, ANomeApi, limpo(e.Resposta), limpo(AJson),
             Aid_integracao, 404);
    throw Exception(limpo(e.Message()));
  } catch (const Exception& e) {
    const std::string mensagem = limpo(e.Message());
    const std::string resultado = RetornaErroJson(mensagem);
    GravaLog(AServico, metodoLog, resultado, ANomeApi, resultado, limpo(AJson), Aid_integracao,
             ConexaoRecusada(e.Message()) ? 10061 : 404);
    throw Exception(mensagem);
  }
}

namespace {

// One exchange's log row, as the connector knows it when the exchange ends.
struct TLinhaLog {
  Variant IdRecurso;
  std::string Identificador, Chave, JsonEnvio, Resposta, Mensagem, Momento;
  TDesfechoIntegracao Desfecho;
};

// The rows of the exchanges made inside the transaction NaTransacaoComLogWebhook
// opened on Banco, waiting for it to end (Nivel: its calls under way).
struct TLogRetido {
  TDatabase* Banco = nullptr;
  int Nivel = 0;
  std::vector<TLinhaLog> Linhas;
};
TLogRetido& LogRetido() {
  static TLogRetido retido;
  return retido;
}

// Only a clean exchange resolves the document's earlier pending ones: a
// second failure leaves the first waiting. The resource's pointer marks the
// first exchange of a document still waiting, so an exchange that finds an
// earlier pending one, failed or clean, leaves it alone. The row, what it
// resolves and the pointer are one transaction (the caller's, when the post
// belongs to it and nothing keeps the row for later).
void EscreveLog(TDatabase& Banco, TQuery& Pendentes, const TLinhaLog& linha) {
  const Variant id(ProximoSequencial("vorta_mat.sq_integracao_log"));
  const std::vector<std::pair<std::string, Variant>> chave = {
      {"id_integracao_recurso", linha.IdRecurso},
      {"id_integracao_log", id},
      {"identificador", Variant(linha.Identificador)},
      {"chave", Variant(linha.Chave)}};
  NaTransacao(Banco, [&] {
    AbreNaQuery(Pendentes, chave);
    const bool haPendentes = !Pendentes.IsEmpty();
    Pendentes.Close();
    if (haPendentes && linha.Desfecho.Resolve == 0)
      ExecutaSQLNaConexao(Banco, kSqlResolvePendentes, chave);
    ExecutaSQLNaConexao(
        Banco, kSqlInsereLog,
        {{"ID_INTEGRACAO_LOG", id},
         {"ID_INTEGRACAO_RECURSO", linha.IdRecurso},
         {"TIMESTAMP_LOG", Variant(linha.Momento)},
         {"IDENTIFICADOR", Variant(linha.Identificador)},
         {"CHAVE", Variant(linha.Chave)},
         {"SITUACAO", Variant(std::string(linha.Desfecho.Situacao))},
         {"JSON_ENVIO", Variant(linha.JsonEnvio)},
         {"JSON_RETORNO", Variant(linha.Resposta)},
         {"MENSAGEM_RETORNO", Variant(linha.Mensagem.empty() ? linha.Resposta : linha.Mensagem)},
         {"RESOLVE_INTEGRACAO", Variant(linha.Desfecho.Resolve)}});
    if (!haPendentes)
      ExecutaSQLNaConexao(Banco, kSqlPonteiro,
                          {{"PONTEIRO_INTEGRACAO", Variant(linha.Momento)},
                           {"ULTIMA_MENSAGEM", Variant(std::string(linha.Desfecho.UltimaMensagem))},
                           {"ID_INTEGRACAO_RECURSO", linha.IdRecurso}});
  });
}

// The kept rows, in the order of their exchanges, each whole in a
// transaction of its own. A row that cannot be written is raised, and the
// rows after it are dropped with it rather than written later out of order.
void GravaLogRetido(TDatabase& Banco) {
  std::vector<TLinhaLog> linhas;
  linhas.swap(LogRetido().Linhas);
  if (linhas.empty()) return;
  Owned<TQuery> pendentes = NovaQuery(kSqlIntegracaoLog);
  pendentes->SetDatabase(&Banco);
  for (const TLinhaLog& linha : linhas) EscreveLog(Banco, *pendentes, linha);
}

std::string MensagemDe(const std::exception_ptr& erro) {
  try {
    std::rethrow_exception(erro);
  } catch (const EAbort&) {
    return {};
  } catch (const std::exception& e) {
    return e.what();
  }
}

}  // namespace

void TConexao::GravaLog(const std::string& AServico, int Metodo, const std::string& Mensagem,
                        const std::string& ANomeApi, const std::string& Resposta,
                        const std::string& JsonEnvio, const std::string& Chave, int Status) {
  AbreNaQuery(*TIntegracaoRecurso, {{"nome_recurso", Variant(RetornaRecurso(ANomeApi, AServico))},
                                    {"stored_procedure", Variant(AnsiUpperCase(AServico))}});
  if (TIntegracaoRecurso->IsEmpty()) return;
  TLinhaLog linha{TIntegracaoRecurso->FieldByName("ID_INTEGRACAO_RECURSO")->Value(),
                  IdentificadorIntegracao(Metodo),
                  Chave,
                  JsonEnvio,
                  Resposta,
                  Mensagem,
                  DateToStr(Now()) + " " + TimeToStr(Now()),
                  DesfechoIntegracao(Status)};
  TIntegracaoRecurso->Close();
  TLogRetido& retido = LogRetido();
  if (NaTransacaoDoChamador_ && retido.Nivel > 0 && retido.Banco == Registro_ &&
      Registro_->InTransaction()) {
    retido.Linhas.push_back(std::move(linha));
    return;
  }
  EscreveLog(*Registro_, *TIntegracaoLog, linha);
}

void NaTransacaoComLogWebhook(TDatabase& Transacao, const std::function<void()>& Escrita) {
  TLogRetido& retido = LogRetido();
  // Only the transaction opened here, or by an outer call of this kind, is
  // seen to end: inside one the caller opened by hand the rows go with it.
  const bool retem = retido.Nivel > 0 ? retido.Banco == &Transacao : !Transacao.InTransaction();
  if (!retem) {
    NaTransacao(Transacao, Escrita);
    return;
  }
  retido.Banco = &Transacao;
  ++retido.Nivel;
  std::exception_ptr erro;
  try {
    NaTransacao(Transacao, Escrita);
  } catch (...) {
    erro = std::current_exception();
  }
  if (--retido.Nivel > 0) {
    if (erro) std::rethrow_exception(erro);
    return;
  }
  retido.Banco = nullptr;
  try {
    GravaLogRetido(Transacao);
  } catch (const std::exception& falha) {
    if (!erro) {
      // The work is committed and the service has booked it: it stands, and
      // the clerk is told that its exchange is missing from the log.
      MessageDlg(std::string(kLogNaoGravado) + falha.what(), mtWarning, {mbOK}, 0);
      return;
    }
    // The work's own error is what the clerk must read first.
    const std::string mensagem = MensagemDe(erro);
    throw Exception(mensagem.empty() ? falha.what() : mensagem + "\r" + falha.what());
  }
  if (erro) std::rethrow_exception(erro);
}

// ---- rows as JSON -----------------------------------------------------------------

namespace {

Json ValorJson(TField* campo) {
  if (campo->IsNull()) return Json();
  switch (campo->DataType()) {
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftLargeint:
    case ftFloat:
    case ftCurrency:
    case ftBCD:
      return Numero(campo->AsFloat());
    case ftBoolean:
      return campo->AsFloat() != 0;
    case ftDate:
    case ftTime:
    case ftDateTime:
      return FormatDateTime("yyyy-mm-dd", campo->AsDateTime()) + "T" +
             FormatDateTime("hh:nn:ss", campo->AsDateTime());
    default:
      return campo->AsString();
  }
}

}  // namespace

Json LinhaJson(TDataSet& DataSet) {
  Json objeto = Json::object();
  for (int i = 0; i < DataSet.FieldCount(); ++i) {
    TField* campo = DataSet.Fields(i);
    objeto[campo->FieldName()] = ValorJson(campo);
  }
  return objeto;
}

Json LinhasJson(TDataSet& DataSet) {
  Json linhas = Json::array();
  for (DataSet.First(); !DataSet.Eof(); DataSet.Next()) linhas.push_back(LinhaJson(DataSet));
  return linhas;
}

}  // namespace vorta
