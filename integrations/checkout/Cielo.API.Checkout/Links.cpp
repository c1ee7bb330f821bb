// The order's payment link: created, updated, read and deleted, each
// recorded on the order and in its card history.
#include <nlohmann/json.hpp>

#include "frame/RotinasCodificacao.h"
#include "frame/RotinasTextoNumero.h"
#include "integrations/checkout/Cielo.API.Checkout.h"
#include "integrations/checkout/Cielo.API.Checkout/Comum.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

using JsonLinks = nlohmann::ordered_json;

// A Null SITUACAO leaves the order's status as it is, while a Null ID_LINK or URL_LINK clears the
// column. Deleting a link relies on both.
const char* const kSqlGravaLink = R"sql(
UPDATE VORTA_VEN.PEDIDO
   SET ID_LINK = :ID_LINK, URL_LINK = :URL_LINK, SITUACAO = NVL(:SITUACAO, SITUACAO),
       CARTAO_SITUACAO = :CARTAO_SITUACAO
 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
)sql";

const char* const kSqlNotificacaoLink = R"sql(
BEGIN VORTA_VEN.PKG_PEDIDO.INSERIR_NOTIFICACAO_LINK_PGTO(:SEQUENCIAL_PEDIDO); END;
)sql";

// 360 hours expressed in days, the unit of TDateTime: 15.
constexpr double kQuinzeDias = 360.0 / 24.0;

// Builds the body for both creation and update; only creation adds showDescription. Price and
// weight go as text holding whole numbers, so 1234.50 is sent as "123450".
std::string Link(const TPedidoCheckout& p, bool criacao) {
  JsonLinks j = {{"Type", "Asset"},
                 {"name", "Pedido (" + p.NumeroPedido + ")"},
                 {"description", p.DescricaoProdutos}};
  if (criacao) j["showDescription"] = "true";
  j["price"] = std::to_string(p.ValorTotal);
  j["weight"] = std::to_string(p.Peso);
  // The double braces make an object, {"type":"Free"}; a single pair would make an array of two
  // strings.
  j["shipping"] = {{"type", "Free"}};
  j["SoftDescriptor"] = "Pedido" + p.NumeroPedido;
  // dump raises on text that is not valid UTF-8; the frame then answers with that reason and sends
  // nothing.
  return j.dump();
}

// A string is returned without its quotes and anything else as its JSON text, so an id of 42 gives
// "42" and a null gives "null".
std::string TextoLinks(const JsonLinks& v) {
  return v.is_string() ? v.get<std::string>() : v.dump();
}

// Takes the price as a number or as text; any other kind counts as 0.
double Numero(const JsonLinks& v) {
  if (v.is_number()) return v.get<double>();
  if (v.is_string()) return TextoParaValor(v.get<std::string>(), 0);
  return 0;
}

// GravaLinkPagamento.
void GravaLinkPagamento(TCorvellaCheckoutConn& c, const TPedidoCheckout& p,
                        const std::string& resposta, char tipo) {
  // One reading of the database clock serves as both the event date and the base of the default
  // validity.
  const TDateTime agora = AgoraCheckout(c);
  // These start out as the record of a deletion: no id, address, status, validity or amount, and
  // history status 5. The other operations replace them below.
  Variant id, url, situacao, vigencia, valor, status(5);
  const std::string cartao = tipo == 'D' ? "C" : "P";
  // Only 'D' is told apart. Creating, updating and reading all record the link the same way, so a
  // read also sets the card state to 'P' and adds an 'A' row.
  if (tipo != 'D') {
    // The answer is checked and read in full before the transaction opens, so a blank or
    // incomplete one raises with the order untouched.
    if (Trim(resposta).empty()) throw Exception("Retorno da API vazio. Por favor verifique.");
    const JsonLinks j = LeRespostaCheckout(resposta);
    id = Variant(TextoLinks(MembroCheckout(j, "id")));
    url = Variant(TextoLinks(MembroCheckout(j, "shortUrl")));
    // The service gives the price in cents: 123450 is recorded as 1234.50.
    valor = Variant(Numero(MembroCheckout(j, "price")) / 100);
    vigencia =
        j.contains("expirationDate") ? DataCheckout(TextoLinks(j["expirationDate"])) : Variant();
    // Covers both an absent expirationDate and one that is not a date.
    if (vigencia.IsNull()) vigencia = Variant(TDateTime(agora.Value + kQuinzeDias));
    situacao = Variant(std::string("E"));
    status = Variant(1);
  }
  // The order, its history row and the notification are written together; if one fails, the link
  // is not recorded at all.
  NaConexaoCheckout(c, [&] {
    ExecutaCheckout(c, kSqlGravaLink,
                    {{"ID_LINK", id},
                     {"URL_LINK", url},
                     {"SITUACAO", situacao},
                     {"CARTAO_SITUACAO", Variant(cartao)},
                     {"SEQUENCIAL_PEDIDO", Variant(p.SequencialPedido)}});
    // The 'A' rows are the ones PreAutorizacaoVigente takes the validity from. A deletion's row
    // has no amount, so ValorEnviado reads as 0 afterwards.
    GravaHistoricoCartao(c, p.SequencialPedido,
                         {tipo == 'D' ? "C" : "A", Variant(agora), vigencia, valor, status,
                          Variant(), Variant(), url});
    if (tipo != 'D')
      ExecutaCheckout(c, kSqlNotificacaoLink, {{"SEQUENCIAL_PEDIDO", Variant(p.SequencialPedido)}});
  });
}

// Used as Checa, so an order with a blank link id is refused before a token or request is needed.
std::string SemLink(const TPedidoCheckout& p) {
  return Trim(p.IdLink).empty() ? "ID Link Checkout Cielo não localizado, Verifique." : "";
}

std::string ParametroLink(const TPedidoCheckout& p) { return CodificaURL(Trim(p.IdLink)); }

}  // namespace

// Has no Checa, as there is no link id to send yet; an id already on the order is replaced when
// the answer is recorded. It recalculates the pre-authorisation first, so the price sent is the
// renewed amount.
std::string TCieloCheckout::CriarLinkPagamento(const std::string& AIdPedido,
                                               std::string& AJsonRetorno) {
  TDefinicaoOperacao op("CriarLinkPagamento", "I");
  op.AtualizaPercentual = true;
  op.Json = [](const TPedidoCheckout& p) -> std::string { return Link(p, true); };
  op.Grava = [](TCorvellaCheckoutConn& c, const TPedidoCheckout& p, const std::string& r) {
    GravaLinkPagamento(c, p, r, 'I');
  };
  return ExecutaOperacaoCheckout(AIdPedido, AJsonRetorno, op);
}

// Does not ask for the recalculation that creation does; the price is the amount the order query
// returns as it stands.
std::string TCieloCheckout::AtualizarLinkPagamento(const std::string& AIdPedido,
                                                   std::string& AJsonRetorno) {
  TDefinicaoOperacao op("AtualizarLinkPagamento", "U");
  op.Checa = SemLink;
  op.Parametro = ParametroLink;
  op.Json = [](const TPedidoCheckout& p) -> std::string { return Link(p, false); };
  op.Grava = [](TCorvellaCheckoutConn& c, const TPedidoCheckout& p, const std::string& r) {
    GravaLinkPagamento(c, p, r, 'U');
  };
  return ExecutaOperacaoCheckout(AIdPedido, AJsonRetorno, op);
}

// Sets no Json, so the body is "{}". The answer is not just handed back: it rewrites the order's
// link fields.
std::string TCieloCheckout::ConsultarLinkPagamento(const std::string& AIdPedido,
                                                   std::string& AJsonRetorno) {
  TDefinicaoOperacao op("ConsultarLinkPagamento", "G");
  op.Checa = SemLink;
  op.Parametro = ParametroLink;
  op.Grava = [](TCorvellaCheckoutConn& c, const TPedidoCheckout& p, const std::string& r) {
    GravaLinkPagamento(c, p, r, 'G');
  };
  return ExecutaOperacaoCheckout(AIdPedido, AJsonRetorno, op);
}

std::string TCieloCheckout::ExcluirLinkPagamento(const std::string& AIdPedido,
                                                 std::string& AJsonRetorno) {
  TDefinicaoOperacao op("ExcluirLinkPagamento", "D");
  op.Checa = SemLink;
  op.Parametro = ParametroLink;
  // The record of a deletion does not look at the answer, so an empty one is accepted.
  op.Grava = [](TCorvellaCheckoutConn& c, const TPedidoCheckout& p, const std::string& r) {
    GravaLinkPagamento(c, p, r, 'D');
  };
  return ExecutaOperacaoCheckout(AIdPedido, AJsonRetorno, op);
}

}  // namespace vorta
