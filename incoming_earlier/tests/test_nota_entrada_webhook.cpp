// The reclassification webhook of a note whose composite items entered as
// their components, posted to a server of the test's own on 127.0.0.1
// inside the save that closes the note on the earlier detail screen.
#include <nlohmann/json.hpp>
#include <string>

#include "incoming_earlier/tests/EarlierTest.h"
#include "platform/db/Fields.h"
#include "platform/net/tests/LocalHttpServer.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

// Seeds one open note whose kit item sits in stock as its component, then closes it from the
// detail screen while a local server plays the outside service. The save posts to the address held
// in INTEGRACAO_API, and the service's answer decides whether the note's new state is kept. A test
// therefore starts its server first, hands the address to Registra, and only then calls Fecha; the
// outcome is read back from the database and from the request the server received.
class NotaEntradaWebhookTest : public EarlierTest {
 protected:
  NotaEntradaWebhookTest() {
    SessaoParaConexoesProprias();
    // The rows tie together by key: item 1 brings 2 units of material 20, while ledger row 500
    // holds 3.5 of material 21, and the ITEM_ENTRADA_COMPOSTO row joins the two. The integration
    // resource already points at API 1, which does not exist until Registra inserts it.
    for (const char* sql : {
             "INSERT INTO VORTA_FIS.TIPO_ITEM_EFD (ID_TIPO_ITEM_EFD, DESCRICAO) VALUES (1, "
             "'MERCADORIA PARA REVENDA')",
             "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, "
             "ID_TIPO_ITEM_EFD) VALUES (20, 'KIT CHURRASCO', 'UN', 1), (21, 'PICANHA', 'KG', 1)",
             "INSERT INTO VORTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) "
             "VALUES (1, 1, 'CENTRAL')",
             "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
             "CODIGO_MATERIAL, ROMANEIO_COMPOSICAO) VALUES (7, 700, 'KIT CHURRASCO', 20, 1), "
             "(8, 800, 'PICANHA', 21, 0)",
             "INSERT INTO VORTA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, "
             "ID_INTEGRACAO_API, NOME_RECURSO) VALUES (1, 1, 'Reclassificacao')",
             "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, "
             "SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, QUANTIDADE_UND, "
             "VALOR_MERCADORIA, VALOR_TOTAL) VALUES (1, 1, 20, 1, 2, 90, 90)",
             "INSERT INTO VORTA_MAT.CONTA_CORRENTE_ESTOQUE (SEQUENCIAL_MATERIAL, CODIGO_MATERIAL, "
             "CODIGO_ALMOXARIFADO, SEQUENCIAL_NOTA_ENTRADA, QUANTIDADE) VALUES (500, 21, 1, 1, "
             "3.5)",
             "INSERT INTO VORTA_MAT.ITEM_ENTRADA_COMPOSTO (ID_ITEM_ENTRADA_COMPOSTO, "
             "SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, "
             "SEQUENCIAL_ESTOQUE) VALUES (1, 1, 1, 21, 500)",
             // The supplier's reception took the picanha in, a component of
             // the kit the note brought.
             "INSERT INTO VORTA_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO, "
             "QUANTIDADE) VALUES (7, 8, 2)",
             "INSERT INTO VORTA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, ID_ENTIDADE, "
             "NUMERO_NOTA_ENTRADA, SERIE) VALUES (1, 150, 101, '1')",
             "INSERT INTO VORTA_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO, "
             "ID_RECEPCAO_PRODUTO, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, CODIGO_ALMOXARIFADO) "
             "VALUES (1, 1, 8, 1, 3.5, 1)",
         })
      db.exec(sql);
    InsereNota({1, 101});
    // Matches the single item's VALOR_TOTAL of 90, so the note's products add up to its items.
    db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET TOTAL_PRODUTOS = 90");
  }
  // Uses the fixed id 1 that the seeded resource refers to, so a test calls it once and changes
  // the address afterwards with an UPDATE.
  void Registra(const std::string& url) {
    db.exec(
        "INSERT INTO VORTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA) "
        "VALUES (1, 'CorvellaWebhooks', :U, 'erp', 'segredo')",
        {{"U", Variant(url)}});
  }
  // The same click closes an open note and reopens a closed one. Leaving without saving means that
  // whatever Situacao reads afterwards was written by the click itself.
  void Fecha() {
    NaNotaAntiga(101, [&](TF_Nota_Entrada_Detalhe& d) {
      d.b_conferir_nota->userClick();
      SaiSemGravar(d, d.MainTable);
    });
  }
  // Reads without a key, relying on the fixture's single note.
  std::string Situacao() {
    return db.value("SELECT SITUACAO FROM VORTA_MAT.NOTA_ENTRADA").AsString();
  }
};

TEST_F(NotaEntradaWebhookTest, ClosingAndReopeningPostTheirOperation) {
  LocalHttpServer srv(LocalHttpServer::Answer(200, R"({"status":"OK","message":"recebido"})"));
  Registra(srv.Url("/webhooks/"));
  Fecha();
  EXPECT_EQ(Situacao(), "F");
  EXPECT_EQ(nlohmann::json::parse(srv.Wait().Body)["operacao"], "insert");
  // A server of its own for the reopening, so the body read below cannot be the closing's request.
  LocalHttpServer reabertura(
      LocalHttpServer::Answer(200, R"({"status":"OK","message":"recebido"})"));
  db.exec("UPDATE VORTA_MAT.INTEGRACAO_API SET URL = :U",
          {{"U", Variant(reabertura.Url("/webhooks/"))}});
  Fecha();
  EXPECT_EQ(Situacao(), "A");
  EXPECT_EQ(nlohmann::json::parse(reabertura.Wait().Body)["operacao"], "delete");
}

TEST_F(NotaEntradaWebhookTest, AClosingTheServiceRefusesIsNotSaved) {
  // The refusal travels in the JSON status; the HTTP code is still 200, so a check of the code
  // alone would let the closing through.
  LocalHttpServer srv(
      LocalHttpServer::Answer(200, R"({"status":"Erro","message":"estoque fechado"})"));
  Registra(srv.Url("/webhooks"));
  Fecha();
  EXPECT_EQ(Situacao(), "A");
  const auto erros = takeErrors();
  // Asserted rather than expected, because the next check indexes the first error.
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_NE(erros[0].Raw.find("Erro ao comunicar com o WebHooks estoque fechado"),
            std::string::npos)
      << erros[0].Raw;
}

}  // namespace
