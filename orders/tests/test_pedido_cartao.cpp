#include <string>

#include "integrations/checkout/U_HistoricoTransacaoPagamento.h"
#include "orders/tests/PedidoItemFixture.h"
#include "platform/db/Fields.h"
#include "platform/db/Query.h"
#include "platform/net/tests/LocalHttpServer.h"

namespace {

using namespace vorta;

// Order 507 paid by card (charge kind 9), the checkout service 3 with its
// link resource enabled at `url`.
class CartaoTest : public PedidoItemTest {
 protected:
  void Cartao(const std::string& tipo, const std::string& url) {
    // The checkout works on a connection of its own.
    SessaoParaConexoesProprias();
    db.exec(
        "INSERT INTO VORTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, "
        "TIPO_INTEGRACAO_API, ID_INTEGRACAO_API) VALUES (9, 'CARTAO', :T, 1, 3)",
        {{"T", Variant(tipo)}});
    // A token still in force: no renewal is asked.
    db.exec(
        "INSERT INTO VORTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, TOKEN, "
        "VALIDADE_TOKEN) VALUES (3, 'CHECKOUT', :U, 'loja-1', 'segredo-9', SYSDATE + 1)",
        {{"U", Variant(url)}});
    db.exec(
        "INSERT INTO VORTA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, "
        "NOME_RECURSO, STORED_PROCEDURE) VALUES (1, 3, 'CriarLinkPagamento', 'links')");
    db.exec(
        "INSERT INTO VORTA_FIN.ESPECIE_COBRANCA_REPRES (CODIGO_REPRESENTANTE, "
        "ID_ESPECIE_COBRANCA) VALUES (20, 9)");
    db.exec("UPDATE VORTA_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 9");
    Item(1, 1, 10, 30, "P");
    Item(2, 2, 4, 20, "U");
  }
};

TEST_F(CartaoTest, ClosingACardOrderAsksTheCheckoutForItsLinkAfterSavingIt) {
  LocalHttpServer srv(LocalHttpServer::Answer(
      201,
      R"({"id":"lk-77","shortUrl":"https://pag.example/lk-77","type":"Asset","price":50000})"));
  Cartao("CT", srv.Url(""));
  NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
    d.PageControl1->userSelect(d.tabEntrega);
    d.DBEdit12->typeText("PC-CARD");
    d.B_FecharPedido->userClick();
    EXPECT_FALSE(d.Modal());
  });
  const LocalHttpServer::Received& r = srv.Wait();
  EXPECT_EQ(r.Method, "POST");
  EXPECT_EQ(r.Target, "/links");
  EXPECT_EQ(r.Header("Authorization"), "Bearer segredo-9");
  // 10 kg at 30.00 and 4 units of 2.5 kg at 20.00 a kilo: the amount in
  // cents, the weight in grams, each item described.
  const std::string esperado =
      R"j({"Type":"Asset","name":"Pedido (507)","description":"PICANHA              - )j"
      R"j(10,000(KG) - R$300,00|ALCATRA              - 10,000(KG) - R$200,00|",)j"
      R"j("showDescription":"true","price":"50000","weight":"20000",)j"
      R"j("shipping":{"type":"Free"},"SoftDescriptor":"Pedido507"})j";
  EXPECT_EQ(r.Body, esperado);
  EXPECT_EQ(db.count("VORTA_VEN.PEDIDO",
                     "FECHADO = 1 AND PEDIDO_CLIENTE = 'PC-CARD' AND ID_LINK = 'lk-77' AND "
                     "URL_LINK = 'https://pag.example/lk-77' AND CARTAO_SITUACAO = 'P'"),
            1);
}

// Saving an order on no shipment offers to close it: a card order closed
// that way gets its link as well; one the checkout refuses stays open,
// with what was typed saved.
TEST_F(CartaoTest, ClosingACardOrderFromItsSaveAsksForTheLinkToo) {
  struct Caso {
    const char* nome;
    std::string resposta;
    bool fecha;
  } casos[] = {
      {"link made",
       LocalHttpServer::Answer(
           201,
           R"({"id":"lk-78","shortUrl":"https://pag.example/lk-78","type":"Asset","price":50000})"),
       true},
      {"link refused", LocalHttpServer::Answer(500, "falhou"), false},
  };
  bool primeiro = true;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    LocalHttpServer srv(c.resposta);
    if (primeiro) Cartao("CT", srv.Url(""));
    primeiro = false;
    db.exec("UPDATE VORTA_MAT.INTEGRACAO_API SET URL = :U", {{"U", Variant(srv.Url(""))}});
    db.exec("UPDATE VORTA_VEN.PEDIDO SET FECHADO = 0, PEDIDO_CLIENTE = 'PC-1'");
    NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
      d.PageControl1->userSelect(d.tabEntrega);
      d.DBEdit12->typeText("PC-S");
      ui.expectDlg(mtConfirmation, "Fechar o pedido?").reply(mrYes);
      d.B_Grava->userClick();
      if (!c.fecha) {
        auto erros = takeErrors();
        ASSERT_EQ(erros.size(), 1u);
        EXPECT_EQ(erros[0].Raw,
                  "Erro ao comunicar com a Cielo \r"
                  R"({"errorCode":"404","status":"Erro","message":"Erro ao executar falhou"})");
      }
    });
    EXPECT_EQ(srv.Wait().Target, "/links");
    EXPECT_EQ(db.count("VORTA_VEN.PEDIDO", "PEDIDO_CLIENTE = 'PC-S'"), 1);
    EXPECT_EQ(db.count("VORTA_VEN.PEDIDO", "FECHADO = 1 AND ID_LINK = 'lk-78'"), c.fecha ? 1 : 0);
  }
}

// Whatever keeps the checkout from making the link stops the close, with
// the service's reason under the line that names it; what was typed before
// stays saved.
TEST_F(CartaoTest, ALinkTheCheckoutRefusesLeavesTheOrderOpen) {
  struct Caso {
    std::string resposta, motivo;
  } casos[] = {
      {LocalHttpServer::Answer(400, R"({"message":"Loja sem cadastro"})"),
       R"({"errorCode":"404","status":"Erro","message":"Erro ao executar {\"message\":\"Loja sem cadastro\"}"})"},
      {LocalHttpServer::Answer(500, "falhou"),
       R"({"errorCode":"404","status":"Erro","message":"Erro ao executar falhou"})"},
      {LocalHttpServer::Answer(200, R"({"id":"x"})"),
       "Resposta da API sem \"shortUrl\". Por favor verifique."},
      // A service that echoes the token it was sent: the clerk is not shown it.
      {LocalHttpServer::Answer(401, R"({"message":"Bearer segredo-9 recusado"})"),
       R"({"errorCode":"404","status":"Erro","message":"Erro ao executar {\"message\":\"Bearer *** recusado\"}"})"},
  };
  bool primeiro = true;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.motivo);
    LocalHttpServer srv(c.resposta);
    if (primeiro) Cartao("CT", srv.Url(""));
    db.exec("UPDATE VORTA_MAT.INTEGRACAO_API SET URL = :U", {{"U", Variant(srv.Url(""))}});
    primeiro = false;
    NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
      d.PageControl1->userSelect(d.tabEntrega);
      d.DBEdit12->typeText("PC-X");
      d.B_FecharPedido->userClick();
      EXPECT_TRUE(d.Modal());
      auto erros = takeErrors();
      ASSERT_EQ(erros.size(), 1u);
      EXPECT_EQ(erros[0].Raw, "Erro ao comunicar com a Cielo \r" + c.motivo);
    });
    srv.Wait();
    EXPECT_EQ(db.count("VORTA_VEN.PEDIDO",
                       "FECHADO = 0 AND PEDIDO_CLIENTE = 'PC-X' AND "
                       "ID_LINK IS NULL"),
              1);
  }
}

// Another charge kind closes without a word to the checkout (no server
// listens at the address); a card kind whose link resource is off sends
// nothing either, but gets no link, and the close says so.
TEST_F(CartaoTest, OnlyACardKindWiredToTheCheckoutCallsIt) {
  Cartao("CO", "http://127.0.0.1:9/links");
  NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) { d.B_FecharPedido->userClick(); });
  EXPECT_EQ(db.count("VORTA_VEN.PEDIDO", "FECHADO = 1 AND ID_LINK IS NULL"), 1);

  db.exec("UPDATE VORTA_VEN.PEDIDO SET FECHADO = 0");
  db.exec("UPDATE VORTA_FIN.ESPECIE_COBRANCA SET TIPO = 'CT'");
  db.exec("DELETE FROM VORTA_MAT.INTEGRACAO_RECURSO");
  NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
    d.B_FecharPedido->userClick();
    auto erros = takeErrors();
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0].Raw,
              "Erro ao comunicar com a Cielo \rRetorno da API vazio. Por favor verifique.");
  });
  EXPECT_EQ(db.count("VORTA_VEN.PEDIDO", "FECHADO = 0 AND ID_LINK IS NULL"), 1);
}

// A card kind wired to another service integration is no business of the
// checkout: the order closes without a link (no server listens there).
TEST_F(CartaoTest, ACardKindOfAnotherIntegrationClosesWithoutALink) {
  Cartao("CT", "http://127.0.0.1:9/links");
  db.exec("UPDATE VORTA_FIN.ESPECIE_COBRANCA SET TIPO_INTEGRACAO_API = 2");
  NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
    d.B_FecharPedido->userClick();
    EXPECT_FALSE(d.Modal());
  });
  EXPECT_EQ(db.count("VORTA_VEN.PEDIDO", "FECHADO = 1 AND ID_LINK IS NULL"), 1);
}

// The order's card history opens from its button, read only: each step
// with its words, oldest first (the event's date breaking ties), the
// reason's meaning, and a status outside the known ones as "Chargeback".
TEST_F(CartaoTest, TheCardHistoryOpensFromTheOrder) {
  Cartao("CT", "http://127.0.0.1:9");
  db.exec(
      "INSERT INTO VORTA_VEN.MOTIVO_AUTORIZACAO_PAGAMENTO (CODIGO_RESPOSTA, SIGNIFICADO) VALUES "
      "('51', 'Saldo insuficiente')");
  db.exec(
      "INSERT INTO VORTA_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO_CARTAO, "
      "SEQUENCIAL_PEDIDO, OPERACAO, DATA, DATA_EVENTO, VALOR, STATUS, MOTIVO) VALUES "
      "(3, 7, 'C', 45366, 45366.5, 500, 3, '51'), (1, 7, 'A', 45365, 45365, 500, 1, NULL), "
      "(2, 7, 'V', 45366, 45366.2, 500, 9, NULL), (4, 8, 'A', 45360, 45360, 1, 1, NULL)");
  NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
    ui.onModal<TF_HistoricoTransacaoPagamento>([](TF_HistoricoTransacaoPagamento& h) {
      EXPECT_EQ(h.Caption, "Histórico Transação Pagamento");
      TQuery& q = *h.Q_HistoricoTransacaoPagamento;
      std::vector<std::string> linhas;
      for (q.First(); !q.Eof(); q.Next())
        linhas.push_back(q.FieldByName("OPERACAO")->AsString() + " | " +
                         q.FieldByName("STATUS")->AsString() + " | " +
                         q.FieldByName("MOTIVO")->AsString() + " | " +
                         q.FieldByName("VALOR")->DisplayText());
      EXPECT_EQ(linhas,
                (std::vector<std::string>{"Pré-Autorização Crédito | Pendente |  | 500,00",
                                          "Captura de Valor | Chargeback |  | 500,00",
                                          "Cancelamento | Negado | Saldo insuficiente | 500,00"}));
      h.B_Sair->userClick();
    });
    d.btnSituacaoPagamento->userClick();
  });
}

// The box of a card order shows where its payment stands; other orders
// have no such box.
TEST_F(CartaoTest, ACardOrderShowsWhereItsPaymentStands) {
  Cartao("CT", "http://127.0.0.1:1/");
  db.exec("UPDATE VORTA_VEN.PEDIDO SET CARTAO_SITUACAO = 'A'");
  NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
    ASSERT_TRUE(d.pnlSituacaoPagamento->Visible());
    EXPECT_EQ(d.dbSituacaoPagamento->Text(), "Financeiro Aprovado");
  });
  db.exec("UPDATE VORTA_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 3");
  NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) { EXPECT_FALSE(d.pnlSituacaoPagamento->Visible()); });
}

}  // namespace
