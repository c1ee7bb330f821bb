// The webhook documents of purchasing - a settlement and an approved order -
// posted to a webhooks API of the test's own on 127.0.0.1, and what the
// exchange leaves in the integration log.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "livestock/purchasing/Webhooks.API.AcertoPecuarista.h"
#include "livestock/purchasing/Webhooks.API.OrdemCompraAnimais.h"
#include "livestock/purchasing/tests/PurchasingTest.h"
#include "platform/net/tests/LocalHttpServer.h"

namespace vorta {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kAceito = R"({"status":"OK","message":"recebido"})";

class WebhooksCompra : public PurchasingTest {
 protected:
  WebhooksCompra() {
    InsereOrdem({101, kHoje, "AC"});
    for (const char* sql : {
             "UPDATE VORTA_VEN.ENTIDADE SET CPF_CNPJ = '987.654.321-00' WHERE ID_ENTIDADE = 180",
             "UPDATE VORTA_PEC.ESPECIE_GADO SET CODIGO_MATERIAL_RECEBIMENTO = 9001 WHERE "
             "ID_ESPECIE_GADO = 1",
             // Settlement 17 of a legal entity: its own note (1) gives way to
             // its note rows (2, 4 and 5), a complement (3) of note 2 and the
             // return of cattle (outgoing 50).
             "INSERT INTO VORTA_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, DATA, VALOR_LIQUIDO, "
             "ADIANTAMENTO_COMPRA, SEQUENCIAL_NOTA_ENTRADA, SEQ_NOTA_SAIDA_DEVOLUCAO, "
             "ACERTO_PESSOA_JURIDICA, CANCELADO) VALUES (17, 101, DATE '2024-03-20', 9000, "
             "1000.5, 1, 50, 1, 0)",
             "INSERT INTO VORTA_PEC.ACERTO_FORMA_PAGAMENTO (ID_ACERTO, CODIGO_FORMA_PAGAMENTO, "
             "SEQUENCIAL_ESPECIE_TITULO, DATA, VALOR) VALUES (17, 1, 3, DATE '2024-04-19', 9000)",
             "INSERT INTO VORTA_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA) VALUES "
             "(17, 2), (17, 4), (17, 5)",
             "INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, "
             "NOTA_ENTRADA, SERIE, NOTA_COMPLEMENTO, SERIE_COMPLEMENTO, ID_NOTA_FISCAL) VALUES "
             "(1, 1, 400, '1', NULL, NULL, 1001), (2, 1, 500, '1', NULL, NULL, 1002), "
             "(3, 1, 510, '1', 500, '1', 1003), (4, 1, 600, '1', NULL, NULL, 1004), "
             "(5, 1, 700, '1', NULL, NULL, 1005), (6, 2, 520, '1', 500, '1', 1006)",
             "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, ID_NOTA_FISCAL) "
             "VALUES (50, 950, 1050)",
             "INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, NUMERO_DOCUMENTO, "
             "ESPECIE, SERIE, CNPJ_CPF_DEST, DATA_EMISSAO, VALOR_TOTAL, NATUREZA_OPERACAO) VALUES "
             "(1001, 1, 400, 'NFE', '1', '987.654.321-00', DATE '2024-03-20', 10000, 'COMPRA'), "
             "(1002, 1, 500, 'NFE', '1', '987.654.321-00', DATE '2024-03-20', 10010, 'COMPRA'), "
             "(1003, 1, 510, 'NFE', '1', '987.654.321-00', DATE '2024-03-21', 150.25, "
             "'COMPLEMENTO'), "
             "(1004, 1, 600, 'NFE', '1', '987.654.321-00', DATE '2024-03-20', 300, "
             "'1901 - INDUSTRIALIZACAO'), "
             "(1005, 1, 88, 'NFP', '2', '987.654.321-00', DATE '2024-03-19', 800, 'COMPRA'), "
             "(1006, 2, 520, 'NFE', '1', '987.654.321-00', DATE '2024-03-21', 99, 'COMPLEMENTO'), "
             "(1050, 1, 950, 'NFE', '1', '987.654.321-00', DATE '2024-03-20', 500, 'DEVOLUCAO')",
             // Note 1005 repeats the rancher's own note of the reception.
             "INSERT INTO VORTA_PEC.RECEBIMENTO_GADO (ID_RECEBIMENTO_GADO, ID_ORDEM_COMPRA_GADO) "
             "VALUES (1, 101)",
             "INSERT INTO VORTA_PEC.NOTA_FISCAL_PRODUTOR (ID_NOTA_FISCAL_PRODUTOR, "
             "ID_RECEBIMENTO_GADO, NUMERO_NOTA_FISCAL_PRODUTOR, SERIE, ESPECIE) VALUES "
             "(1, 1, 88, '2', 'NFP')",
             // Note 1002: its cattle line by species and a plain product line,
             // corrected with reference to the return.
             "INSERT INTO VORTA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_PRODUTO, "
             "QUANTIDADE, VALOR_UNITARIO, TOTAL_ITEM) VALUES (1, 1002, 'E1', 20, 500, 10000), "
             "(2, 1002, 77, 1, 10, 10), (3, 1050, 'E1', 1, 500, 500)",
             "INSERT INTO VORTA_NFE.NOTA_FISCAL_CCE (ID_NOTA_FISCAL_CCE, ID_NOTA_FISCAL, "
             "ID_NOTA_FISCAL_ORIGEM) VALUES (1, 1002, 1050), (2, 1002, 1001)",
         })
      db.exec(sql);
  }

  // The API with both resources; the settlement's under a path of its own.
  void Registra(const std::string& url) {
    SessaoParaConexoesProprias();
    db.exec(
        "INSERT INTO VORTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA) "
        "VALUES (1, 'CorvellaWebhooks', :U, 'erp', 'segredo')",
        {{"U", Variant(url)}});
    db.exec(
        "INSERT INTO VORTA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, "
        "NOME_RECURSO, STORED_PROCEDURE) VALUES (1, 1, 'AcertoPecuarista', 'pecuaria/acerto'), "
        "(2, 1, 'OrdemCompraAnimais', NULL)");
  }

  static std::string PostaAcerto(const std::string& id, const std::string& operacao) {
    auto documento = std::make_unique<TAcertoPecuarista>();
    AcertoPecuarista = documento.get();
    return AcertoPecuarista->Post_AcertoPecuarista(id, operacao, "N");
  }
};

TEST_F(WebhooksCompra, ASettlementIsPostedWithItsPaymentFormsAndTheDocumentsTheApiLacks) {
  LocalHttpServer srv(LocalHttpServer::Answer(200, kAceito));
  Registra(srv.Url("/hooks/"));
  EXPECT_EQ(PostaAcerto("17", "I"), "OK");
  const LocalHttpServer::Received& r = srv.Wait();
  EXPECT_EQ(r.Method, "POST");
  EXPECT_EQ(r.Target, "/hooks/pecuaria/acerto");
  EXPECT_EQ(r.Header("Authorization"), "Basic ZXJwOnNlZ3JlZG8=");
  EXPECT_EQ(Json::parse(r.Body), Json::parse(R"({
    "documento": "AcertoPecuarista", "operacao": "insert", "id_integracao": 17,
    "dados": {
      "codigo_empresa": 1, "id_acerto": 17, "data": "2024-03-20T00:00:00",
      "cnpj": "987.654.321-00", "id_ordem_compra": 101, "valor_total": 10000.5,
      "adiantamento": 1000.5, "saldo": 9000,
      "forma_pagamento": [{"codigo_forma_pagamento": 1, "codigo_especie_titulo": 3,
                           "data_vencimento": "2024-04-19T00:00:00", "valor": 9000}],
      "documentos": [
        {"codigo_empresa": 1, "tipo": "D", "documento": 950, "especie": "NFE", "serie": "1",
         "cnpj": "987.654.321-00", "data_emissao": "2024-03-20T00:00:00", "valor": 500,
         "itens": [{"codigo_produto": 9001, "quantidade": 1, "valor_unitario": 500,
                    "valor_total": 500, "nf_origem": null, "serie_origem": null,
                    "item_origem": null}]},
        {"codigo_empresa": 1, "tipo": "C", "documento": 500, "especie": "NFE", "serie": "1",
         "cnpj": "987.654.321-00", "data_emissao": "2024-03-20T00:00:00", "valor": 10010,
         "itens": [{"codigo_produto": 9001, "quantidade": 20, "valor_unitario": 500,
                    "valor_total": 10000, "nf_origem": "950", "serie_origem": "1",
                    "item_origem": 9001},
                   {"codigo_produto": 77, "quantidade": 1, "valor_unitario": 10,
                    "valor_total": 10, "nf_origem": "950", "serie_origem": "1",
                    "item_origem": 77}]},
        {"codigo_empresa": 1, "tipo": "B", "documento": 600, "especie": "NFE", "serie": "1",
         "cnpj": "987.654.321-00", "data_emissao": "2024-03-20T00:00:00", "valor": 300,
         "itens": []},
        {"codigo_empresa": 1, "tipo": "C", "documento": 510, "especie": "NFE", "serie": "1",
         "cnpj": "987.654.321-00", "data_emissao": "2024-03-21T00:00:00", "valor": 150.25,
         "itens": []}]}})"))
      << r.Body;
  // The exchange is logged under its resource, without the secret.
  EXPECT_EQ(db.count("VORTA_MAT.INTEGRACAO_LOG",
                     "ID_INTEGRACAO_RECURSO = 1 AND CHAVE = '17' AND "
                     "SITUACAO = 'Integração Concluida' AND IDENTIFICADOR = 'INCLUSÃO'"),
            1);
  EXPECT_EQ(db.count("VORTA_MAT.INTEGRACAO_LOG",
                     "JSON_ENVIO LIKE '%segredo%' OR "
                     "JSON_RETORNO LIKE '%segredo%' OR "
                     "MENSAGEM_RETORNO LIKE '%segredo%'"),
            0);
}

// A settlement without its own note rows sends its incoming note, 'B' for a
// consignment; the release is told by the operation, still as a POST.
TEST_F(WebhooksCompra, ASettlementWithoutNoteRowsSendsItsOwnNoteOnRelease) {
  db.exec("DELETE FROM VORTA_PEC.ACERTO_NOTA_FISCAL");
  db.exec("UPDATE VORTA_PEC.ACERTO SET SEQ_NOTA_SAIDA_DEVOLUCAO = NULL");
  db.exec(
      "UPDATE VORTA_NFE.NOTA_FISCAL SET NATUREZA_OPERACAO = '2901' WHERE ID_NOTA_FISCAL = 1001");
  LocalHttpServer srv(LocalHttpServer::Answer(200, kAceito));
  Registra(srv.Url("/hooks"));
  EXPECT_EQ(PostaAcerto("17", "D"), "OK");
  const LocalHttpServer::Received& r = srv.Wait();
  EXPECT_EQ(r.Method, "POST");
  const Json corpo = Json::parse(r.Body);
  EXPECT_EQ(corpo["operacao"], "delete");
  ASSERT_EQ(corpo["dados"]["documentos"].size(), 1u) << r.Body;
  EXPECT_EQ(corpo["dados"]["documentos"][0]["documento"], 400);
  EXPECT_EQ(corpo["dados"]["documentos"][0]["tipo"], "B");
  EXPECT_EQ(db.count("VORTA_MAT.INTEGRACAO_LOG", "IDENTIFICADOR = 'EXCLUSÃO'"), 1);
}

// What keeps a settlement from being posted reaches the caller as text;
// nothing is sent for it, and nothing at all while the resource is off.
struct CasoRecusa {
  const char* nome;
  const char* preparo;
  const char* id;
  const char* resultado;
};

class AcertoNaoPostado : public WebhooksCompra, public ::testing::WithParamInterface<CasoRecusa> {};

TEST_P(AcertoNaoPostado, TheSettlementAnswersWhyAndNothingIsSent) {
  const CasoRecusa& c = GetParam();
  // No server listens: a post would answer a refused connection.
  Registra("http://127.0.0.1:9/hooks");
  if (c.preparo) db.exec(std::string("BEGIN ") + c.preparo + "; END;");
  EXPECT_EQ(PostaAcerto(c.id, "I"), c.resultado);
  EXPECT_EQ(db.count("VORTA_MAT.INTEGRACAO_LOG"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Recusas, AcertoNaoPostado,
    ::testing::Values(
        CasoRecusa{"recurso_desligado",
                   "DELETE FROM VORTA_MAT.INTEGRACAO_RECURSO WHERE NOME_RECURSO = "
                   "'AcertoPecuarista'",
                   "17", "OK"},
        CasoRecusa{"api_sem_endereco", "UPDATE VORTA_MAT.INTEGRACAO_API SET URL = NULL", "17",
                   "OK"},
        CasoRecusa{"acerto_inexistente", nullptr, "18", "Acerto não localizado, verifique!"},
        CasoRecusa{"sem_forma_de_pagamento", "DELETE FROM VORTA_PEC.ACERTO_FORMA_PAGAMENTO", "17",
                   "Acerto não existe forma de pagamento"},
        CasoRecusa{"sem_documento_eletronico",
                   "UPDATE VORTA_MAT.NOTA_ENTRADA SET ID_NOTA_FISCAL = NULL; "
                   "UPDATE VORTA_MAT.NOTA_SAIDA SET ID_NOTA_FISCAL = NULL",
                   "17", "Não foi encontrado documento para o acerto informado"}),
    [](const ::testing::TestParamInfo<CasoRecusa>& i) { return std::string(i.param.nome); });

// The API's refusal and an answer out of shape are the result, logged.
TEST_F(WebhooksCompra, TheApisRefusalIsTheResult) {
  LocalHttpServer srv(
      {LocalHttpServer::Answer(200, R"({"status":"Erro","mensagem":"acerto duplicado"})"),
       LocalHttpServer::Answer(200, R"({"ok":true})")});
  Registra(srv.Url("/hooks"));
  EXPECT_EQ(PostaAcerto("17", "I"), "acerto duplicado");
  EXPECT_EQ(PostaAcerto("17", "I"),
            "Atenção Json fora do padrão esperado pelo Corvella ERP! Campos esperados: status e "
            "message, por favor verifique!");
  EXPECT_EQ(srv.WaitAll().size(), 2u);
  // One row per exchange, each waiting for a clean one, with the API's answer.
  EXPECT_EQ(db.count("VORTA_MAT.INTEGRACAO_LOG", "CHAVE = '17'"), 2);
  EXPECT_EQ(
      db.count("VORTA_MAT.INTEGRACAO_LOG",
               "CHAVE = '17' AND MENSAGEM_RETORNO = "
               "'{\"errorCode\":\"404\",\"status\":\"Erro\",\"message\":\"acerto duplicado\"}' AND "
               "JSON_RETORNO LIKE '%acerto duplicado%'"),
      1);
  EXPECT_EQ(db.count("VORTA_MAT.INTEGRACAO_LOG",
                     "CHAVE = '17' AND MENSAGEM_RETORNO LIKE '%fora do padrão%' AND "
                     "RESOLVE_INTEGRACAO = 1"),
            1);
}

TEST_F(WebhooksCompra, AnOrderIsPostedWithItsPaymentFormsAndItems) {
  db.exec(
      "UPDATE VORTA_PEC.ORDEM_COMPRA_GADO SET RASTREADO = NULL, FUNRURAL_LIVRE = 1, "
      "DATA_EMBARQUE = DATE '2024-03-14' WHERE ID_ORDEM_COMPRA_GADO = 101");
  db.exec(
      "INSERT INTO VORTA_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA (ID_FORMA_PAGAMEN_ORDEM_COMPRA, "
      "ID_ORDEM_COMPRA_GADO, CODIGO_FORMA_PAGAMENTO, SEQUENCIAL_ESPECIE_TITULO, DATA, "
      "PORCENTAGEM) VALUES (1, 101, 1, 3, DATE '2024-04-15', 100)");
  InsereItem(1, 101, 1, 10, 18.5, 300.25);
  LocalHttpServer srv(LocalHttpServer::Answer(200, kAceito));
  Registra(srv.Url("/hooks"));
  auto documento = std::make_unique<TOrdemCompraAnimais>();
  OrdemCompraAnimais = documento.get();
  EXPECT_EQ(OrdemCompraAnimais->Post_OrdemCompraAnimais("101", "I", "N"), "OK");
  const LocalHttpServer::Received& r = srv.Wait();
  EXPECT_EQ(r.Method, "POST");
  EXPECT_EQ(r.Target, "/hooks/OrdemCompraAnimais");
  EXPECT_EQ(Json::parse(r.Body), Json::parse(R"({
    "documento": "OrdemCompraAnimais", "operacao": "insert", "id_integracao": 101,
    "dados": {
      "codigo_empresa": 1, "documento": "101", "cnpj": "987.654.321-00",
      "id_propriedade_rural": 10, "data_emissao": "2024-03-15T00:00:00",
      "data_embarque": "2024-03-14T00:00:00", "data_abate": "2024-03-15T00:00:00",
      "tipo_abate": "P", "rastreado": 0, "id_procedencia": null, "peso_morto": 1,
      "pesar_balancao": 1, "funrural_livre": 1, "id_monitoramento": null,
      "forma_pagamento": [{"codigo_forma_pagamento": 1, "codigo_especie_titulo": 3,
                           "data_pagamento": "2024-04-15T00:00:00", "porcentagem": 100}],
      "itens": [{"id_raca": null, "codigo_produto": 9001, "quantidade": 10,
                 "media_peso": 18.5, "valor_unitario": 300.25, "valor_total": 55546.25}]}})"))
      << r.Body;
}

}  // namespace
}  // namespace vorta
