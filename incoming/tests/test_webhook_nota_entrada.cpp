// The "Reclassificacao" webhook of a note whose composite items entered as
// their components, posted to a server of the test's own on 127.0.0.1 while
// the note is saved for closing or reopening.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/U_Nota_Entrada_Novo.h"
#include "incoming/tests/IncomingTest.h"
#include "integrations/webhooks/Webhooks.API.Reclassificacao.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Fields.h"
#include "platform/net/tests/LocalHttpServer.h"
#include "platform/ui/Forms.h"

using namespace vorta;

namespace {

// Fixture with two notes of the same kit: note 101 has component entries and must post, note 102
// has none and must not. Registra points the integration at an address and Grava saves a note the
// way closing or reopening does.
class WebhookNotaEntradaTest : public IncomingTest {
 protected:
  using Detalhe = TF_Nota_Entrada_Detalhe_Novo;

  WebhookNotaEntradaTest() {
    SessaoParaConexoesProprias();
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
         })
      db.exec(sql);
    InsereNota({1, 101});
    InsereNota({2, 102});
    db.exec(
        "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
        "CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, QUANTIDADE_UND, VALOR_MERCADORIA, VALOR_TOTAL) "
        "VALUES (1, 1, 20, 1, 2, 90, 90), (2, 2, 20, 1, 1, 45, 45)");
    // The two stock entries of material 21 weigh 3.5 and 4, as do the two reception lines further
    // down. Their sum is the peso of 7.5 in the expected body.
    db.exec(
        "INSERT INTO VORTA_MAT.CONTA_CORRENTE_ESTOQUE (SEQUENCIAL_MATERIAL, CODIGO_MATERIAL, "
        "CODIGO_ALMOXARIFADO, SEQUENCIAL_NOTA_ENTRADA, QUANTIDADE) VALUES (500, 21, 1, 1, 3.5), "
        "(501, 21, 1, 1, 4)");
    // These rows tie item 1 of note 1 to the stock entries 500 and 501. Note 2 gets no such rows,
    // and that is its whole difference for the webhook.
    db.exec(
        "INSERT INTO VORTA_MAT.ITEM_ENTRADA_COMPOSTO (ID_ITEM_ENTRADA_COMPOSTO, "
        "SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, SEQUENCIAL_ESTOQUE) "
        "VALUES (1, 1, 1, 21, 500), (2, 1, 1, 21, 501)");
    // The supplier's reception of note 101 took the picanha in, a
    // component of the kit the note brought.
    db.exec(
        "INSERT INTO VORTA_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO, "
        "QUANTIDADE) VALUES (7, 8, 2)");
    db.exec(
        "INSERT INTO VORTA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, ID_ENTIDADE, "
        "NUMERO_NOTA_ENTRADA, SERIE) VALUES (1, 150, 101, '1')");
    db.exec(
        "INSERT INTO VORTA_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO, "
        "ID_RECEPCAO_PRODUTO, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, CODIGO_ALMOXARIFADO) VALUES "
        "(1, 1, 8, 1, 3.5, 1), (2, 1, 8, 1, 4, 1)");
  }
  // Kept out of the constructor because a server's address is known only once the test has started
  // it. The id 1 is the one the resource row already refers to.
  void Registra(const std::string& url) {
    db.exec(
        "INSERT INTO VORTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA) "
        "VALUES (1, 'CorvellaWebhooks', :U, 'erp', 'segredo')",
        {{"U", Variant(url)}});
  }

  // Saves note `numero` as the closing (operation "I") or the reopening
  // ("D") does, with its observation changed; `apos` sees the screen after
  // the save (or its failure, whose message it gets).
  void Grava(int numero, const std::string& operacao,
             const std::function<void(Detalhe&, const std::string&)>& apos) {
    // The list is opened on the first call and reused afterwards.
    if (!lista) AbreLista();
    ASSERT_TRUE(lista->Q_Nota_Entrada->Locate("NOTA_ENTRADA", Variant(numero)));
    // Set up before the click on B_Altera at the end, which opens the screen and runs this
    // callback inside its modal loop.
    ui.onModal<Detalhe>([&](Detalhe& d) {
      d.Nota()->FieldByName("OBSERVACOES")->SetValue(Variant("CONFERIDA"));
      d.Tipo_Operacao = operacao;
      d.EnviaWebHooks = "S";
      std::string erro;
      // The exception is caught inside the callback so that the test can look at the screen after
      // a failed save; an empty message means the save went through.
      try {
        d.Grava();
      } catch (const Exception& e) {
        erro = e.Message();
      }
      apos(d, erro);
      // A refused save leaves the changed observation pending, so the screen is left without
      // saving it.
      SaiSemGravar(d, d.Nota());
    });
    lista->B_Altera->userClick();
  }
  // Reads the database and not the screen. NVL turns a null into "-", the mark of a note whose
  // change was not saved.
  std::string Observacao(int nota) {
    return db
        .value(
            "SELECT NVL(OBSERVACOES, '-') FROM VORTA_MAT.NOTA_ENTRADA WHERE "
            "SEQUENCIAL_NOTA_ENTRADA = " +
            std::to_string(nota))
        .AsString();
  }
};

TEST_F(WebhookNotaEntradaTest, ClosingPostsTheComponentsOnceAndASaveWithoutClosingPostsNothing) {
  LocalHttpServer srv(LocalHttpServer::Answer(200, R"({"status":"OK","message":"recebido"})"));
  // This address ends in a slash and the one of the next test does not; the target checked below
  // must have a single slash before the resource name.
  Registra(srv.Url("/webhooks/"));
  Grava(101, "I", [](Detalhe& d, const std::string& erro) {
    EXPECT_EQ(erro, "");
    // A successful post clears the request, and this is what keeps the second save inside the
    // callback from posting again.
    EXPECT_EQ(d.EnviaWebHooks, "N");
    // The same screen saved again without a new closing does not post.
    d.Grava();
  });
  EXPECT_EQ(Observacao(1), "CONFERIDA");
  const LocalHttpServer::Received& r = srv.Wait();
  EXPECT_EQ(r.Target, "/webhooks/Reclassificacao");
  // Both sides are parsed, so spacing does not matter, but ordered_json also compares the order of
  // the members. The two component entries must arrive as one item, with the quantity 2 and the
  // weight 3.5 + 4 = 7.5.
  EXPECT_EQ(nlohmann::ordered_json::parse(r.Body), nlohmann::ordered_json::parse(R"({
    "documento": "Reclassificacao", "operacao": "insert", "id_integracao": 1,
    "dados": {"codigo_empresa": 1, "data": "2024-03-15T00:00:00", "documento": "NE1",
      "itens": [{"codigo_produto_origem": 20, "codigo_almoxarifado_origem": 1,
                 "id_endereco_origem": " ", "codigo_produto_destino": 21,
                 "codigo_almoxarifado_destino": 1, "id_endereco_destino": " ",
                 "quantidade": 2, "peso": 7.5}]}})"))
      << r.Body;
}

TEST_F(WebhookNotaEntradaTest, AReopeningTheServiceRefusesIsNotSavedAndShowsItsAnswer) {
  // The HTTP status is 200 and the refusal is in the body, so the save has to judge the answer's
  // "status" and not the HTTP code alone.
  LocalHttpServer srv(
      LocalHttpServer::Answer(200, R"({"status":"Erro","message":"estoque fechado"})"));
  Registra(srv.Url("/webhooks"));
  Grava(101, "D", [](Detalhe& d, const std::string& erro) {
    EXPECT_EQ(erro, "Erro ao comunicar com o WebHooks estoque fechado");
    // The request stays set after a refusal, so another save would try to post again.
    EXPECT_EQ(d.EnviaWebHooks, "S");
  });
  EXPECT_EQ(nlohmann::json::parse(srv.Wait().Body)["operacao"], "delete");
  // The observation is still null in the database: the refusal kept the note's change from being
  // stored.
  EXPECT_EQ(Observacao(1), "-");
}

TEST_F(WebhookNotaEntradaTest, ANoteWithoutComponentEntriesNeverPosts) {
  // No server listens: a post would fail the save.
  Registra("http://127.0.0.1:9/webhooks");
  // Note 102 has the kit as an item but no component entries, so the save must succeed even though
  // the request to post is set.
  Grava(102, "I", [](Detalhe&, const std::string& erro) { EXPECT_EQ(erro, ""); });
  EXPECT_EQ(Observacao(2), "CONFERIDA");
}

}  // namespace
