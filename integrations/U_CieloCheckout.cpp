/*
 * Creates a payment link for an order and stores it on the order's row. CriarLinkPagamento runs in
 * strict sequence: read the order and its charge kind, find the enabled service, sum the items,
 * post the JSON, check the answer, then update the order. Each step that fails ends the call with
 * a text, so the update runs only after an answer that carries a link.
 */
#include "integrations/U_CieloCheckout.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/net/Http.h"

namespace vorta {

namespace {

using Json = nlohmann::ordered_json;

// The outer join keeps an order without a charge kind in the result, so it gets the answer about
// the charge kind and not the one about a missing order.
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
                       AND NVL(PR.CODIGO_UNIDADE_MEDIDA_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'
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

constexpr const char* kSqlGravaLink = R"sql(
UPDATE VORTA_VEN.PEDIDO SET ID_LINK = :ID_LINK, LINK_PAGAMENTO = :LINK_PAGAMENTO
 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
)sql";

std::string TextoJson(const Json& objeto, const char* nome) {
  // The presence check must come first: reading an absent key of a constant JSON object with [] is
  // undefined. A discarded parse is not an object either, so it gives an empty text.
  if (!objeto.is_object() || !objeto.contains(nome)) return {};
  const Json& v = objeto[nome];
  return v.is_string() ? v.get<std::string>() : v.is_null() ? std::string() : v.dump();
}

}  // namespace

std::string TCieloCheckout::CriarLinkPagamento(const std::string& AIdPedido,
                                               std::string& AJsonRetorno) {
  // Cleared first, so a return before the service answers leaves no text of an earlier call.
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
    // Without an enabled service there is nothing to ask for, and the call counts as done. "OK"
    // alone therefore does not prove that a link exists; here AJsonRetorno is still empty.
    if (servico->IsEmpty()) return "OK";

    const std::string numero = FormatFloat("0", pedido->FieldByName("NUMERO_PEDIDO")->AsFloat());
    std::string descricao;
    double valor = 0, peso = 0;
    // VALOR comes rounded to cents per item: 3 units of 0.5 kg net at 10.00 a kilo count 15.00 and
    // weigh 1.5. Cancelled items are left out by the query.
    auto itens = AbreQuery(kSqlItens, {{"SEQUENCIAL_PEDIDO", sequencial}});
    for (itens->First(); !itens->Eof(); itens->Next()) {
      const std::string produto = Trim(itens->FieldByName("DESCRICAO")->AsString());
      // Items without a description add no stray separator but still count in value and weight.
      if (!produto.empty()) descricao += (descricao.empty() ? "" : ", ") + produto;
      valor += itens->FieldByName("VALOR")->AsFloat();
      peso += itens->FieldByName("PESO")->AsFloat();
    }
    // The price is rounded again because adding doubles drifts: 0.1 + 0.2 gives
    // 0.30000000000000004, and rounding by cents brings back 0.3. The description is cut at 255
    // bytes.
    Json corpo = {{"type", "Asset"},
                  {"name", "Pedido (" + numero + ")"},
                  {"description", descricao.substr(0, 255)},
                  {"price", std::round(valor * 100) / 100},
                  {"weight", peso},
                  {"shipping", {{"type", "WithoutShipping"}}},
                  {"softDescriptor", "Pedido" + numero}};

    HttpRequest req;
    req.Method = "POST";
    req.Url = Trim(servico->FieldByName("URL")->AsString());
    req.Headers = {{"Content-Type", "application/json"},
                   {"ClientId", servico->FieldByName("USUARIO")->AsString()},
                   {"Authorization", "Bearer " + servico->FieldByName("TOKEN")->AsString()}};
    req.Body = corpo.dump();
    HttpResponse res = HttpSend(req);
    // Kept before the status is judged, so the caller also gets the body of a refusal.
    AJsonRetorno = res.Body;
    // Parsed without exceptions: an error page that is not JSON must still reach the status check
    // below.
    Json resposta = Json::parse(res.Body, nullptr, false);
    // Integer division groups the codes, so 200 to 299 give 2 and pass.
    if (res.Status / 100 != 2) {
      std::string motivo = TextoJson(resposta, "message");
      return motivo.empty() ? "O serviço respondeu " + std::to_string(res.Status) : motivo;
    }
    const std::string link = TextoJson(resposta, "shortUrl");
    // A success status is not enough; without shortUrl there is nothing to store, and the order
    // keeps its previous values.
    if (resposta.is_discarded() || link.empty())
      return "Resposta inválida do serviço de pagamento: sem o link do pedido.";
    // Link and id go in one statement, so the order does not hold one without the other from this
    // call.
    ExecutaSQL(kSqlGravaLink, {{"ID_LINK", Variant(TextoJson(resposta, "id"))},
                               {"LINK_PAGAMENTO", Variant(link)},
                               {"SEQUENCIAL_PEDIDO", sequencial}});
    return "OK";
  } catch (const std::exception& e) {
    // Database, transport and JSON failures all end here as text, which is how the method keeps
    // from raising.
    return e.what();
  }
}

}  // namespace vorta
