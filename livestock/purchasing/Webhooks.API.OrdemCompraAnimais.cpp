/*
 * Builds one JSON document from three queries on a cattle purchase order and hands it to the
 * webhook connector. The constructor prepares the queries; a post that finds the resource enabled
 * binds the order id and reopens them, so one instance can serve several orders in turn. The
 * quoted aliases in the SQL become the keys of the JSON, so renaming one changes what the receiver
 * gets. Errors come back as the returned text.
 */
#include "livestock/purchasing/Webhooks.API.OrdemCompraAnimais.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasTextoNumero.h"
#include "integrations/webhooks/Webhooks.API.Conn.h"
#include "platform/core/Exceptions.h"

namespace vorta {

namespace {

using JsonAnimais = nlohmann::ordered_json;

// The order as the webhook API knows it; the monitoring is the latest
// request of the order that has a monitoring id.
const char* const kSqlDadosOrdemCompra = R"sql(
SELECT /*PRG# 3362*/ O.CODIGO_EMPRESA "codigo_empresa",
       TO_CHAR(O.ID_ORDEM_COMPRA_GADO) "documento",
       E.CPF_CNPJ "cnpj",
       O.ID_PROPRIEDADE_RURAL "id_propriedade_rural",
       O.DATA_EMISSAO "data_emissao",
       O.DATA_EMBARQUE "data_embarque",
       O.DATA_ABATE "data_abate",
       O.TIPO_ABATE "tipo_abate",
       NVL(O.RASTREADO, 0) "rastreado",
       D.ID_DESTINO_ABATE "id_procedencia",
       O.PESO_MORTO "peso_morto",
       O.PESAR_BALANCA "pesar_balancao",
       O.FUNRURAL_LIVRE "funrural_livre",
       (SELECT M.ID_MONITORAMENTO
          FROM VORTA_PEC.ORDEM_COMPRA_MONITORAMENTO M
         WHERE M.ID_ORDEM_COMPRA_MONITORAMENTO =
               (SELECT MAX(M2.ID_ORDEM_COMPRA_MONITORAMENTO)
                  FROM VORTA_PEC.ORDEM_COMPRA_MONITORAMENTO M2
                 WHERE M2.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO
                   AND M2.ID_MONITORAMENTO IS NOT NULL)) "id_monitoramento"
  FROM VORTA_PEC.ORDEM_COMPRA_GADO O
  LEFT JOIN VORTA_VEN.ENTIDADE E ON E.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO
  LEFT JOIN VORTA_PEC.DESTINO_ABATE D ON D.ID_DESTINO_ABATE = O.ID_DESTINO_ABATE
 WHERE O.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
)sql";

const char* const kSqlFormaPagamento = R"sql(
SELECT /*PRG# 3362*/ P.CODIGO_FORMA_PAGAMENTO "codigo_forma_pagamento",
       P.SEQUENCIAL_ESPECIE_TITULO "codigo_especie_titulo",
       P.DATA "data_pagamento",
       P.PORCENTAGEM "porcentagem"
  FROM VORTA_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA P
 WHERE P.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
 ORDER BY P.ID_FORMA_PAGAMEN_ORDEM_COMPRA
)sql";

// The LEFT JOIN keeps an item whose species has no match, with a null codigo_produto. The total is
// worked out by the query: 20 head of 18.5 at 250.10 give 92537.00.
const char* const kSqlItens = R"sql(
SELECT /*PRG# 3362*/ I.ID_RACA "id_raca",
       E.CODIGO_MATERIAL_RECEBIMENTO "codigo_produto",
       I.QUANTIDADE "quantidade",
       I.PESO_MEDIO "media_peso",
       I.VALOR_ARROBA "valor_unitario",
       ROUND(I.PESO_MEDIO * I.VALOR_ARROBA * I.QUANTIDADE, 2) "valor_total"
  FROM VORTA_PEC.ITEM_ORDEM_COMPRA_GADO I
  LEFT JOIN VORTA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO
 WHERE I.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
 ORDER BY I.ID_ITEM_ORDEM_COMPRA_GADO
)sql";

constexpr const char* kApiAnimais = "CorvellaWebhooks";
constexpr const char* kRecursoAnimais = "OrdemCompraAnimais";

// Closing first lets the same query run again for another order; the id is bound while the dataset
// is closed and Open then reads the new rows.
void AbreAnimais(TQuery& q, double id) {
  q.Close();
  q.ParamByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(id);
  q.Open();
}

}  // namespace

TOrdemCompraAnimais* OrdemCompraAnimais = nullptr;

TOrdemCompraAnimais::TOrdemCompraAnimais()
    : TDadosOrdemCompraAnimais(NovaQuery(kSqlDadosOrdemCompra)),
      TFormaPagamentoOrdemCompraAnimais(NovaQuery(kSqlFormaPagamento)),
      TItemOrdemCompraAnimal(NovaQuery(kSqlItens)) {
  // The types are declared for the columns the SQL computes (TO_CHAR, NVL, ROUND and the
  // subselect) instead of reading them straight from a table.
  TDadosOrdemCompraAnimais->SetFieldType("documento", ftString, 20);
  TDadosOrdemCompraAnimais->SetFieldType("rastreado", ftFloat);
  TDadosOrdemCompraAnimais->SetFieldType("id_monitoramento", ftString, 60);
  TItemOrdemCompraAnimal->SetFieldType("valor_total", ftFloat);
  TItemOrdemCompraAnimal->AfterOpen = [](TDataSet& ds) {
    ds.FieldByName("valor_unitario")->DisplayFormat = "###,##0.00";
    ds.FieldByName("valor_total")->DisplayFormat = "###,##0.00";
  };
}

// The comparison matters when a second instance exists: destroying one that the global doesn't
// point to leaves the global as it is.
TOrdemCompraAnimais::~TOrdemCompraAnimais() {
  if (OrdemCompraAnimais == this) OrdemCompraAnimais = nullptr;
}

std::string TOrdemCompraAnimais::Post_OrdemCompraAnimais(const std::string& AId_OrdemCompraAnimais,
                                                         const std::string& AOperacao,
                                                         const std::string& AJsonRetorno) {
  auto conexao = std::make_unique<TConexao>();
  Conexao = conexao.get();
  try {
    // A disabled resource ends here, before a query is opened, with the same text as a success.
    if (!Conexao->RecursoHabilitado(kApiAnimais, kRecursoAnimais)) return "OK";
    const double id = TextoParaValor(AId_OrdemCompraAnimais, 0);
    AbreAnimais(*TDadosOrdemCompraAnimais, id);
    // Thrown inside the try, so the caller gets this message as the result. Only the order itself
    // must exist; missing payment forms or items don't stop the post.
    if (TDadosOrdemCompraAnimais->IsEmpty())
      throw Exception("Ordem de Compra Animais não foi encontrada, Verifique.");
    AbreAnimais(*TFormaPagamentoOrdemCompraAnimais, id);
    AbreAnimais(*TItemOrdemCompraAnimal, id);

    // ordered_json keeps insertion order, so the two lists follow the order's own columns in the
    // text sent.
    JsonAnimais dados = LinhaJson(*TDadosOrdemCompraAnimais);
    dados["forma_pagamento"] = LinhasJson(*TFormaPagamentoOrdemCompraAnimais);
    dados["itens"] = LinhasJson(*TItemOrdemCompraAnimal);
    JsonAnimais documento = TConexao::RetornaHeadJson(
        kRecursoAnimais, TConexao::RetornaOperacao(AOperacao), AId_OrdemCompraAnimais);
    documento["dados"] = std::move(dados);

    const std::string servico = Conexao->RetornaNomeServico(kApiAnimais, kRecursoAnimais);
    int status = 0;
    // The "I" is fixed, even for an undone approval; the real operation travels in the head and in
    // AOperacao. The dump is compact, leaves accented letters as UTF-8 and replaces invalid bytes,
    // which would otherwise make it throw.
    return Conexao->RequestJson(
        kApiAnimais, "I", servico, AId_OrdemCompraAnimais,
        documento.dump(-1, ' ', false, JsonAnimais::error_handler_t::replace), status, AOperacao,
        AJsonRetorno);
  } catch (const std::exception& e) {
    return e.what();
  }
}

}  // namespace vorta
