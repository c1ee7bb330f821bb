/*
 * Reports product reclassifications to a webhook service, for romaneios ("FAT") and incoming notes
 * ("NF"). EnviaWebhookReclassificacao checks that there is something to report and that the
 * integration is active, then calls Post_Reclassificacao, which reads the service's registration
 * and hands over to an installed sender or to EnviaReclassificacaoWebhooks. That last one queries
 * header and items, builds the JSON document, posts it and reduces the answer to a text. Results
 * travel back as text, with "OK" for success, until EnviaWebhookReclassificacao turns anything
 * else into an exception. The installed sender and the Reclassificacao pointer are state shared by
 * the whole program.
 */
#include "frame/RotinasTexto.h"
#include "integrations/U_EnvioReclassificacao.h"

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>

#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasCodificacao.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/net/Http.h"

namespace vorta {

namespace {

using Json = nlohmann::ordered_json;

// Orders of the romaneio with lots of another product than the item's.
const char* const kSqlPossuiReclassificacao = R"sql(
select 1 from vorta_ven.pedido pd
 where exists (select 1
                 from vorta_ven.item_pedido ip, vorta_ven.conta_corrente_produto cc,
                      vorta_ven.produto pr, vorta_ven.produto pr2,
                      vorta_ven.item_pedido_lote ipl, vorta_mat.material mt,
                      vorta_fis.tipo_item_efd tie
                where ip.seq_conta_corrente_entrada = cc.sequencial_conta_corrente
                  and pr.sequencial_produto = cc.sequencial_produto
                  and ipl.sequencial_item_pedido = ip.sequencial_item_pedido
                  and ipl.sequencial_produto = pr2.sequencial_produto
                  and mt.codigo_material = pr.codigo_material
                  and mt.id_tipo_item_efd = tie.id_tipo_item_efd
                  and ip.sequencial_pedido = pd.sequencial_pedido)
   and pd.sequencial_romaneio = :sequencial_romaneio
)sql";

// The service's address, token and user of the integration registry.
const char* const kSqlIntegracaoReclassificacao = R"sql(
select ia.url, ia.token, ia.usuario
  from vorta_mat.integracao_api ia, vorta_mat.integracao_recurso ir
 where upper(ir.nome_recurso) = upper(:NomeRecurso)
   and ir.id_integracao_api = ia.id_integracao_api
   and upper(ia.nome) like ('%'||upper(:nomeApi)||'%') and ia.url is not null
)sql";

// The orders of the romaneio that move goods out of a product current account,
// one document header each.
const char* const kCabecalhoRomaneio = R"sql(
select pd.codigo_empresa, pd.data_emissao data, 'ROM'||pd.sequencial_romaneio documento
  from vorta_ven.pedido pd
 where pd.sequencial_romaneio = :id_reclassificacao
   and exists (select 1
                 from vorta_ven.item_pedido ip, vorta_ven.conta_corrente_produto cc,
                      vorta_ven.produto pr, vorta_ven.produto pr2, vorta_ven.item_pedido_lote ipl,
                      vorta_mat.material mt, vorta_fis.tipo_item_efd tie
                where ip.seq_conta_corrente_entrada = cc.sequencial_conta_corrente
                  and pr.sequencial_produto = cc.sequencial_produto
                  and ipl.sequencial_item_pedido = ip.sequencial_item_pedido
                  and ipl.sequencial_produto = pr2.sequencial_produto
                  and mt.codigo_material = pr.codigo_material
                  and mt.id_tipo_item_efd = tie.id_tipo_item_efd
                  and ip.sequencial_pedido = pd.sequencial_pedido)
 order by 2, 3
)sql";

// What left under the lot's product and entered under the account's product.
// The lots carry no storage place of their own.
const char* const kItensRomaneio = R"sql(
select pr2.codigo_produto codigo_produto_origem, pr.codigo_produto codigo_produto_destino,
       count(*) quantidade, sum(ipl.peso) peso
  from vorta_ven.pedido pd, vorta_ven.item_pedido ip, vorta_ven.conta_corrente_produto cc,
       vorta_ven.produto pr, vorta_ven.produto pr2, vorta_ven.item_pedido_lote ipl,
       vorta_mat.material mt, vorta_fis.tipo_item_efd tie
 where ip.seq_conta_corrente_entrada = cc.sequencial_conta_corrente
   and pr.sequencial_produto = cc.sequencial_produto
   and ipl.sequencial_item_pedido = ip.sequencial_item_pedido
   and ipl.sequencial_produto = pr2.sequencial_produto
   and mt.codigo_material = pr.codigo_material
   and mt.id_tipo_item_efd = tie.id_tipo_item_efd
   and ip.sequencial_pedido = pd.sequencial_pedido
   and pd.sequencial_romaneio = :id_reclassificacao
   and pr2.codigo_produto <> pr.codigo_produto
 group by pr2.codigo_produto, pr.codigo_produto
 order by 1, 2
)sql";

// An incoming note whose composite items entered as their components: one
// document for the note.
const char* const kCabecalhoNotaEntrada = R"sql(
select ne.codigo_empresa, ne.data_entrada data, 'NF'||ne.sequencial_nota_entrada documento
  from vorta_mat.nota_entrada ne
 where ne.sequencial_nota_entrada = :id_reclassificacao
   and exists (select 1 from vorta_mat.item_entrada_composto i
                where i.sequencial_nota_entrada = ne.sequencial_nota_entrada)
)sql";

// What the note's item brought in and the components it entered as, with
// the warehouses of both.
const char* const kItensNotaEntrada = R"sql(
select pn.codigo_produto codigo_produto_origem, ie.codigo_almoxarifado codigo_almoxarifado_origem,
       pe.codigo_produto codigo_produto_destino, cc.codigo_almoxarifado codigo_almoxarifado_destino,
       count(*) quantidade, sum(cc.quantidade) peso
  from vorta_mat.item_entrada_composto i, vorta_mat.item_entrada ie,
       vorta_mat.conta_corrente_estoque cc, vorta_ven.produto pn, vorta_ven.produto pe
 where i.sequencial_item_entrada = ie.sequencial_item_entrada
   and cc.sequencial_material = i.sequencial_estoque
   and pn.codigo_material = ie.codigo_material
   and pe.codigo_material = i.codigo_material
   and i.sequencial_nota_entrada = :id_reclassificacao
 group by pn.codigo_produto, ie.codigo_almoxarifado, pe.codigo_produto, cc.codigo_almoxarifado
 order by 1, 3
)sql";

// Database numbers arrive as doubles, and the JSON library writes a whole double as "12.0"; turned
// into an integer it goes out as "12", while 12.5 stays as it is. Below 9e15 a double still holds
// each whole number exactly and the cast cannot overflow. A value that is not finite is passed on
// as a double, which the library writes as null.
Json Numero(double valor) {
  if (std::isfinite(valor) && valor == std::floor(valor) && std::fabs(valor) < 9e15)
    return static_cast<long long>(valor);
  return valor;
}

// A null column becomes JSON null, so the peer can tell "not known" from 0.
Json NumeroDoCampo(TField* campo) { return campo->IsNull() ? Json() : Numero(campo->AsFloat()); }

// The romaneios' lots carry no storage place; the notes' entries do.
Json Almoxarifado(TDataSet& itens, const char* campo) {
  // The column exists only in the query for notes. A missing column and a null one both give JSON
  // null, so the items have the same members for both document types.
  TField* f = itens.FindField(campo);
  return f ? NumeroDoCampo(f) : Json();
}

std::string Texto(TField* campo) { return campo->IsNull() ? "" : campo->AsString(); }

std::string Operacao(const std::string& AOperacao) {
  // Searching backwards from position 0 can match only at the start, so this asks whether the text
  // begins with "D". Case counts, and whatever begins with neither "D" nor "I", the empty text
  // included, is an update.
  if (AOperacao.rfind('D', 0) == 0) return "delete";
  if (AOperacao.rfind('I', 0) == 0) return "insert";
  return "update";
}

// The answer the service is expected to give is {"status": ..., "message": ...};
// some installations answer "mensagem" for "message".
std::string InterpretaResposta(std::string corpo, const std::string& AJsonRetorno) {
  // The 10 is the length of "mensagem" with its two quotes. Only the first occurrence is renamed,
  // in this function's own copy of the body.
  if (size_t p = corpo.find("\"mensagem\""); p != std::string::npos)
    corpo.replace(p, 10, "\"message\"");
  // A plain text search made before parsing, so it also covers the callers that get the body back
  // unparsed.
  if (corpo.find("status") == std::string::npos || corpo.find("message") == std::string::npos)
    return "Atenção Json fora do padrão esperado pelo Corvella ERP! Campos esperados: status e "
           "message, por favor verifique!";
  // Any value but "N" asks for the whole answer, with the member already renamed; only "N" reduces
  // it to "OK" or a message.
  if (AJsonRetorno != "N") return corpo;
  Json resposta = Json::parse(corpo, nullptr, false);
  if (resposta.is_discarded() || !resposta.is_object())
    return "Resposta inválida do serviço de WebHooks: " + corpo;
  // The search above is also satisfied by "status" deeper in the document or inside a value. Then
  // there is no status to judge at this level, and the body itself is the answer.
  if (!resposta.contains("status")) return corpo;
  const Json& status = resposta["status"];
  // Success is exactly the string "OK"; "ok" or a number falls through to the message.
  // {"status":"Erro","mensagem":"X"} comes out as X.
  if (status.is_string() && status.get<std::string>() == "OK") return "OK";
  const Json mensagem = resposta.value("message", Json());
  // A message that is not a string is given back as its JSON text.
  return mensagem.is_string() ? mensagem.get<std::string>() : mensagem.dump();
}

}  // namespace

// ---- reclassification webhook -------------------------------------------------------

TReclassificacao* Reclassificacao = nullptr;

TReclassificacao::~TReclassificacao() {
  // The pointer is cleared only while it still refers to this object, so destroying an older
  // instance does not unhook a newer one.
  if (Reclassificacao == this) Reclassificacao = nullptr;
}

namespace {

// Being a local static, the sender is built at the first call, so code that installs one during
// program start does not depend on the order in which globals are built. It is empty until
// SetEnvioReclassificacao is called.
TEnvioReclassificacao& EnvioReclassificacao() {
  static TEnvioReclassificacao envio;
  return envio;
}

}  // namespace

// Replaces the sender for all later posts; an empty one brings back the direct sending of
// EnviaReclassificacaoWebhooks.
void SetEnvioReclassificacao(TEnvioReclassificacao envio) {
  EnvioReclassificacao() = std::move(envio);
}

void TReclassificacao::Post_Reclassificacao(const std::string& AId_Reclassificacao,
                                            const std::string& AOperacao, std::string& Resultado,
                                            const std::string& AJsonRetorno,
                                            const std::string& ATipoReclassificacao) {
  // This query stands outside the try, so a database error here is raised to the caller, while a
  // failure during sending comes back in Resultado.
  auto q = AbreQuery(kSqlIntegracaoReclassificacao, {{"NomeRecurso", Variant("Reclassificacao")},
                                                     {"nomeApi", Variant("CorvellaWebhooks")}});
  // An installation without this service has nothing to report to, which counts as success.
  if (q->IsEmpty()) {
    Resultado = "OK";
    return;
  }
  // The values are matched to the struct's fields by position, so a change in the order of its
  // fields must be repeated here.
  TPostReclassificacao post{q->FieldByName("url")->AsString(),
                            q->FieldByName("token")->AsString(),
                            AId_Reclassificacao,
                            AOperacao,
                            AJsonRetorno,
                            ATipoReclassificacao,
                            q->FieldByName("usuario")->AsString()};
  const TEnvioReclassificacao& envio = EnvioReclassificacao();
  try {
    Resultado = envio ? envio(post) : EnviaReclassificacaoWebhooks(post);
  } catch (const std::exception& e) {
    // Whatever fails on the way is the answer; the caller decides.
    Resultado = e.what();
  }
}

bool RomaneioPossuiReclassificacao(double Romaneio) {
  auto q = AbreQuery(kSqlPossuiReclassificacao, {{"sequencial_romaneio", Variant(Romaneio)}});
  return !q->IsEmpty();
}

void EnviaWebhookReclassificacao(const std::string& Romaneio, const std::string& Operacao) {
  double numero = TextoParaValor(Romaneio, 0);
  // Nothing to report and an inactive integration both end quietly. These two checks run before
  // the try, so their own errors leave without the prefix added below.
  if (!RomaneioPossuiReclassificacao(numero)) return;
  if (!IntegracaoAtiva("CorvellaWebhooks", "Reclassificacao")) return;
  try {
    // The object lives only for this call. Its destructor clears the shared pointer when the block
    // is left, by an exception too, so the pointer does not outlive what it refers to.
    auto reclassificacao = std::make_unique<TReclassificacao>();
    Reclassificacao = reclassificacao.get();
    std::string resultado;
    // "N" asks for the reduced answer, which makes the comparison with "OK" below possible; with
    // another value the text would be the whole JSON.
    Reclassificacao->Post_Reclassificacao(Romaneio, Operacao, resultado, "N", "FAT");
    // Thrown inside the try, so a refusal by the service gets the same prefix as a failure on the
    // way.
    if (resultado != "OK") throw Exception(resultado);
  } catch (const std::exception& e) {
    throw Exception("Erro ao comunicar com o WebHooks \r" + std::string(e.what()));
  }
}

// Gives "OK", the service's message or body, or a text telling why nothing was sent. Transport
// errors come back as text, while errors of the queries are raised; Post_Reclassificacao turns
// those into its result.
std::string EnviaReclassificacaoWebhooks(const TPostReclassificacao& Post) {
  // Invoiced romaneios and incoming notes are sent from this library.
  const bool nota = Post.ATipoReclassificacao == "NF";
  // Refused before any query, since each accepted type needs its own pair of header and item
  // statements.
  if (Post.ATipoReclassificacao != "FAT" && !nota)
    return "Tipo de reclassificação não suportado: " + Post.ATipoReclassificacao;
  const double id = TextoParaValor(Post.AId_Reclassificacao, 0);
  // All four statements name their parameter id_reclassificacao, so one list serves whichever pair
  // is chosen. A new statement must keep that name.
  const std::vector<std::pair<std::string, Variant>> parametros = {
      {"id_reclassificacao", Variant(id)}};
  auto cabecalho = AbreQuery(nota ? kCabecalhoNotaEntrada : kCabecalhoRomaneio, parametros);
  // No header row means the document has no reclassification to send, so it is not an error.
  if (cabecalho->IsEmpty()) return "OK";
  auto itens = AbreQuery(nota ? kItensNotaEntrada : kItensRomaneio, parametros);
  // Here a header was found, so missing items are reported and not passed over as "OK".
  if (itens->IsEmpty())
    return "Não foi encontrado o item para a Reclassificacao informada: " +
           Post.AId_Reclassificacao;

  Json dados = Json::object();
  // Only the first header row is read. A romaneio can have one row for each order; the statement
  // sorts by date, so company and date come from the earliest, while the items are summed over the
  // whole romaneio.
  dados["codigo_empresa"] = NumeroDoCampo(cabecalho->FieldByName("codigo_empresa"));
  TField* data = cabecalho->FieldByName("data");
  // In these formats "mm" is the month and "nn" the minutes. The result carries no zone, as in
  // "2024-03-15T10:00:00", and a null date goes as JSON null.
  dados["data"] = data->IsNull() ? Json()
                                 : Json(FormatDateTime("yyyy-mm-dd", data->AsDateTime()) + "T" +
                                        FormatDateTime("hh:nn:ss", data->AsDateTime()));
  dados["documento"] = Texto(cabecalho->FieldByName("documento"));
  // Created as an array explicitly, so the member has that type before any row is added.
  Json lista = Json::array();
  for (itens->First(); !itens->Eof(); itens->Next()) {
    // The inner pairs all begin with a string, which makes the library build an object from the
    // list and not an array of arrays. Romaneio rows have null in both warehouse members.
    lista.push_back(
        {{"codigo_produto_origem", NumeroDoCampo(itens->FieldByName("codigo_produto_origem"))},
         {"codigo_almoxarifado_origem", Almoxarifado(*itens, "codigo_almoxarifado_origem")},
         {"id_endereco_origem", " "},
         {"codigo_produto_destino", NumeroDoCampo(itens->FieldByName("codigo_produto_destino"))},
         {"codigo_almoxarifado_destino", Almoxarifado(*itens, "codigo_almoxarifado_destino")},
         {"id_endereco_destino", " "},
         {"quantidade", NumeroDoCampo(itens->FieldByName("quantidade"))},
         {"peso", NumeroDoCampo(itens->FieldByName("peso"))}});
  }
  // Moved because the list is not used again; the same holds for dados below.
  dados["itens"] = std::move(lista);
  // The envelope around the data. For operation "I" and id 123 it begins
  // {"documento":"Reclassificacao","operacao":"insert","id_integracao":123; Numero keeps the id
  // from going out as 123.0.
  Json documento = {{"documento", "Reclassificacao"},
                    {"operacao", Operacao(Post.AOperacao)},
                    {"id_integracao", Numero(id)},
                    {"dados", std::move(dados)}};

  std::string base = Post.Url;
  // The registered address may end in a slash or not: "/api/" and "/api" both lead to
  // "/api/Reclassificacao". An empty text is tested first, since back() on it is undefined.
  if (!base.empty() && base.back() == '/') base.pop_back();
  HttpRequest pedido;
  pedido.Method = "POST";
  pedido.Url = base + "/Reclassificacao";
  pedido.Headers = {{"Content-Type", "application/json"},
                    {"Content-Encoding", "UTF-8"},
                    {"Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8"},
                    {"Authorization", "Basic " + CodificaBase64(Post.Usuario + ":" + Post.Token)}};
  // Bytes that are not valid UTF-8 are replaced in the output; by default the library would raise
  // and the document would not be sent.
  pedido.Body = documento.dump(-1, ' ', false, Json::error_handler_t::replace);

  // What the service answers may echo the credentials: the text this gives
  // back is shown and kept by its callers.
  const std::vector<std::string> segredos = {Post.Token,
                                             CodificaBase64(Post.Usuario + ":" + Post.Token)};
  HttpResponse resposta;
  try {
    resposta = HttpSend(pedido);
  } catch (const Exception& e) {
    // An error text can carry request details too, so it passes through the same replacement as a
    // body.
    return SemSegredos(e.Message(), segredos);
  }
  // Done before the status is looked at, so each return below works on the replaced text.
  resposta.Body = SemSegredos(resposta.Body, segredos);
  // Only 2xx answers are interpreted. An error body goes back whole, whatever AJsonRetorno asks
  // for.
  if (resposta.Status < 200 || resposta.Status >= 300) {
    if (!resposta.Body.empty()) return resposta.Body;
    // Reached only when the error came without a body; the status code is put into words so that
    // the caller still has a reason to show, in the same status and message form the service uses.
    const std::string texto = resposta.Status == 403 ? "403 : Permissão negada"
                                                     : "HTTP " + std::to_string(resposta.Status);
    return Json{{"errorCode", "404"}, {"status", "Erro"}, {"message", texto}}.dump();
  }
  return InterpretaResposta(resposta.Body, Post.AJsonRetorno);
}

}  // namespace vorta
