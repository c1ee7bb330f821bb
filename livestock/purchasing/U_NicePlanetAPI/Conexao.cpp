// The client's connection to the service: the registry row that gives the
// address and the login, the resource whose path a request goes to, the
// JSON and multipart requests, and the log of each call.
#include <fstream>
#include <iterator>
#include <sstream>

#include "frame/RotinasTexto.h"
#include "livestock/purchasing/U_DMCorvellaAPI.h"
#include "livestock/purchasing/U_NicePlanetAPI.h"
#include "livestock/purchasing/U_NicePlanetAPI/Json.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/net/Http.h"
#include "platform/ui/Forms.h"

namespace vorta {

namespace {

using niceplanet::Json;

const char* const kSqlApiPorId = R"sql(
SELECT URL, USUARIO, SENHA, DOMINIO
  FROM VORTA_MAT.INTEGRACAO_API
 WHERE ID_INTEGRACAO_API = :ID_INTEGRACAO_API
)sql";

const char* const kSqlApiSmgeo = R"sql(
SELECT URL, USUARIO, SENHA, DOMINIO
  FROM VORTA_MAT.INTEGRACAO_API
 WHERE NOME = 'SMGEO'
)sql";

// The resource of the monitoring service: the service is the API row the
// purchase parameters name (the smallest of them), and a row whose
// principal it is counts as its own.
const char* const kSqlBuscaRecurso = R"sql(
SELECT R.ID_INTEGRACAO_RECURSO, R.ID_INTEGRACAO_API, R.NOME_RECURSO, R.STORED_PROCEDURE
  FROM VORTA_MAT.INTEGRACAO_RECURSO R, VORTA_MAT.INTEGRACAO_API A
 WHERE A.ID_INTEGRACAO_API = R.ID_INTEGRACAO_API
   AND NVL(A.ID_INTEGRACAO_API_PRINCIPAL, A.ID_INTEGRACAO_API) =
       (SELECT MIN(P.NICEPLANET_ID_API) FROM VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO P)
   AND UPPER(R.NOME_RECURSO) = UPPER(:NOME_RECURSO)
)sql";

// COUNT(*) gives one row even when nothing matches, which is why buscarRecurso reads QUANTIDADE
// without testing for an empty result.
const char* const kSqlExisteSmgeo = R"sql(
SELECT COUNT(*) QUANTIDADE
  FROM VORTA_MAT.INTEGRACAO_API
 WHERE UPPER(NOME) = 'SMGEO'
)sql";

// The platform's default gives up on a silent peer after half a minute; the
// monitoring service answers a request slowly while it analyses the
// property, so it gets longer, but a dead peer still cannot hold the clerk's
// screen for ever.
constexpr int kEsperaSegundos = 120;

// The return after the switch covers a value that is none of the three enumerators; it goes out as
// a GET.
const char* NomeMetodo(tMetodo metodo) {
  switch (metodo) {
    case tMetodo::POST:
      return "POST";
    case tMetodo::GET:
      return "GET";
    case tMetodo::PUT:
      return "PUT";
  }
  return "GET";
}

// What an answer other than 2xx says: the service's message when it gave one.
std::string FalhaHttp(const HttpResponse& r) {
  // The status alone is the fallback text. A 401 whose body is {"message":"x"} ends in "HTTP 401:
  // x", while a body that is not JSON, such as an HTML error page, makes the parser throw and
  // leaves just "HTTP 401".
  std::string texto = "O serviço de monitoramento respondeu HTTP " + std::to_string(r.Status);
  try {
    const std::string mensagem = niceplanet::Texto(Json::parse(r.Body), "message");
    if (!mensagem.empty()) texto += ": " + mensagem;
  } catch (const nlohmann::json::exception&) {
  }
  return texto;
}

// Both request methods send through here, so the timeout and the 2xx rule hold for either. The
// request is taken by value, and the timeout is set on this copy.
HttpResponse Envia(HttpRequest pedido) {
  pedido.TimeoutSeconds = kEsperaSegundos;
  HttpResponse r = HttpSend(pedido);
  // Integer division keeps the hundreds: 204 / 100 is 2 and passes, 302 / 100 is 3 and raises.
  if (r.Status / 100 != 2) throw Exception(FalhaHttp(r));
  return r;
}

std::string TipoMime(const std::string& arquivo) {
  // Without a dot find_last_of gives npos, and npos + 1 wraps to 0, so the whole name is compared
  // and normally ends as octet-stream. "laudo.PDF" gives "pdf".
  const std::string ext = LowerCase(arquivo.substr(arquivo.find_last_of('.') + 1));
  const std::pair<const char*, const char*> tipos[] = {
      {"pdf", "application/pdf"}, {"jpg", "image/jpeg"},     {"jpeg", "image/jpeg"},
      {"png", "image/png"},       {"gif", "image/gif"},      {"txt", "text/plain"},
      {"xml", "application/xml"}, {"zip", "application/zip"}};
  for (const auto& [e, tipo] : tipos)
    if (ext == e) return tipo;
  return "application/octet-stream";
}

// Binary mode keeps the bytes as they are on disk, without newline translation. False means the
// file could not be opened or a read failed; an empty file is a success with empty content.
bool LeArquivo(const std::string& caminho, std::string& conteudo) {
  std::ifstream in(caminho, std::ios::binary);
  if (!in) return false;
  conteudo.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

}  // namespace

// FDataBase is set before the body runs because carregarApi and consulta already depend on it. The
// SMGEO row is loaded first, so the address and login have values before any resource is looked
// up.
tNicePlanetAPI::tNicePlanetAPI(TDatabase* dataBase) : FDataBase(dataBase) {
  FLog = make<TDMCorvellaAPI>(&Application(), "DMCorvellaAPI");
  DMCorvellaAPI = FLog;
  FResolve = false;
  carregarApi(0);
  SQLBuscaRecurso = kSqlBuscaRecurso;
  QBuscaRecurso = consulta(kSqlBuscaRecurso);
}

// FLog is the data module made in the constructor and is released here; DMCorvellaAPI is only a
// second pointer and is not freed through its own name.
tNicePlanetAPI::~tNicePlanetAPI() {
  QBuscaRecurso.reset();
  if (FLog) FLog->Free();
}

// The query comes back closed with its text set: the caller binds the parameters, opens it and
// owns it. Without a database object it falls back to the one registered under the name
// "Data_Base".
std::unique_ptr<TQuery> tNicePlanetAPI::consulta(const char* sql) {
  auto q = std::make_unique<TQuery>();
  if (FDataBase)
    q->SetDatabase(FDataBase);
  else
    q->DatabaseName = "Data_Base";
  q->SQL.SetText(sql);
  return q;
}

// An id of 0 selects the SMGEO row. When no row is found the method returns early and the address
// and login loaded before stay in force.
void tNicePlanetAPI::carregarApi(double idApi) {
  auto q = consulta(idApi == 0 ? kSqlApiSmgeo : kSqlApiPorId);
  if (idApi != 0) q->ParamByName("ID_INTEGRACAO_API").SetAsFloat(idApi);
  q->Open();
  if (q->IsEmpty()) return;
  FHost = q->FieldByName("URL")->AsString();
  // The first colon is taken to be the one after the scheme, so the port is what follows the
  // second. An address with a single colon leaves FPorta empty. FHost keeps the full text, port
  // included.
  const size_t primeiro = FHost.find(':');
  const size_t segundo = primeiro == std::string::npos ? primeiro : FHost.find(':', primeiro + 1);
  FPorta = segundo == std::string::npos ? "" : FHost.substr(segundo + 1);
  FUsuario = q->FieldByName("USUARIO")->AsString();
  FSenha = q->FieldByName("SENHA")->AsString();
  FDominio = q->FieldByName("DOMINIO")->AsString();
}

// Points the object at one resource: address, login, path and the resource id used for logging.
// These fields are shared by all requests, so a caller has to read FServicoHost and
// FServicoIdRecurso before the next lookup replaces them.
bool tNicePlanetAPI::buscarRecurso(const std::string& nomeRecurso) {
  QBuscaRecurso->Close();
  QBuscaRecurso->ParamByName("NOME_RECURSO").SetAsString(nomeRecurso);
  QBuscaRecurso->Open();
  if (!QBuscaRecurso->IsEmpty()) {
    // This has to come before FServicoHost is built, since it replaces FHost with the address of
    // the API row that owns the resource.
    carregarApi(QBuscaRecurso->FieldByName("ID_INTEGRACAO_API")->AsFloat());
    FServicoIdRecurso =
        static_cast<int>(QBuscaRecurso->FieldByName("ID_INTEGRACAO_RECURSO")->AsFloat());
    FServico = QBuscaRecurso->FieldByName("STORED_PROCEDURE")->AsString();
    // The two texts are joined with nothing between them, so a slash has to be part of one of them
    // in the registry.
    FServicoHost = FHost + FServico;
    return true;
  }
  // A missing resource is an error only where an SMGEO row is registered; a database without one
  // gets false instead.
  FServico.clear();
  auto existe = consulta(kSqlExisteSmgeo);
  existe->Open();
  if (existe->FieldByName("QUANTIDADE")->AsFloat() > 0)
    throw Exception("Recurso " + nomeRecurso +
                    " não parametrizado na CorvellaAPI! Por farvor verifique");
  return false;
}

// Sends one request and puts the answer's body in resposta. It writes no log; the callers do that
// with gravarLog.
void tNicePlanetAPI::requisicaoJson(const std::string& endereco, const std::string& corpo,
                                    std::string& resposta, tMetodo metodo,
                                    const std::string& token) {
  HttpRequest pedido;
  pedido.Method = NomeMetodo(metodo);
  pedido.Url = endereco;
  pedido.Headers = {{"Content-Type", "application/json"}};
  // The login itself has no token yet and passes an empty one, so the header is left out.
  if (!token.empty()) pedido.Headers.emplace_back("X-Token", token);
  if (metodo != tMetodo::GET) pedido.Body = corpo;
  try {
    resposta = Envia(pedido).Body;
  } catch (const Exception& e) {
    // The message may quote the service's own text through FalhaHttp, so it passes through
    // SemSegredos with the password and the token before going up to a screen or a log.
    throw Exception(SemSegredos(e.Message(), {FSenha, token}));
  }
}

// Takes the same JSON text as requisicaoJson but turns each member into a form part; the member
// "file" holds a path, and the file's content is sent in its place.
void tNicePlanetAPI::requisicaoMultipart(const std::string& endereco, const std::string& corpo,
                                         std::string& resposta, tMetodo metodo,
                                         const std::string& token) {
  Json campos;
  try {
    campos = Json::parse(corpo);
  } catch (const nlohmann::json::exception&) {
  }
  // A text that does not parse leaves campos null, so this one test covers bad JSON, an empty text
  // and JSON that is not an object.
  if (!campos.is_object()) throw Exception("JSON de Envio está vazio.");
  const std::string fronteira = "----VortaFormBoundary7d1f0c2a9b";
  std::string formulario;
  for (const auto& [nome, valor] : campos.items()) {
    if (UpperCase(nome) == "FILE") continue;
    formulario += "--" + fronteira + "\r\nContent-Disposition: form-data; name=\"" + nome +
                  "\"\r\n\r\n" + niceplanet::Texto(campos, nome.c_str()) + "\r\n";
  }
  // A document that cannot be read goes without its part, as the service
  // takes a form without one.
  const std::string arquivo = niceplanet::Texto(campos, "file");
  std::string conteudo;
  if (!arquivo.empty() && LeArquivo(arquivo, conteudo)) {
    // Only the name goes out, not the local folders. Either kind of slash counts, and with none
    // npos + 1 is 0, which keeps the whole text.
    const std::string nome = arquivo.substr(arquivo.find_last_of("/\\") + 1);
    formulario += "--" + fronteira +
                  "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"" + nome +
                  "\"\r\nContent-Type: " + TipoMime(arquivo) + "\r\n\r\n" + conteudo + "\r\n";
  }
  // The two dashes after the boundary mark the end of the form; a receiver would otherwise go on
  // waiting for another part.
  formulario += "--" + fronteira + "--\r\n";
  // A form has no meaning in a GET: nothing is sent and the answer is empty. The other methods go
  // out as POST.
  if (metodo == tMetodo::GET) {
    resposta.clear();
    return;
  }
  HttpRequest pedido;
  pedido.Method = "POST";
  pedido.Url = endereco;
  pedido.Headers = {{"Content-Type", "multipart/form-data; boundary=" + fronteira}};
  if (!token.empty()) pedido.Headers.emplace_back("X-Token", token);
  pedido.Body = formulario;
  try {
    resposta = Envia(pedido).Body;
  } catch (const Exception& e) {
    throw Exception(SemSegredos(e.Message(), {FSenha, token}));
  }
}

// Writes one call to the log, through DMCorvellaAPI when it is set and otherwise through the
// object's own module. The request, the answer and the message pass through SemSegredos with the
// current password and token.
void tNicePlanetAPI::gravarLog(const std::string& chave, const std::string& identificador,
                               const TResultado& resultado, int idRecurso) {
  TDMCorvellaAPI* log = DMCorvellaAPI ? DMCorvellaAPI : FLog;
  const std::vector<std::string> segredos = {FSenha, FToken};
  log->InsereLog(idRecurso, identificador, chave, resultado.situacaoIntegracao,
                 SemSegredos(resultado.jsonEnvio, segredos),
                 SemSegredos(resultado.jsonRetorno, segredos),
                 SemSegredos(resultado.mensagemRetorno, segredos));
}

// Cuts off whatever follows the last closing brace. The 1-based position is also the length to
// keep: in "{a}xy" the brace is at 3, so "{a}" remains. Without a brace the result is empty.
std::string ateUltimaChave(const std::string& texto) {
  const int p = ultimaPosicao('}', texto);
  return p == 0 ? std::string() : texto.substr(0, static_cast<size_t>(p));
}

// Positions count from 1, so 0 is free to mean that the character does not occur.
int ultimaPosicao(char caractere, const std::string& texto) {
  const size_t p = texto.rfind(caractere);
  return p == std::string::npos ? 0 : static_cast<int>(p) + 1;
}

// Reorders by fixed positions: "YYYY-MM-DD hh:mm:ss" becomes "DD/MM/YYYY hh:mm:ss". The last Copy
// starts at the space, character 11, and takes nine characters, so a text with only a date gets no
// time.
std::string formatarDataHora(const std::string& texto) {
  if (Trim(texto).empty()) return {};
  return Copy(texto, 9, 2) + "/" + Copy(texto, 6, 2) + "/" + Copy(texto, 1, 4) + Copy(texto, 11, 9);
}

// The reason may quote what the service sent, in whatever code page.
std::string jsonErro(const std::string& texto) {
  // The library's default handler throws on bytes that are not valid UTF-8; with replace they
  // become the replacement character and the error text can still be written.
  return Json{{"Erro", texto}}.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace vorta
