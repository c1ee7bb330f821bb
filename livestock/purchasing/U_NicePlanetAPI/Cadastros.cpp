// The registration family: rancher, property, their link, the documents of
// both, NF-e and GTA. Each member forwards the caller's JSON to its resource
// and reads the service's answer its own way; none raises.
#include "livestock/purchasing/U_NicePlanetAPI.h"
#include "livestock/purchasing/U_NicePlanetAPI/Json.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

using niceplanet::Json;

}  // namespace

// How a member's answer is read.
enum class TLeitura {
  ExistenteOuNovo,  // the new "insert_id", or the record of "dados" (also when it exists already)
  Arquivo,          // "insert_id" and "url", of the object or of its "dados"
  InsertId,         // "insert_id"
  SoErro,           // only whether it refused; the id is the one passed in
};

// Everything that differs between the registration operations, apart from the type they return.
// cadastrar runs them all from such a row, so a change in one operation's resource, method or
// reading belongs in the table below and not in the routine.
struct TCadastroNicePlanet {
  // Starts the log key, as in "PEC 15" for id 15, and also labels the log row of the login made
  // for the operation.
  const char* Prefixo;
  const char* Recurso;
  tMetodo Metodo;
  bool Multipart;
  bool Corta;  // the answer is read up to its last "}"
  TLeitura Leitura;
  // Goes before the id in the log's identifier: "Pecuarista - 15".
  const char* Identificador;
};

namespace {

using C = TLeitura;
using M = tMetodo;

// clang-format off
constexpr TCadastroNicePlanet kInserirPecuarista        {"PEC", "pecuarista_novo",          M::POST, false, false, C::ExistenteOuNovo, "Pecuarista - "};
// The editing rows read with SoErro: the record is already known, so the answer only has to say
// whether the change was accepted.
constexpr TCadastroNicePlanet kAlterarPecuarista        {"PEC", "pecuarista_editar",        M::PUT,  false, false, C::SoErro,          "Pecuarista - "};
// A new document is uploaded as multipart; altering one, in the next row, goes as plain JSON.
constexpr TCadastroNicePlanet kInserirArquivoPecuarista {"APC", "pecuarista_files_novo",    M::POST, true,  false, C::Arquivo,         "Arquivo Pecuarista - "};
constexpr TCadastroNicePlanet kAlterarArquivoPecuarista {"APC", "pecuarista_files_editar",  M::PUT,  false, false, C::SoErro,          "Arquivo Pecuarista - "};
constexpr TCadastroNicePlanet kInserirPropriedade       {"PRO", "propriedade_nova",         M::POST, false, false, C::ExistenteOuNovo, "Propriedade - "};
constexpr TCadastroNicePlanet kAlterarPropriedade       {"PRO", "propriedade_editar",       M::PUT,  false, false, C::SoErro,          "Propriedade - "};
constexpr TCadastroNicePlanet kInserirArquivoPropriedade{"APR", "propriedade_files_novo",   M::POST, true,  false, C::Arquivo,         "Arquivo Propriedade - "};
constexpr TCadastroNicePlanet kAlterarArquivoPropriedade{"APR", "propriedade_files_editar", M::PUT,  false, false, C::SoErro,          "Arquivo Proprietario - "};
constexpr TCadastroNicePlanet kInserirVinculo           {"VCL", "vinculo_novo",             M::POST, false, false, C::ExistenteOuNovo, "Vinculo - "};
constexpr TCadastroNicePlanet kAlterarVinculo           {"VCL", "vinculo_editar",           M::PUT,  false, false, C::SoErro,          "Vinculo - "};
// The NF-e and GTA rows are the ones that cut the answer after its last brace before parsing it.
constexpr TCadastroNicePlanet kInserirNFe               {"NFe", "nfe_nova",                 M::POST, false, true,  C::InsertId,        "NFe - "};
constexpr TCadastroNicePlanet kAlterarNFe               {"NFe", "nfe_editar",               M::PUT,  false, true,  C::SoErro,          "NFe - "};
constexpr TCadastroNicePlanet kInserirGTA               {"GTA", "gta_nova",                 M::POST, false, true,  C::InsertId,        "GTA - "};
// clang-format on

}  // namespace

// Runs one operation from login to log row. Failures inside the try, whether a missing JSON, a
// refused login, a broken request or the service's own refusal, end in the one catch, which turns
// them into a status text and a "Falha" log entry. The caller therefore learns of a failure from
// the result and not from an exception.
tNicePlanetAPI::TRespostaCadastro tNicePlanetAPI::cadastrar(const TCadastroNicePlanet& c,
                                                            const std::string& id,
                                                            const std::string& jsonEnvio,
                                                            std::string& jsonRetorno) {
  TRespostaCadastro resultado;
  TResultado r;
  r.chave = std::string(c.Prefixo) + " " + id;
  const std::string identificador = c.Identificador + id;
  // Whether resposta holds text from the service. The catch uses it to choose between keeping that
  // text and building an error JSON.
  bool respondeu = false;
  std::string resposta;
  try {
    if (jsonEnvio.empty()) throw Exception("JSON de Envio está vazio.");
    // Set before the login, so if the login raises, the log entry still shows the request that was
    // to be sent.
    r.jsonEnvio = jsonEnvio;
    const TAutenticacao a = autenticacao(id, c.Prefixo);
    // Without a token the caller's JSON was never sent. The log entry therefore takes the login
    // request, its password blanked, and the login's answer becomes the one the caller receives.
    if (a.token.empty()) {
      r.jsonEnvio = a.jsonEnviado;
      resposta = a.jsonRetorno;
      respondeu = !resposta.empty();
      r.jsonRetorno = resposta;
      throw Exception(a.smessage);
    }
    // With an empty id the login is made but no registration request follows; the result comes
    // back with an empty id and status.
    if (!id.empty()) {
      buscarRecurso(c.Recurso);
      if (c.Multipart)
        requisicaoMultipart(FServicoHost, jsonEnvio, resposta, c.Metodo, a.token);
      else
        requisicaoJson(FServicoHost, jsonEnvio, resposta, c.Metodo, a.token);
      // Reached only when the request returned. From here on the raw answer is kept, even if
      // parsing it or reading it fails.
      respondeu = true;
      r.jsonRetorno = resposta;
      // An answer such as {"error":false}xyz is parsed as {"error":false} when the row asks for
      // the cut; the log and the caller still get the full text.
      const Json j = niceplanet::Le(c.Corta ? ateUltimaChave(resposta) : resposta);
      const bool erro = niceplanet::Verdadeiro(j, "error");
      const bool dados = j.is_object() && j.contains("dados");
      // A refusal that carries "dados" describes a record the service already has, so for
      // ExistenteOuNovo it counts as success: "error" true with a record of id 15 returns 15. For
      // the other readings any error raises the service's message.
      if (erro && !(dados && c.Leitura == TLeitura::ExistenteOuNovo))
        throw Exception(niceplanet::Texto(j, "message"));
      switch (c.Leitura) {
        case TLeitura::ExistenteOuNovo:
          // The record in "dados" wins over "insert_id"; its id is under "id", whereas a new
          // record's is under "insert_id".
          if (dados) {
            const Json& primeiro = niceplanet::Primeiro(j["dados"]);
            resultado.id = niceplanet::Texto(primeiro, "id");
            resultado.status = niceplanet::Texto(primeiro, "status");
          } else {
            resultado.id = niceplanet::Texto(j, "insert_id");
            resultado.status = niceplanet::Texto(j, "status");
          }
          break;
        case TLeitura::Arquivo: {
          // The fields are taken from "dados" only when it is an object; if it is a list or absent
          // they are read from the answer itself.
          const Json& origem = dados && j["dados"].is_object() ? j["dados"] : j;
          resultado.id = niceplanet::Texto(origem, "insert_id");
          // Drops every backslash left in the address, so a\/b becomes a/b.
          resultado.url = StringReplace(niceplanet::Texto(origem, "url"), "\\", "", true, false);
          resultado.status = niceplanet::Texto(origem, "status");
          break;
        }
        case TLeitura::InsertId:
          resultado.id = niceplanet::Texto(j, "insert_id");
          resultado.status = niceplanet::Texto(j, "status");
          break;
        case TLeitura::SoErro:
          // The id returned is the caller's own, so a successful change hands back what was passed
          // in.
          resultado.id = id;
          resultado.status = niceplanet::Texto(j, "status");
          break;
      }
    }
    r.situacaoIntegracao = "Executada";
    r.mensagemRetorno = "Operação realizada com sucesso!";
  } catch (const std::exception& e) {
    // Starts from an empty result, so an id or url read before the failure is not returned beside
    // the error text.
    resultado = TRespostaCadastro{};
    resultado.status = e.what();
    r.situacaoIntegracao = "Falha";
    r.mensagemRetorno = e.what();
    // A refusal by the service keeps its own answer for the caller and the log; only when nothing
    // came back is {"Erro": text} put in its place.
    if (!respondeu) {
      resposta = jsonErro(e.what());
      r.jsonRetorno = resposta;
    }
  }
  // Done after the catch, so success and failure both fill the caller's text, and before the log
  // is written.
  jsonRetorno = resposta;
  // The log row belongs to a resource; while no resource id is known, as when an empty JSON fails
  // on a fresh client, none is written.
  if (FServicoIdRecurso != 0) gravarLog(r.chave, identificador, r, FServicoIdRecurso);
  return resultado;
}

TPecuarista tNicePlanetAPI::inserirPecuarista(const std::string& idPecuarista,
                                              const std::string& jsonEnvio,
                                              std::string& jsonRetorno) {
  const TRespostaCadastro r = cadastrar(kInserirPecuarista, idPecuarista, jsonEnvio, jsonRetorno);
  // The braces fill TPecuarista by position, id and then status. Both are strings, so swapping
  // them would still compile.
  return {r.id, r.status};
}

TPecuarista tNicePlanetAPI::alterarPecuarista(const std::string& idPecuarista,
                                              const std::string& jsonEnvio,
                                              std::string& jsonRetorno) {
  const TRespostaCadastro r = cadastrar(kAlterarPecuarista, idPecuarista, jsonEnvio, jsonRetorno);
  // On success this is the id passed in; a failure gives an empty one with the reason in status.
  return {r.id, r.status};
}

TArquivo tNicePlanetAPI::inserirArquivoPecuarista(const std::string& idArquivo,
                                                  const std::string& jsonEnvio,
                                                  std::string& jsonRetorno) {
  const TRespostaCadastro r =
      cadastrar(kInserirArquivoPecuarista, idArquivo, jsonEnvio, jsonRetorno);
  // TArquivo has url between id and status, and the order here must follow it.
  return {r.id, r.url, r.status};
}

TArquivo tNicePlanetAPI::alterarArquivoPecuarista(const std::string& idArquivo,
                                                  const std::string& jsonEnvio,
                                                  std::string& jsonRetorno) {
  const TRespostaCadastro r =
      cadastrar(kAlterarArquivoPecuarista, idArquivo, jsonEnvio, jsonRetorno);
  // Altering does not read a url from the answer, so url is empty here even on success.
  return {r.id, r.url, r.status};
}

TPropriedade tNicePlanetAPI::inserirPropriedade(const std::string& idPropriedade,
                                                const std::string& jsonEnvio,
                                                std::string& jsonRetorno) {
  const TRespostaCadastro r = cadastrar(kInserirPropriedade, idPropriedade, jsonEnvio, jsonRetorno);
  // Filled by name because other members stand between the id and the status. The rancher, the
  // link and the two JSON texts of the struct stay empty; the answer reaches the caller through
  // jsonRetorno.
  TPropriedade p;
  p.idPropriedade = r.id;
  p.status = r.status;
  return p;
}

TPropriedade tNicePlanetAPI::alterarPropriedade(const std::string& idPropriedade,
                                                const std::string& jsonEnvio,
                                                std::string& jsonRetorno) {
  const TRespostaCadastro r = cadastrar(kAlterarPropriedade, idPropriedade, jsonEnvio, jsonRetorno);
  TPropriedade p;
  p.idPropriedade = r.id;
  p.status = r.status;
  return p;
}

TArquivo tNicePlanetAPI::inserirArquivoPropriedade(const std::string& idArquivo,
                                                   const std::string& jsonEnvio,
                                                   std::string& jsonRetorno) {
  const TRespostaCadastro r =
      cadastrar(kInserirArquivoPropriedade, idArquivo, jsonEnvio, jsonRetorno);
  return {r.id, r.url, r.status};
}

TArquivo tNicePlanetAPI::alterarArquivoPropriedade(const std::string& idArquivo,
                                                   const std::string& jsonEnvio,
                                                   std::string& jsonRetorno) {
  const TRespostaCadastro r =
      cadastrar(kAlterarArquivoPropriedade, idArquivo, jsonEnvio, jsonRetorno);
  return {r.id, r.url, r.status};
}

TVinculo tNicePlanetAPI::inserirVinculo(const std::string& idVinculo, const std::string& jsonEnvio,
                                        std::string& jsonRetorno) {
  const TRespostaCadastro r = cadastrar(kInserirVinculo, idVinculo, jsonEnvio, jsonRetorno);
  // A link the service already has comes back with its existing id, as for ranchers and
  // properties.
  return {r.id, r.status};
}

TVinculo tNicePlanetAPI::alterarVinculo(const std::string& idVinculo, const std::string& jsonEnvio,
                                        std::string& jsonRetorno) {
  const TRespostaCadastro r = cadastrar(kAlterarVinculo, idVinculo, jsonEnvio, jsonRetorno);
  return {r.id, r.status};
}

TNFe tNicePlanetAPI::inserirNFe(const std::string& idNFe, const std::string& jsonEnvio,
                                std::string& jsonRetorno) {
  const TRespostaCadastro r = cadastrar(kInserirNFe, idNFe, jsonEnvio, jsonRetorno);
  // Unlike those, an NF-e refused with "error" is a failure even if the answer carries "dados".
  return {r.id, r.status};
}

TNFe tNicePlanetAPI::alterarNFe(const std::string& idNFe, const std::string& jsonEnvio,
                                std::string& jsonRetorno) {
  const TRespostaCadastro r = cadastrar(kAlterarNFe, idNFe, jsonEnvio, jsonRetorno);
  return {r.id, r.status};
}

TGTA tNicePlanetAPI::inserirGTA(const std::string& idGTA, const std::string& jsonEnvio,
                                std::string& jsonRetorno) {
  const TRespostaCadastro r = cadastrar(kInserirGTA, idGTA, jsonEnvio, jsonRetorno);
  // The GTA is read like a new NF-e: the id comes from "insert_id" and any refusal leaves it
  // empty.
  return {r.id, r.status};
}

}  // namespace vorta
