// The webhook connector and the reclassification document, posted to the
// webhooks API's stand-in: what travels, what comes back and what the
// integration log keeps of each exchange.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "frame/RotinasCodificacao.h"
#include "frame/RotinasTransacao.h"
#include "frame/U_Datamodule_Library.h"
#include "integrations/tests/IntegracoesTest.h"
#include "integrations/webhooks/Webhooks.API.Conn.h"
#include "integrations/webhooks/Webhooks.API.Reclassificacao.h"
#include "platform/core/Exceptions.h"

namespace vorta {
namespace {

using Json = nlohmann::ordered_json;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class Webhooks : public IntegracoesTest {
 protected:
  Webhooks() {
    RegistraApi(1, "CorvellaWebhooks", "/webhooks", "vorta", "segredo-webhooks");
    RegistraRecurso(10, 1, "Documento", "Documento");
  }
  // One post of the connector: its result, or the text it raised.
  std::string Posta(
      const std::string& operacao = "I", const std::string& retorno = "N",
      const std::string& corpo =
          R"({"documento":"Documento","operacao":"insert","id_integracao":7,"dados":{}})") {
    auto conexao = std::make_unique<TConexao>();
    status = 0;
    try {
      return conexao->RequestJson("corvellawebhooks", operacao, "Documento", "7", corpo, status,
                                  operacao, retorno);
    } catch (const Exception& e) {
      return "raised: " + e.Message();
    }
  }
  // The same post on the caller's database, as a step of its transaction.
  void PostaNaTransacao(TDatabase& banco) {
    TConexao conexao(banco);
    conexao.RequestJson("CorvellaWebhooks", "I", "Documento", "7", kDocumento, status, "I", "N");
  }
  static constexpr const char* kDocumento =
      R"({"documento":"Documento","operacao":"insert","id_integracao":7,"dados":{}})";
  int status = 0;
};

TEST_F(Webhooks, AnAcceptedDocumentIsOneCleanRowThatResolvesTheEarlierPendingOnes) {
  pares.Webhooks().Recusa("Documento", "Documento duplicado");
  EXPECT_EQ(Posta(), "raised: Documento duplicado");
  EXPECT_EQ(db.value("SELECT ULTIMA_MENSAGEM FROM VORTA_MAT.INTEGRACAO_RECURSO").AsString(),
            "Integração com pendências");
  db.exec("UPDATE VORTA_MAT.INTEGRACAO_RECURSO SET PONTEIRO_INTEGRACAO = 'antes'");
  pares.Webhooks().Recusa("Documento", "Fechado");
  EXPECT_EQ(Posta(), "raised: Fechado");
  EXPECT_EQ(Posta(), "OK");
  EXPECT_EQ(status, 200);
  // A refusal is one pending row, never first a clean one; the second
  // refusal leaves the first pending; the clean post resolves both. The
  // first refusal stamped the resource's pointer; the second and the clean
  // post, each finding an earlier pending row, leave it alone.
  EXPECT_THAT(LinhasLog(), ElementsAre("INCLUSÃO | 7 | Integração Pendente (Cliente) | 0",
                                       "INCLUSÃO | 7 | Integração Pendente (Cliente) | 0",
                                       "INCLUSÃO | 7 | Integração Concluida | 0"));
  EXPECT_EQ(db.count("VORTA_MAT.INTEGRACAO_LOG", "ID_RESOLVE_INTEGRACAO = 3"), 2);
  EXPECT_EQ(db.value("SELECT PONTEIRO_INTEGRACAO FROM VORTA_MAT.INTEGRACAO_RECURSO").AsString(),
            "antes");
  const auto recebida = pares.Servidor().Recebidas("/webhooks/Documento").back();
  EXPECT_EQ(recebida.Metodo, "POST");
  EXPECT_EQ(recebida.Cabecalho("Content-Encoding"), "UTF-8");
  EXPECT_EQ(recebida.Cabecalho("User-Agent"), "Mozilla/3.0 (compatible; Indy Library)");
}

// Each answer and what the caller gets, by the mode asked of the answer.
// A clean post whose log row cannot be written (its key taken) resolves
// nothing: the earlier pending row still waits, and the failure is logged.
TEST_F(Webhooks, ACleanPostWhoseRowFailsLeavesThePendingOneWaiting) {
  pares.Webhooks().Recusa("Documento", "Documento duplicado");
  Posta();
  db.exec(
      "INSERT INTO VORTA_MAT.INTEGRACAO_LOG (ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO) VALUES "
      "(2, 99)");
  EXPECT_THAT(Posta(), HasSubstr("raised: "));
  EXPECT_EQ(db.value("SELECT RESOLVE_INTEGRACAO || '/' || NVL(ID_RESOLVE_INTEGRACAO, 0) FROM "
                     "VORTA_MAT.INTEGRACAO_LOG WHERE ID_INTEGRACAO_LOG = 1")
                .AsString(),
            "1/0");
}

TEST_F(Webhooks, TheAnswersAndTheirResults) {
  struct Caso {
    const char* nome;
    pares::Comportamento resposta;
    std::string retorno, resultado, situacao;
    int status;
  };
  const std::string foraDoPadrao =
      "raised: Atenção Json fora do padrão esperado pelo Corvella ERP! Campos esperados: status e "
      "message, por favor verifique!";
  const Caso casos[] = {
      {"recusa_inteira", pares::Comportamento::Erro(200, R"({"status":"Erro","message":"x"})"), "S",
       R"({"status":"Erro","message":"x"})", "Integração Concluida", 200},
      {"sem_status", pares::Comportamento::Erro(200, R"({"ok":true})"), "N", foraDoPadrao,
       "Integração Pendente (Cliente)", 200},
      {"corpo_quebrado", pares::Comportamento::Quebrado(), "N", foraDoPadrao,
       "Integração Pendente (Cliente)", 200},
      {"erro_servidor", pares::Comportamento::Erro(500, "falha interna"), "N", "falha interna",
       "Integração Pendente (Servidor)", 500},
      {"proibido_vazio", pares::Comportamento::Erro(403, ""), "N",
       R"({"errorCode":"404","status":"Erro","message":"403 : Permissão negada"})",
       "Integração Pendente (Cliente)", 403},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec("DELETE FROM VORTA_MAT.INTEGRACAO_LOG");
    pares.Servidor().Programa("POST /webhooks/Documento", c.resposta);
    EXPECT_EQ(Posta("I", c.retorno), c.resultado);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(db.count("VORTA_MAT.INTEGRACAO_LOG"), 1);
    EXPECT_EQ(db.value("SELECT SITUACAO FROM VORTA_MAT.INTEGRACAO_LOG").AsString(), c.situacao);
  }
}

// The API's echo of the credentials reaches neither the result nor the log;
// a refused connection is logged as the server being off line.
TEST_F(Webhooks, NoSecretIsLoggedAndARefusedConnectionIsLoggedAsSuch) {
  const std::string basicas = CodificaBase64("vorta:segredo-webhooks");
  pares.Servidor().Programa(
      "POST /webhooks/Documento",
      pares::Comportamento::Erro(401, "Basic " + basicas + " (segredo-webhooks) recusado"));
  const std::string resultado = Posta();
  EXPECT_THAT(resultado, HasSubstr("recusado"));
  for (const std::string& segredo : {std::string("segredo-webhooks"), basicas}) {
    EXPECT_EQ(resultado.find(segredo), std::string::npos);
    EXPECT_THAT(db.rowsHolding(segredo, {"VORTA_MAT.INTEGRACAO_API"}), ::testing::IsEmpty());
  }
  db.exec("UPDATE VORTA_MAT.INTEGRACAO_API SET URL = 'http://127.0.0.1:1/webhooks'");
  EXPECT_THAT(Posta(), HasSubstr("raised: "));
  EXPECT_EQ(
      db.value("SELECT SITUACAO FROM VORTA_MAT.INTEGRACAO_LOG ORDER BY ID_INTEGRACAO_LOG DESC")
          .AsString(),
      "Conexão Recusada (Servidor não está online)");
}

TEST_F(Webhooks, NothingIsSentForAnUnknownOperationOrAnApiWithoutAddressOrInsideATransaction) {
  EXPECT_THAT(Posta("X"), HasSubstr("fora do padrão"));
  db.exec("UPDATE VORTA_MAT.INTEGRACAO_API SET URL = NULL");
  EXPECT_EQ(Posta(), R"({"errorCode":"404","status":"Erro","message":"URL API não informado."})");
  db.exec("UPDATE VORTA_MAT.INTEGRACAO_API SET URL = :U", {{"U", Variant(pares.Url("/webhooks"))}});
  NaTransacao(*DataModule_Library->Database1,
              [&] { EXPECT_THAT(Posta(), HasSubstr("transação aberta")); });
  EXPECT_TRUE(pares.Servidor().Recebidas().empty());
}

// A post that is a step of the caller's transaction (the connector on the
// caller's database) is logged once that transaction has ended, whether the
// work was committed or taken back: its row is kept meanwhile, and written
// at the end of the outermost call. Inside a transaction opened by hand the
// row goes with it.
TEST_F(Webhooks, APostInsideTheCallersTransactionIsLoggedOnceItHasEnded) {
  TDatabase& banco = *DataModule_Library->Database1;
  auto posta = [&] { PostaNaTransacao(banco); };
  auto recusada = [&] {
    db.exec("INSERT INTO VORTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (7, 1)");
    pares.Webhooks().Recusa("Documento", "Documento duplicado");
    posta();
  };
  struct Caso {
    const char* nome;
    std::function<void()> trabalho;
    std::string erro;
    std::vector<std::string> log;
  };
  const std::string pendente = "INCLUSÃO | 7 | Integração Pendente (Cliente) | 1";
  const Caso casos[] = {
      {"recusada", recusada, "Documento duplicado", {pendente}},
      {"aceita", posta, "", {"INCLUSÃO | 7 | Integração Concluida | 0"}},
      {"aninhada",
       [&] {
         EXPECT_THROW(NaTransacaoComLogWebhook(banco, recusada), Exception);
         EXPECT_EQ(db.count("VORTA_MAT.INTEGRACAO_LOG"), 0);
         EXPECT_TRUE(banco.InTransaction());
         throw Exception("depois");
       },
       "depois",
       {pendente}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec("DELETE FROM VORTA_MAT.INTEGRACAO_LOG");
    db.exec("DELETE FROM VORTA.CLAUSULA_IN");
    std::string erro;
    try {
      NaTransacaoComLogWebhook(banco, c.trabalho);
    } catch (const Exception& e) {
      erro = e.Message();
    }
    EXPECT_EQ(erro, c.erro);
    EXPECT_FALSE(banco.InTransaction());
    EXPECT_EQ(db.count("VORTA.CLAUSULA_IN"), 0);
    EXPECT_THAT(LinhasLog(), ::testing::ElementsAreArray(c.log));
  }

  db.exec("DELETE FROM VORTA_MAT.INTEGRACAO_LOG");
  EXPECT_THROW(NaTransacao(banco, [&] { NaTransacaoComLogWebhook(banco, recusada); }), Exception);
  EXPECT_EQ(db.count("VORTA_MAT.INTEGRACAO_LOG"), 0);
}

// The kept row that cannot be written after the work was taken back is
// told with the work's own error, which comes first.
TEST_F(Webhooks, AKeptRowThatCannotBeWrittenIsToldAfterTheWorksError) {
  TDatabase& banco = *DataModule_Library->Database1;
  const double proximo =
      db.value("SELECT VORTA_MAT.SQ_INTEGRACAO_LOG.NEXTVAL FROM DUAL").AsFloat() + 1;
  db.exec(
      "INSERT INTO VORTA_MAT.INTEGRACAO_LOG (ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO) VALUES "
      "(:ID, 99)",
      {{"ID", Variant(proximo)}});
  pares.Webhooks().Recusa("Documento", "Documento duplicado");
  try {
    NaTransacaoComLogWebhook(banco, [&] { PostaNaTransacao(banco); });
    ADD_FAILURE() << "the refusal was not raised";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message().rfind("Documento duplicado\r", 0), 0u) << e.Message();
    EXPECT_GT(e.Message().size(), std::string("Documento duplicado\r").size());
  }
  EXPECT_FALSE(banco.InTransaction());
  EXPECT_EQ(db.count("VORTA_MAT.INTEGRACAO_LOG"), 1);
}

// The connector's own connection enables the role with the installation's
// password; without one it does not open.
TEST_F(Webhooks, TheOwnConnectionNeedsTheRolePassword) {
  unsetenv("VORTA_ROLE_PASSWORD");
  try {
    TConexao conexao;
    ADD_FAILURE() << "connected without the role's password";
  } catch (const EDatabaseError& e) {
    EXPECT_THAT(e.Message(), HasSubstr("VORTA_ROLE_PASSWORD"));
  }
}

// ---- the reclassification document --------------------------------------------------

class Reclassificacao_ : public Webhooks {
 protected:
  Reclassificacao_() {
    RegistraRecurso(11, 1, "Reclassificacao", "Reclassificacao");
    for (const char* sql : {
             "INSERT INTO VORTA_FIS.TIPO_ITEM_EFD (ID_TIPO_ITEM_EFD, DESCRICAO) VALUES (1, "
             "'PRODUTO ACABADO')",
             "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, ID_TIPO_ITEM_EFD) VALUES "
             "(90, 'CARNE', 1), (91, 'KIT', 1), (92, 'PICANHA', 1)",
             "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
             "CODIGO_MATERIAL, CODIGO_ALMOXARIFADO) VALUES (8, 80, 'CARNE EMBALADA', 90, 3), "
             "(9, 90, 'CARNE', 90, 3), (10, 100, 'KIT', 91, 4), (11, 110, 'PICANHA', 92, 4)",
         })
      db.exec(sql);
  }
  std::string Posta(const std::string& id, const std::string& tipo,
                    const std::string& operacao = "I") {
    auto documento = std::make_unique<TReclassificacao>();
    Reclassificacao = documento.get();
    return Reclassificacao->Post_Reclassificacao(id, operacao, tipo, "N");
  }
  Json Documento() { return Json::parse(pares.Webhooks().Documentos().back()); }
};

// Romaneio 601 has two orders drawing product 9 from a product current
// account; their lots carry product 8 (twice, in warehouse 2) and 9: only
// the 8 lots are reclassified, under the earliest order's company and date.
TEST_F(Reclassificacao_, AnInvoicedRomaneioPostsItsLotsOfAnotherProduct) {
  for (const char* sql : {
           "INSERT INTO VORTA_VEN.CONTA_CORRENTE_PRODUTO (SEQUENCIAL_CONTA_CORRENTE, "
           "SEQUENCIAL_PRODUTO) VALUES (3, 9)",
           "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO, "
           "DATA_EMISSAO) VALUES (6010, 1, 601, DATE '2024-03-14'), (6011, 2, 601, DATE "
           "'2024-03-15')",
           "INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
           "SEQUENCIAL_PRODUTO, SEQ_CONTA_CORRENTE_ENTRADA) VALUES (60100, 6010, 9, 3), "
           "(60110, 6011, 9, 3)",
           "INSERT INTO VORTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, "
           "SEQUENCIAL_PRODUTO, PESO, CODIGO_ALMOXARIFADO) VALUES (1, 60100, 9, 7, 2), "
           "(2, 60100, 8, 100, 2), (3, 60110, 8, 20.5, 2)",
       })
    db.exec(sql);
  EXPECT_EQ(Posta("601", "FAT", "D"), "OK");
  EXPECT_EQ(Documento(), Json::parse(R"({
    "documento": "Reclassificacao", "operacao": "delete", "id_integracao": 601,
    "dados": {"codigo_empresa": 1, "data": "2024-03-14T00:00:00", "documento": "ROM601",
      "itens": [{"codigo_produto_origem": 80, "codigo_almoxarifado_origem": 2,
                 "id_endereco_origem": " ", "codigo_produto_destino": 90,
                 "codigo_almoxarifado_destino": 2, "id_endereco_destino": " ",
                 "quantidade": 2, "peso": 120.5}]}})"));
  // Always a POST; the log word follows the caller's operation.
  EXPECT_EQ(pares.Servidor().Recebidas("/webhooks/Reclassificacao").back().Metodo, "POST");
  EXPECT_THAT(LinhasLog(), ElementsAre("EXCLUSÃO | 601 | Integração Concluida | 0"));

  db.exec("UPDATE VORTA_VEN.ITEM_PEDIDO_LOTE SET SEQUENCIAL_PRODUTO = 9");
  EXPECT_EQ(Posta("601", "FAT"), "Não foi encontrado o item para a Reclassificacao informada: 601");
  EXPECT_EQ(Posta("x", "FAT"), "OK");
  db.exec("DELETE FROM VORTA_MAT.INTEGRACAO_RECURSO WHERE NOME_RECURSO = 'Reclassificacao'");
  EXPECT_EQ(Posta("601", "FAT"), "OK");
  EXPECT_EQ(pares.Webhooks().Documentos().size(), 1u);
}

// A production table that reclassifies: its order's product 100 became the
// items' products 110 (two lots) and 100 (not a reclassification).
TEST_F(Reclassificacao_, AProductionTablePostsWhatItsItemsProduced) {
  for (const char* sql : {
           "INSERT INTO VORTA_PCP.TABELA_PCP (ID_TABELA_PCP, CODIGO_EMPRESA, OPERACAO, "
           "DATA_CRIACAO) VALUES (70, 1, 'C', DATE '2024-03-10')",
           "INSERT INTO VORTA_PCP.ORDEM_PRODUCAO (ID_ORDEM_PRODUCAO, ID_TABELA_PCP, "
           "SEQUENCIAL_PRODUTO) VALUES (700, 70, 10)",
           "INSERT INTO VORTA_PCP.ITEM_TABELA_PCP (ID_ITEM_TABELA_PCP, ID_TABELA_PCP, "
           "SEQUENCIAL_PRODUTO) VALUES (71, 70, 11), (72, 70, 10)",
           "INSERT INTO VORTA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_ITEM_TABELA_PCP, "
           "CODIGO_ALMOXARIFADO, PESO) VALUES (1, 71, 5, 10.25), (2, 71, 5, 9.75), (3, 72, 5, 1)",
       })
    db.exec(sql);
  EXPECT_EQ(Posta("70", "OP"), "OK");
  const Json dados = Documento()["dados"];
  EXPECT_EQ(dados["documento"], "OP70");
  EXPECT_EQ(dados["itens"], Json::parse(R"([{"codigo_produto_origem": 100,
    "codigo_almoxarifado_origem": 5, "id_endereco_origem": " ", "codigo_produto_destino": 110,
    "codigo_almoxarifado_destino": 5, "id_endereco_destino": " ", "quantidade": 2,
    "peso": 20}])"));
  db.exec("UPDATE VORTA_PCP.TABELA_PCP SET OPERACAO = 'D'");
  EXPECT_EQ(Posta("70", "OP"), "OK");
  EXPECT_EQ(pares.Webhooks().Documentos().size(), 1u);
}

// An incoming note of the kit (material 91) whose reception of the same
// number, series and supplier received picanha, a child of the kit: the kit
// left and the picanha came in.
TEST_F(Reclassificacao_, AnIncomingNotePostsWhatItsReceptionTookInUnderAComposition) {
  for (const char* sql : {
           "INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE) VALUES (901, 50)",
           "INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, "
           "NOTA_ENTRADA, SERIE, CODIGO_FORNECEDOR, DATA_ENTRADA) VALUES (1, 1, 3310, '1', 901, "
           "DATE '2024-03-15')",
           "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
           "CODIGO_MATERIAL) VALUES (1, 1, 91)",
           "INSERT INTO VORTA_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO, "
           "QUANTIDADE) VALUES (10, 11, 2)",
           "INSERT INTO VORTA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, ID_ENTIDADE, "
           "NUMERO_NOTA_ENTRADA, SERIE) VALUES (5, 50, 3310, '1')",
           "INSERT INTO VORTA_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO, "
           "ID_RECEPCAO_PRODUTO, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, CODIGO_ALMOXARIFADO) VALUES "
           "(51, 5, 11, 3, 4.5, 1), (52, 5, 11, 0, 3, 1)",
       })
    db.exec(sql);
  EXPECT_EQ(Posta("1", "NF"), "OK");
  const Json dados = Documento()["dados"];
  EXPECT_EQ(dados["documento"], "NE1");
  EXPECT_EQ(dados["itens"], Json::parse(R"([{"codigo_produto_origem": 91,
    "codigo_almoxarifado_origem": 1, "id_endereco_origem": " ", "codigo_produto_destino": 92,
    "codigo_almoxarifado_destino": 1, "id_endereco_destino": " ", "quantidade": 2,
    "peso": 7.5}])"));
}

// A deboning table whose order's product (the kit) has the picanha as a
// child: the reclassifying outgoing movements with their deboning weighings.
TEST_F(Reclassificacao_, ADeboningTablePostsItsReclassifyingMovements) {
  for (const char* sql : {
           "INSERT INTO VORTA_PCP.TABELA_PCP (ID_TABELA_PCP, CODIGO_EMPRESA, DATA_CRIACAO) VALUES "
           "(80, 1, DATE '2024-03-11')",
           "INSERT INTO VORTA_PCP.ORDEM_PRODUCAO (ID_ORDEM_PRODUCAO, ID_TABELA_PCP, "
           "SEQUENCIAL_PRODUTO) VALUES (800, 80, 10)",
           "INSERT INTO VORTA_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO, "
           "QUANTIDADE, CODIGO_ALMOXARIFADO) VALUES (10, 11, 2, 6)",
           "INSERT INTO VORTA_PEC.PESAGEM_DESOSSA (ID_PESAGEM_DESOSSA, ID_ORDEM_PRODUCAO, PESO) "
           "VALUES (1, 800, 12.5), (2, 800, 11)",
           "INSERT INTO VORTA_VEN.TIPO_MOVIMENTO_PRODUTO (ID_TIPO_MOVIMENTO, CLASSIFICACAO) VALUES "
           "(1, 'R'), (2, 'N')",
           "INSERT INTO VORTA_VEN.CONTA_CORRENTE_PRODUTO (SEQUENCIAL_CONTA_CORRENTE, "
           "SEQUENCIAL_PRODUTO, ID_TIPO_MOVIMENTO, OPERACAO, QUANTIDADE, QUANTIDADE_PESO, "
           "ID_TABELA_PCP, ID_PESAGEM_DESOSSA) VALUES (1, 11, 1, 'S', 1, 12.5, 80, 1), "
           "(2, 11, 1, 'S', 1, 11, 80, 2), (3, 11, 2, 'S', 1, 5, 80, 2), "
           "(4, 11, 1, 'E', 1, 5, 80, 2)",
       })
    db.exec(sql);
  EXPECT_EQ(Posta("80", "EP"), "OK");
  const Json dados = Documento()["dados"];
  EXPECT_EQ(dados["documento"], "EP80");
  EXPECT_EQ(dados["itens"], Json::parse(R"([{"codigo_produto_origem": 92,
    "codigo_almoxarifado_origem": 6, "id_endereco_origem": " ", "codigo_produto_destino": 100,
    "codigo_almoxarifado_destino": 4, "id_endereco_destino": " ", "quantidade": 2,
    "peso": 23.5}])"));
}

}  // namespace
}  // namespace vorta
