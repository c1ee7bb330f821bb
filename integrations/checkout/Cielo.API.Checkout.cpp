/*
 * Creates, queries, captures, voids and deletes the payment link of a sales order at the card
 * checkout service, keeping the state in the order's row rather than in memory. CriarLinkPagamento
 * stores ID_LINK; ConsultarPagamentoIDLink needs it and stores the ORDER_NUMBER_LINK that capture
 * and cancellation require, so those two work only after a query has found the payment. These
 * operations answer "OK" or an error text instead of raising, and put the service's body in
 * AJsonRetorno. Except for creation, they run inside NaOperacao, which loads the order, and send
 * through Envia, which finds the resource's address.
 */
#include "integrations/checkout/Cielo.API.Checkout.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasCodificacao.h"
#include "frame/RotinasTexto.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/net/Http.h"

namespace vorta {

namespace {

using Json = nlohmann::ordered_json;

// The outer join keeps an order without a charge kind in the result, with a Null
// TIPO_INTEGRACAO_API. CriarLinkPagamento can then answer that the charge kind is not configured
// instead of that the order was not found. kSqlPedidoCartao joins strictly, so there the same
// order counts as not found.
constexpr const char* kSqlPedido = R"sql(
SELECT P.NUMERO_PEDIDO, P.ID_ESPECIE_COBRANCA, E.TIPO_INTEGRACAO_API, E.ID_INTEGRACAO_API
  FROM VORTA_VEN.PEDIDO P, VORTA_FIN.ESPECIE_COBRANCA E
 WHERE E.ID_ESPECIE_COBRANCA(+) = P.ID_ESPECIE_COBRANCA
   AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
)sql";

// The service of the charge kind, when its link resource is enabled.
constexpr const char* kSqlServico = R"sql(
SELECT IA.URL, IA.USUARIO, IA.TOKEN
  FROM VORTA_MAT.INTEGRACAO_API IA, VORTA_MAT.INTEGRACAO_RECURSO IR
 WHERE IA.ID_INTEGRACAO_API = :ID_INTEGRACAO_API
   AND IR.ID_INTEGRACAO_API = IA.ID_INTEGRACAO_API
   AND UPPER(IR.NOME_RECURSO) = 'CRIARLINKPAGAMENTO'
   AND IA.URL IS NOT NULL
)sql";

// What the order is worth and weighs, item by item: a unit item of a
// product sold by the kilo counts its net weight.
constexpr const char* kSqlItens = R"sql(
SELECT PR.DESCRICAO,
       ROUND(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U'
                       AND NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'
                    THEN NVL(I.QUANTIDADE, 0) * NVL(PR.PESO_LIQUIDO, 0)
                  ELSE NVL(I.QUANTIDADE, 0) END * NVL(I.VALOR_UNITARIO, 0), 2) VALOR,
       CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'P' THEN NVL(I.QUANTIDADE, 0)
            ELSE NVL(I.QUANTIDADE, 0) * NVL(PR.PESO_LIQUIDO, 0) END PESO
  FROM VORTA_VEN.ITEM_PEDIDO I, VORTA_VEN.PRODUTO PR
 WHERE PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND NVL(I.ROTULO, ' ') <> 'CANCELADO'
 ORDER BY I.SEQUENCIAL_ITEM_PEDIDO
)sql";

// The order's card data for the cancellation's operations.
constexpr const char* kSqlPedidoCartao = R"sql(
SELECT P.ID_LINK, P.ORDER_NUMBER_LINK, P.CARTAO_SITUACAO, P.CARTAO_DATA_CAPTURA,
       E.TIPO_INTEGRACAO_API,
       E.ID_INTEGRACAO_API
  FROM VORTA_VEN.PEDIDO P, VORTA_FIN.ESPECIE_COBRANCA E
 WHERE E.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA
   AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
)sql";

// The address of one enabled resource of the service: the service's own,
// followed by the resource's path when the installation gives one.
constexpr const char* kSqlRecurso = R"sql(
SELECT IA.URL || IR.STORED_PROCEDURE URL, IA.USUARIO, IA.TOKEN
  FROM VORTA_MAT.INTEGRACAO_API IA, VORTA_MAT.INTEGRACAO_RECURSO IR
 WHERE IA.ID_INTEGRACAO_API = :ID_INTEGRACAO_API
   AND IR.ID_INTEGRACAO_API = IA.ID_INTEGRACAO_API
   AND UPPER(IR.NOME_RECURSO) = UPPER(:RECURSO)
   AND IA.URL IS NOT NULL
)sql";

// A Null order number keeps the one already stored, so a later answer without "orderNumber" does
// not erase the key that capture and cancellation send.
constexpr const char* kSqlGravaPagamento = R"sql(
UPDATE VORTA_VEN.PEDIDO
   SET ORDER_NUMBER_LINK = NVL(:ORDER_NUMBER_LINK, ORDER_NUMBER_LINK),
       SITUACAO = :SITUACAO, CARTAO_SITUACAO = :CARTAO_SITUACAO, DATA_ALTERACAO = SYSDATE
 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
)sql";

// What the order's authorised notes came to: the amount the capture asks.
constexpr const char* kSqlTotalFaturado = R"sql(
SELECT SUM(NVL(NF.VALOR_TOTAL, NS.VALOR_TOTAL)) VALOR_TOTAL
  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_NFE.NOTA_FISCAL NF
 WHERE NS.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL
   AND NF.SITUACAO = 'A'
)sql";

// This date is the mark CapturarTransacao tests before anything else; once it is filled, further
// captures of the order answer "OK" without a request.
constexpr const char* kSqlGravaCaptura = R"sql(
UPDATE VORTA_VEN.PEDIDO SET CARTAO_DATA_CAPTURA = SYSDATE WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
)sql";

// Changes the card state alone: the order's own SITUACAO stays as it was. The 'C' written here is
// what makes a second CancelarTransacao stop before sending.
constexpr const char* kSqlGravaCancelamento = R"sql(
UPDATE VORTA_VEN.PEDIDO SET CARTAO_SITUACAO = 'C' WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
)sql";

// With ID_LINK cleared, a later query or deletion answers that the link was not found.
// ORDER_NUMBER_LINK is left in place.
constexpr const char* kSqlGravaExclusaoLink = R"sql(
UPDATE VORTA_VEN.PEDIDO SET ID_LINK = NULL, LINK_PAGAMENTO = NULL, CARTAO_SITUACAO = 'C'
 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
)sql";

// ID_LINK becomes part of the address when the payment is queried or the link deleted;
// LINK_PAGAMENTO holds the short address the service returned.
constexpr const char* kSqlGravaLink = R"sql(
UPDATE VORTA_VEN.PEDIDO SET ID_LINK = :ID_LINK, LINK_PAGAMENTO = :LINK_PAGAMENTO
 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
)sql";

// Reads one member as text without raising: a missing member, a Null or a value that is not an
// object gives an empty string, text comes without its quotes, and a number such as 12 gives "12".
// A body that failed to parse is not an object either, so callers may pass it straight in.
std::string TextoJson(const Json& objeto, const char* nome) {
  // The contains test must come first, because operator[] on a const object requires the key to
  // exist.
  if (!objeto.is_object() || !objeto.contains(nome)) return {};
  const Json& v = objeto[nome];
  return v.is_string() ? v.get<std::string>() : v.is_null() ? std::string() : v.dump();
}

// The payment words of the checkout, as the card state's codes.
int CodigoStatus(std::string status) {
  status = AnsiUpperCase(Trim(status));
  if (status == "PENDENTE" || status == "PENDING") return 1;
  if (status == "PAGO" || status == "PAID") return 2;
  if (status == "NEGADO" || status == "DENIED") return 3;
  if (status == "EXPIRADO" || status == "EXPIRED") return 4;
  if (status == "CANCELADO" || status == "CANCELED" || status == "ANULADO" || status == "VOIDED")
    return 5;
  if (status == "NÃO FINALIZADO" || status == "NOT FINISHED") return 6;
  if (status == "AUTORIZADO" || status == "AUTHORIZED") return 7;
  if (status == "CHARGEBACK") return 8;
  // A word not listed, or an empty one, gives 0, which ConsultarPagamentoIDLink treats as nothing
  // to record.
  return 0;
}

// Depth-first search in document order, ignoring case: looking for "id" in {"a":{"id":5},"id":7}
// gives "5", because the nested object comes first. A member whose value is an object or array is
// searched but never returned itself, even when its own name matches.
std::string BuscaCampoJson(const Json& objeto, const std::string& nome) {
  if (!objeto.is_object()) return {};
  for (auto it = objeto.begin(); it != objeto.end(); ++it) {
    std::string achado;
    const Json& v = it.value();
    if (v.is_object()) {
      achado = BuscaCampoJson(v, nome);
    } else if (v.is_array()) {
      // Only the first element of an array is searched. The emptiness test is needed because
      // front() on an empty array is undefined.
      if (!v.empty()) achado = BuscaCampoJson(v.front(), nome);
    } else if (UpperCase(Trim(it.key())) == UpperCase(nome)) {
      // The first scalar with the name ends the search of this object, even when it is Null or
      // empty; the enclosing object then sees an empty result and goes on with its next member.
      return v.is_string() ? v.get<std::string>() : v.is_null() ? std::string() : v.dump();
    }
    if (!achado.empty()) return achado;
  }
  return {};
}

// One operation of the cancellation: the order and its charge kind, the
// enabled resource, the request with the token in its header only; the
// answer's body in `retorno`. Nothing is written here.
struct Operacao {
  std::string Resultado;  // empty while the request may go on
  // Tells a request that was answered from one that was skipped because the resource is off, since
  // Envia returns "OK" for both.
  bool Enviada = false;
  Owned<TQuery> Pedido;
};

// Declared ahead because the template below calls it with arguments that do not depend on its
// parameter, so the name must be known where the template is defined.
Operacao PreparaOperacao(const std::string& AIdPedido);

// The frame of each operation: the order and its charge kind checked, then
// `corpo` with them and the order's key; any failure becomes the answer.
template <class Corpo>
std::string NaOperacao(const std::string& AIdPedido, Corpo corpo) {
  // Database, transport and JSON exceptions raised here or inside corpo end as the returned text,
  // so the caller has to compare the result with "OK" to learn of a failure.
  try {
    Operacao op = PreparaOperacao(AIdPedido);
    if (!op.Resultado.empty()) return op.Resultado;
    return corpo(op, Variant(TextoParaValor(AIdPedido, 0)));
  } catch (const std::exception& e) {
    return e.what();
  }
}

Operacao PreparaOperacao(const std::string& AIdPedido) {
  Operacao op;
  op.Pedido =
      AbreQuery(kSqlPedidoCartao, {{"SEQUENCIAL_PEDIDO", Variant(TextoParaValor(AIdPedido, 0))}});
  if (op.Pedido->IsEmpty())
    op.Resultado = "Pedido não foi encontrado, Verifique.";
  else if (ValorOuZero(op.Pedido->FieldByName("TIPO_INTEGRACAO_API")->Value()) != 1)
    op.Resultado = "Espécie de Cobrança não configurada para Checkout Cielo, Verifique.";
  return op;
}

// Joins the resource's address and caminho with a slash, so the order number 77 gives a path
// ending in "/77/void". Returns "OK" for a 2xx status, otherwise the service's message or its
// status number. The caller must look at op.Enviada before treating "OK" as something the service
// did.
std::string Envia(Operacao& op, const char* recurso, const char* metodo, const std::string& caminho,
                  std::string& retorno, const std::string& corpo = "{}") {
  auto servico = AbreQuery(
      kSqlRecurso, {{"ID_INTEGRACAO_API", op.Pedido->FieldByName("ID_INTEGRACAO_API")->AsVariant()},
                    {"RECURSO", Variant(std::string(recurso))}});
  // A resource that is not enabled is no error: nothing is sent, Enviada stays false and retorno
  // is left untouched.
  if (servico->IsEmpty()) return "OK";
  HttpRequest req;
  req.Method = metodo;
  req.Url = Trim(servico->FieldByName("URL")->AsString()) + "/" + caminho;
  req.Headers = {{"Content-Type", "application/json"},
                 {"ClientId", servico->FieldByName("USUARIO")->AsString()},
                 {"Authorization", "Bearer " + servico->FieldByName("TOKEN")->AsString()}};
  req.Body = corpo;
  HttpResponse res = HttpSend(req);
  // Set once an answer arrived, whatever its status; when HttpSend raises, it stays false.
  op.Enviada = true;
  // What the service answers may echo the token: what comes back to the
  // caller, to be shown or kept, does not hold it.
  res.Body = SemSegredos(res.Body, {servico->FieldByName("TOKEN")->AsString()});
  retorno = res.Body;
  // Integer division accepts the whole 2xx range: 204 gives 2, while 302 gives 3 and counts as a
  // refusal.
  if (res.Status / 100 == 2) return "OK";
  // Parsing with exceptions off lets an HTML or empty error body pass: the message comes out
  // empty, and a 502 is reported as "O serviço respondeu 502".
  const std::string motivo = TextoJson(Json::parse(res.Body, nullptr, false), "message");
  return motivo.empty() ? "O serviço respondeu " + std::to_string(res.Status) : motivo;
}

}  // namespace

std::string TCieloCheckout::getCamposJsonString(const std::string& json, const std::string& value) {
  // Read as 7-bit text: a character outside it cannot be part of a name.
  std::string ascii = json;
  for (char& c : ascii)
    if (static_cast<unsigned char>(c) > 127) c = '?';
  Json objeto = Json::parse(ascii, nullptr, false);
  if (objeto.is_discarded()) return {};
  return BuscaCampoJson(objeto, Trim(value));
}

std::string TCieloCheckout::ConsultarPagamentoIDLink(const std::string& AIdPedido,
                                                     std::string& AJsonRetorno) {
  return NaOperacao(AIdPedido, [&](Operacao& op, const Variant& pedido) -> std::string {
    const std::string link = Trim(op.Pedido->FieldByName("ID_LINK")->AsString());
    if (link.empty()) return "ID Link Checkout Cielo não localizado, Verifique.";
    std::string resultado =
        Envia(op, "ConsultarPagamentoIDLink", "GET", CodificaURL(link) + "/payments", AJsonRetorno);
    // With the resource off there is no answer to read, so the order keeps its state and the
    // caller gets "OK".
    if (resultado != "OK" || !op.Enviada) return resultado;
    if (Trim(AJsonRetorno).empty()) return "Retorno da API vazio. Por favor verifique.";
    Json resposta = Json::parse(AJsonRetorno, nullptr, false);
    if (!resposta.is_object() || !resposta.contains("orders") || !resposta["orders"].is_array())
      return "Resposta inválida do serviço de pagamento: sem os pedidos do link.";
    const Json& pedidos = resposta["orders"];
    // A link nobody has tried to pay yet has no orders, which is a normal answer and changes
    // nothing.
    if (pedidos.empty()) return "OK";
    const Json& primeiro = pedidos.front();
    // Only the first order of the link is considered. Without a "payment" member an empty object
    // stands in, its status reads as empty, the code becomes 0 and the order is left alone.
    const Json pagamento =
        primeiro.is_object() && primeiro.contains("payment") ? primeiro["payment"] : Json::object();
    const int codigo = CodigoStatus(TextoJson(pagamento, "status"));
    std::string situacao, cartao;
    // A denied payment cancels the order but marks the card 'R', which keeps it apart from the 'C'
    // of an expired, cancelled or charged-back one. Paid and merely authorised both give 'A'.
    if (codigo == 3) {
      situacao = "C";
      cartao = "R";
    } else if (codigo == 4 || codigo == 5 || codigo == 8) {
      situacao = cartao = "C";
    } else if (codigo == 2 || codigo == 7) {
      situacao = cartao = "A";
    } else {
      // Pending, not finished and unknown states are not final, so nothing is written and a later
      // query can still decide.
      return "OK";
    }
    const std::string numero = TextoJson(primeiro, "orderNumber");
    ExecutaSQL(kSqlGravaPagamento,
               {{"ORDER_NUMBER_LINK", numero.empty() ? Variant() : Variant(numero)},
                {"SITUACAO", Variant(situacao)},
                {"CARTAO_SITUACAO", Variant(cartao)},
                {"SEQUENCIAL_PEDIDO", pedido}});
    return "OK";
  });
}

std::string TCieloCheckout::CancelarTransacao(const std::string& AIdPedido,
                                              std::string& AJsonRetorno) {
  return NaOperacao(AIdPedido, [&](Operacao& op, const Variant& pedido) -> std::string {
    if (op.Pedido->FieldByName("CARTAO_SITUACAO")->AsString() == "C")
      return "A Transação já está cancelado no sistema Cielo, Verifique.";
    const std::string numero = Trim(op.Pedido->FieldByName("ORDER_NUMBER_LINK")->AsString());
    if (numero.empty()) return "Order Number Link não gerado para o pedido, Verifique.";
    std::string resultado =
        Envia(op, "CancelarTransacao", "PUT", CodificaURL(numero) + "/void", AJsonRetorno);
    // The cancellation is recorded only after the service accepted it; a refusal or a skipped
    // request leaves the card state unchanged.
    if (resultado != "OK" || !op.Enviada) return resultado;
    ExecutaSQL(kSqlGravaCancelamento, {{"SEQUENCIAL_PEDIDO", pedido}});
    return "OK";
  });
}

std::string TCieloCheckout::CapturarTransacao(const std::string& AIdPedido,
                                              std::string& AJsonRetorno) {
  return NaOperacao(AIdPedido, [&](Operacao& op, const Variant& pedido) -> std::string {
    // A payment is captured once: the order's other notes, or a note
    // resolved again, find it done.
    if (!op.Pedido->FieldByName("CARTAO_DATA_CAPTURA")->IsNull()) return "OK";
    const std::string numero = Trim(op.Pedido->FieldByName("ORDER_NUMBER_LINK")->AsString());
    if (numero.empty()) return "Order Number Link não gerado para o pedido, Verifique.";
    // Compared in cents: the link was made for the items' total rounded so.
    auto itens = AbreQuery(kSqlItens, {{"SEQUENCIAL_PEDIDO", pedido}});
    double soma = 0;
    for (itens->First(); !itens->Eof(); itens->Next())
      soma += itens->FieldByName("VALOR")->AsFloat();
    // The items are rounded to two decimals by the query, but their sum in binary floating point
    // can drift: 0.1 + 0.2 is slightly above 0.3. Rounding to whole cents gives 30 and makes the
    // comparison below exact.
    const long long enviado = std::llround(soma * 100);
    auto total = AbreQuery(kSqlTotalFaturado, {{"SEQUENCIAL_PEDIDO", pedido}});
    const long long faturado =
        std::llround(ValorOuZero(total->FieldByName("VALOR_TOTAL")->Value()) * 100);
    // With items of 150.00 and authorised notes of 140.50, 15000 is compared with 14050 and the
    // body becomes {"amount":14050}. Equal totals send "{}", without an amount, and notes above
    // the items' total stop here before any request.
    if (faturado > enviado)
      return "O Valor Total da Nota Fiscal é maior que o Valor enviado para Pagamento Cartão de "
             "Crédito, Verifique.";
    // Less invoiced than authorised (a cut, a missing box): only what was
    // invoiced is captured and the rest of the authorisation lapses.
    const std::string corpo =
        faturado < enviado ? Json{{"amount", faturado}}.dump() : std::string("{}");
    std::string resultado = Envia(op, "CapturarTransacao", "PUT", CodificaURL(numero) + "/capture",
                                  AJsonRetorno, corpo);
    if (resultado != "OK" || !op.Enviada) return resultado;
    ExecutaSQL(kSqlGravaCaptura, {{"SEQUENCIAL_PEDIDO", pedido}});
    return "OK";
  });
}

std::string TCieloCheckout::ExcluirLinkPagamento(const std::string& AIdPedido,
                                                 std::string& AJsonRetorno) {
  return NaOperacao(AIdPedido, [&](Operacao& op, const Variant& pedido) -> std::string {
    const std::string link = Trim(op.Pedido->FieldByName("ID_LINK")->AsString());
    if (link.empty()) return "ID Link Checkout Cielo não localizado, Verifique.";
    std::string resultado =
        Envia(op, "ExcluirLinkPagamento", "DELETE", CodificaURL(link), AJsonRetorno);
    // Unlike the other operations, this one does not test op.Enviada, so a skipped request also
    // reaches the update below. A refusal by the service still returns first and keeps the link.
    if (resultado != "OK") return resultado;
    // Without the resource nothing is sent, and the link is forgotten all
    // the same: the order no longer offers it.
    ExecutaSQL(kSqlGravaExclusaoLink, {{"SEQUENCIAL_PEDIDO", pedido}});
    return "OK";
  });
}

std::string TCieloCheckout::CriarLinkPagamento(const std::string& AIdPedido,
                                               std::string& AJsonRetorno) {
  // Cleared first so that the returns before the request do not leave a body from an earlier call
  // in the caller's variable.
  AJsonRetorno.clear();
  try {
    const Variant sequencial(TextoParaValor(AIdPedido, 0));
    auto pedido = AbreQuery(kSqlPedido, {{"SEQUENCIAL_PEDIDO", sequencial}});
    if (pedido->IsEmpty()) return "Pedido não foi encontrado, Verifique.";
    if (ValorOuZero(pedido->FieldByName("TIPO_INTEGRACAO_API")->Value()) != 1)
      return "Espécie de Cobrança não configurada para Checkout Cielo, Verifique.";
    auto servico =
        AbreQuery(kSqlServico,
                  {{"ID_INTEGRACAO_API", pedido->FieldByName("ID_INTEGRACAO_API")->AsVariant()}});
    // The link resource being off is a normal setup: the answer is "OK" and the order simply gets
    // no link.
    if (servico->IsEmpty()) return "OK";

    const std::string numero = FormatFloat("0", pedido->FieldByName("NUMERO_PEDIDO")->AsFloat());
    std::string descricao;
    double valor = 0, peso = 0;
    auto itens = AbreQuery(kSqlItens, {{"SEQUENCIAL_PEDIDO", sequencial}});
    for (itens->First(); !itens->Eof(); itens->Next()) {
      const std::string produto = Trim(itens->FieldByName("DESCRICAO")->AsString());
      // Products without a description are skipped, and the separator is added only when there is
      // text before it, so the list has no stray commas.
      if (!produto.empty()) descricao += (descricao.empty() ? "" : ", ") + produto;
      valor += itens->FieldByName("VALOR")->AsFloat();
      peso += itens->FieldByName("PESO")->AsFloat();
    }
    Json corpo = {{"type", "Asset"},
                  {"name", "Pedido (" + numero + ")"},
                  {"description", descricao.substr(0, 255)},
                  {"price", std::round(valor * 100) / 100},
                  {"weight", peso},
                  {"shipping", {{"type", "WithoutShipping"}}},
                  {"softDescriptor", "Pedido" + numero}};

    HttpRequest req;
    req.Method = "POST";
    // The service's address is used as it stands here, whereas Envia appends the resource's path
    // and the operation's own.
    req.Url = Trim(servico->FieldByName("URL")->AsString());
    req.Headers = {{"Content-Type", "application/json"},
                   {"ClientId", servico->FieldByName("USUARIO")->AsString()},
                   {"Authorization", "Bearer " + servico->FieldByName("TOKEN")->AsString()}};
    req.Body = corpo.dump();
    HttpResponse res = HttpSend(req);
    res.Body = SemSegredos(res.Body, {servico->FieldByName("TOKEN")->AsString()});
    // Handed over before the status is checked, so the caller also has the service's body when the
    // creation is refused.
    AJsonRetorno = res.Body;
    Json resposta = Json::parse(res.Body, nullptr, false);
    if (res.Status / 100 != 2) {
      std::string motivo = TextoJson(resposta, "message");
      return motivo.empty() ? "O serviço respondeu " + std::to_string(res.Status) : motivo;
    }
    // A 2xx answer is not enough: without "shortUrl" there is nothing to offer the customer, so
    // the order is not updated and an error text is returned.
    const std::string link = TextoJson(resposta, "shortUrl");
    if (resposta.is_discarded() || link.empty())
      return "Resposta inválida do serviço de pagamento: sem o link do pedido.";
    ExecutaSQL(kSqlGravaLink, {{"ID_LINK", Variant(TextoJson(resposta, "id"))},
                               {"LINK_PAGAMENTO", Variant(link)},
                               {"SEQUENCIAL_PEDIDO", sequencial}});
    return "OK";
  } catch (const std::exception& e) {
    return e.what();
  }
}

}  // namespace vorta
