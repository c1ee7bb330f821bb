// The card checkout client against the checkout's stand-in: the order's
// payment link from creation to deletion, the payment read by the link or
// by its checkout order number, its capture and void, and what the order,
// its card history and the integration log keep of each.
#include "frame/RotinasTransacao.h"
#include "frame/U_Datamodule_Library.h"
#include "integrations/checkout/Cielo.API.Checkout.h"
#include "integrations/tests/IntegracoesTest.h"

namespace vorta {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Order 507 paid by card (charge kind 9, 10% over the pre-authorised
// amount) through the checkout API 3: 10 kg of picanha at 30.00 and four
// pieces of alcatra of 2.5 kg at 20.00 a kilo.
class Checkout : public IntegracoesTest {
 protected:
  Checkout() {
    RegistraApi(3, "CHECKOUT", "/checkout", "loja-1", "segredo-checkout");
    int id = 30;
    for (const auto& [recurso, caminho] : std::vector<std::pair<const char*, const char*>>{
             {"Token", "token"},
             {"CriarLinkPagamento", "links"},
             {"AtualizarLinkPagamento", "links"},
             {"ConsultarLinkPagamento", "links"},
             {"ExcluirLinkPagamento", "links"},
             {"ConsultarPagamentoIDLink", "links"},
             {"ConsultarPagamentoCheckoutOrderNumber", "orders"},
             {"CapturarTransacao", "orders"},
             {"CancelarTransacao", "orders"}})
      RegistraRecurso(id++, 3, recurso, caminho);
    for (const char* sql : {
             "INSERT INTO VORTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, "
             "TIPO_INTEGRACAO_API, ID_INTEGRACAO_API, PREC_ACRESC_PRE_AUTORIZADO) VALUES (9, "
             "'CARTAO', 'CT', 1, 3, 10)",
             "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
             "CODIGO_UNIDADE_MEDIDA) VALUES (8, 80, 'PICANHA', 'KG'), (9, 90, 'ALCATRA', 'KG')",
             "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, "
             "ID_ESPECIE_COBRANCA, SITUACAO, DATA_ENTREGA) VALUES (507, 507, 1, 9, 'A', 45370)",
             "INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
             "SEQUENCIAL_PRODUTO, TIPO_UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO) VALUES "
             "(1, 507, 8, 'P', 10, 30)",
             "INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
             "SEQUENCIAL_PRODUTO, TIPO_UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO, "
             "PESO_MEDIO_ESTOQUE) VALUES (2, 507, 9, 'U', 4, 20, 2.5)",
         })
      db.exec(sql);
  }
  std::string Faz(std::string (TCieloCheckout::*operacao)(const std::string&, std::string&),
                  const std::string& pedido = "507") {
    retorno.clear();
    return (TCieloCheckout().*operacao)(pedido, retorno);
  }
  std::string Pedido(const char* coluna) {
    return db
        .value(std::string("SELECT ") + coluna +
               " FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 507")
        .AsString();
  }
  // The card history, oldest first, as "OPERACAO STATUS VALOR".
  std::vector<std::string> Historico() {
    std::vector<std::string> r;
    for (const auto& l : db.exec("SELECT OPERACAO, STATUS, VALOR FROM "
                                 "VORTA_VEN.HISTORICO_TRANSACAO_CARTAO ORDER BY "
                                 "ID_HISTORICO_TRANSACAO_CARTAO")
                             .Rows)
      r.push_back(l[0].AsString() + " " + l[1].AsString() + " " + l[2].AsString());
    return r;
  }
  std::string retorno;
};

TEST_F(Checkout, TheLinkIsCreatedUpdatedReadAndDeletedWithItsHistory) {
  EXPECT_EQ(Faz(&TCieloCheckout::CriarLinkPagamento), "OK");
  const auto links = pares.Servidor().Recebidas("/checkout/links");
  ASSERT_EQ(links.size(), 1u);
  EXPECT_EQ(links[0].Metodo, "POST");
  // Every value a string: the amount in cents, the weight in grams.
  const std::string esperado =
      R"j({"Type":"Asset","name":"Pedido (507)","description":"PICANHA              - )j"
      R"j(10,000(KG) - R$300,00|ALCATRA              - 10,000(KG) - R$200,00|",)j"
      R"j("showDescription":"true","price":"55000","weight":"20000",)j"
      R"j("shipping":{"type":"Free"},"SoftDescriptor":"Pedido507"})j";
  EXPECT_EQ(links[0].Corpo, esperado);
  EXPECT_EQ(Pedido("ID_LINK || ' ' || URL_LINK || ' ' || SITUACAO || CARTAO_SITUACAO"),
            "lk-1 https://pag.example/lk-1 EP");
  EXPECT_FALSE(
      db.value("SELECT VIGENCIA_AUTORIZACAO FROM VORTA_VEN.HISTORICO_TRANSACAO_CARTAO").IsNull());

  EXPECT_EQ(Faz(&TCieloCheckout::AtualizarLinkPagamento), "OK");
  EXPECT_EQ(pares.Servidor().Recebidas("/checkout/links/lk-1").back().Metodo, "PUT");
  EXPECT_EQ(pares.Servidor().Recebidas("/checkout/links/lk-1").back().Corpo.find("showDescription"),
            std::string::npos);
  EXPECT_EQ(Faz(&TCieloCheckout::ConsultarLinkPagamento), "OK");
  EXPECT_EQ(Faz(&TCieloCheckout::ExcluirLinkPagamento), "OK");
  EXPECT_EQ(pares.Servidor().Recebidas("/checkout/links/lk-1").back().Metodo, "DELETE");
  EXPECT_EQ(Pedido("NVL(ID_LINK, '-') || NVL(URL_LINK, '-') || SITUACAO || CARTAO_SITUACAO"),
            "--EC");
  EXPECT_THAT(Historico(), ElementsAre("A 1 550", "A 1 550", "A 1 0", "C 5 "));
  // One token served them all; it reaches no log row.
  EXPECT_EQ(pares.Checkout().TokensEmitidos(), 1);
  EXPECT_THAT(LinhasLog(), ElementsAre("INCLUSÃO | 507 | Integração Concluida | 0",
                                       "ALTERAÇÃO | 507 | Integração Concluida | 0",
                                       "CONSULTA | 507 | Integração Concluida | 0",
                                       "EXCLUSÃO | 507 | Integração Concluida | 0"));
  EXPECT_THAT(db.rowsHolding("tk-1", {"VORTA_MAT.INTEGRACAO_API"}), IsEmpty());
  EXPECT_THAT(db.rowsHolding("segredo-checkout", {"VORTA_MAT.INTEGRACAO_API"}), IsEmpty());
}

// The payment made through the link, its capture for what the receivables
// came to, once, and its void.
TEST_F(Checkout, APaymentIsReadCapturedForTheInvoicedPartAndVoided) {
  ASSERT_EQ(Faz(&TCieloCheckout::CriarLinkPagamento), "OK");
  pares.Checkout().Pagamento("lk-1", "ON-9", "Authorized", 55000);
  EXPECT_EQ(Faz(&TCieloCheckout::ConsultarPagamentoIDLink), "OK");
  EXPECT_EQ(Pedido("ORDER_NUMBER_LINK || SITUACAO || CARTAO_SITUACAO"), "ON-9AA");
  EXPECT_EQ(Faz(&TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber), "OK");
  db.exec(
      "INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, VALOR) VALUES (1, 500)");
  db.exec(
      "INSERT INTO VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
      "SEQUENCIAL_PEDIDO) VALUES (1, 507)");
  EXPECT_EQ(Faz(&TCieloCheckout::CapturarTransacao), "OK");
  EXPECT_EQ(Faz(&TCieloCheckout::CapturarTransacao), "OK");
  EXPECT_EQ(Faz(&TCieloCheckout::CancelarTransacao), "OK");
  EXPECT_EQ(Faz(&TCieloCheckout::CancelarTransacao),
            "A Transação já está cancelado no sistema Cielo, Verifique.");
  EXPECT_THAT(pares.Checkout().Transacoes(), ElementsAre("/capture?amount=50000", "/void"));
  EXPECT_THAT(Historico(), ElementsAre("A 1 550", "P 7 550", "F 7 550", "V 2 500", "C 5 500"));
  EXPECT_EQ(Pedido("CARTAO_SITUACAO"), "C");
}

TEST_F(Checkout, WhatStopsAnOperationAndWhatItAnswers) {
  ASSERT_EQ(Faz(&TCieloCheckout::CriarLinkPagamento), "OK");
  db.exec("UPDATE VORTA_VEN.PEDIDO SET ORDER_NUMBER_LINK = 'ON-9', CARTAO_SITUACAO = 'A'");
  pares.Checkout().Pagamento("lk-1", "ON-9", "Authorized", 55000);
  const size_t historico = Historico().size();

  pares.Checkout().RespostaTransacao(6);
  EXPECT_EQ(Faz(&TCieloCheckout::CapturarTransacao),
            "Erro ao capturar a transação: Transação em processamento");
  db.exec(
      "INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, VALOR) VALUES (1, 900)");
  db.exec(
      "INSERT INTO VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
      "SEQUENCIAL_PEDIDO) VALUES (1, 507)");
  EXPECT_EQ(Faz(&TCieloCheckout::CapturarTransacao),
            "O Valor Total da Nota Fiscal é maior que o Valor enviado para Pagamento Cartão de "
            "Crédito, Verifique.");
  EXPECT_EQ(Faz(&TCieloCheckout::CriarLinkPagamento, "999"),
            "Pedido não foi encontrado, Verifique.");
  pares.Servidor().Programa("GET /checkout/links/lk-1", pares::Comportamento::Erro(500, "falha"));
  EXPECT_EQ(Faz(&TCieloCheckout::ConsultarLinkPagamento),
            R"({"errorCode":"404","status":"Erro","message":"Erro ao executar falha"})");
  NaTransacao(*DataModule_Library->Database1, [&] {
    EXPECT_THAT(Faz(&TCieloCheckout::ConsultarLinkPagamento), HasSubstr("transação aberta"));
  });
  db.exec("UPDATE VORTA_MAT.INTEGRACAO_API SET VALIDADE_TOKEN = NULL");
  pares.Checkout().Acesso.Senha = "outra";
  EXPECT_EQ(Faz(&TCieloCheckout::ConsultarLinkPagamento), "Falha ao gerar novo token.");
  pares.Checkout().Acesso.Senha = "segredo-checkout";
  db.exec("UPDATE VORTA_FIN.ESPECIE_COBRANCA SET TIPO_INTEGRACAO_API = 2");
  EXPECT_EQ(Faz(&TCieloCheckout::ConsultarLinkPagamento),
            "Espécie de Cobrança não configurada para Checkout Cielo, Verifique.");
  EXPECT_EQ(Historico().size(), historico);
}

// Once the authorisation has lapsed, a payment the checkout no longer knows
// is recorded as expired, the order number kept.
TEST_F(Checkout, AGonePaymentAfterTheAuthorisationLapsedIsRecordedExpired) {
  ASSERT_EQ(Faz(&TCieloCheckout::CriarLinkPagamento), "OK");
  db.exec("UPDATE VORTA_VEN.HISTORICO_TRANSACAO_CARTAO SET VIGENCIA_AUTORIZACAO = 45000");
  db.exec("UPDATE VORTA_VEN.PEDIDO SET ORDER_NUMBER_LINK = 'ON-9'");
  pares.Servidor().Programa("GET /checkout/links/lk-1/payments",
                            pares::Comportamento::Erro(404, ""));
  EXPECT_EQ(Faz(&TCieloCheckout::ConsultarPagamentoIDLink), "OK");
  EXPECT_EQ(Pedido("ORDER_NUMBER_LINK || SITUACAO || CARTAO_SITUACAO"), "ON-9CC");
  EXPECT_EQ(Historico().back(), "C 4 0");
}

// Without the resource nothing is sent: a deleted link is forgotten all the
// same, while a read, a capture or a void that never went is refused, even
// with an earlier answer in hand, and records nothing.
TEST_F(Checkout, ALinkIsForgottenEvenWhenTheDeletionIsNotSent) {
  ASSERT_EQ(Faz(&TCieloCheckout::CriarLinkPagamento), "OK");
  db.exec("UPDATE VORTA_VEN.PEDIDO SET ORDER_NUMBER_LINK = 'ON-9', CARTAO_SITUACAO = 'A'");
  db.exec(
      "DELETE FROM VORTA_MAT.INTEGRACAO_RECURSO WHERE NOME_RECURSO IN "
      "('ExcluirLinkPagamento', 'ConsultarLinkPagamento', 'CapturarTransacao', "
      "'CancelarTransacao')");
  const std::vector<std::string> antes = Historico();
  const char* vazio = "Retorno da API vazio. Por favor verifique.";
  EXPECT_EQ(Faz(&TCieloCheckout::ConsultarLinkPagamento), vazio);
  EXPECT_EQ(Faz(&TCieloCheckout::CapturarTransacao), vazio);
  std::string anterior = R"({"status":2})";
  EXPECT_EQ(TCieloCheckout().CancelarTransacao("507", anterior), vazio);
  EXPECT_EQ(Historico(), antes);
  EXPECT_EQ(Pedido("CARTAO_SITUACAO"), "A");
  EXPECT_EQ(Faz(&TCieloCheckout::ExcluirLinkPagamento), "OK");
  EXPECT_EQ(pares.Servidor().Recebidas("/checkout/links/lk-1").size(), 0u);
  EXPECT_TRUE(pares.Checkout().Transacoes().empty());
  EXPECT_EQ(Pedido("NVL(ID_LINK, '-') || CARTAO_SITUACAO"), "-C");
}

TEST(CheckoutJson, TheFirstMemberOfTheName) {
  EXPECT_EQ(TCieloCheckout::getCamposJsonString(
                R"({"orders":[{"orderNumber":"A1"},{"orderNumber":"B2"}]})", "ORDERNUMBER"),
            "A1");
  EXPECT_EQ(TCieloCheckout::getCamposJsonString("não é json", "x"), "");
}

// Under a database that fails at each statement, each operation keeps what
// the checkout answered on the order with its card history whole (the token
// and the exchange's log are their own), or leaves the order as it was and
// says why.
TEST_F(Checkout, EachOperationKeepsTheAnswerWholeOrNotAtAll) {
  db.exec("INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, VALOR) VALUES (1, 500)");
  db.exec(
      "INSERT INTO VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
      "SEQUENCIAL_PEDIDO) VALUES (1, 507)");
  const struct {
    const char* nome;
    std::string (TCieloCheckout::*operacao)(const std::string&, std::string&);
  } casos[] = {
      {"a card payment link created", &TCieloCheckout::CriarLinkPagamento},
      {"a card payment link updated", &TCieloCheckout::AtualizarLinkPagamento},
      {"a link's payment read", &TCieloCheckout::ConsultarPagamentoIDLink},
      {"a card payment captured", &TCieloCheckout::CapturarTransacao},
      {"a card payment voided", &TCieloCheckout::CancelarTransacao},
      {"a card payment link deleted", &TCieloCheckout::ExcluirLinkPagamento},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    std::string resultado;
    FaultedSave save;
    save.Name = c.nome;
    save.Steps = true;  // the token first
    save.Reset = pares.Checkout().Lembra();
    // The exchange's log is best-effort, its row and its resource's
    // pointer and last message; the order's surcharge is refreshed from
    // its charge kind before every operation, whatever comes of it; the
    // card history's and the order's moments are the server's clock.
    save.Ignored = {"VORTA_MAT.INTEGRACAO_LOG"};
    save.IgnoredColumns = {"VORTA_MAT.INTEGRACAO_RECURSO.PONTEIRO_INTEGRACAO",
                           "VORTA_MAT.INTEGRACAO_RECURSO.ULTIMA_MENSAGEM",
                           "VORTA_VEN.PEDIDO.PERC_PRE_AUTORIZACAO",
                           "VORTA_VEN.PEDIDO.DATA_ALTERACAO",
                           "VORTA_VEN.HISTORICO_TRANSACAO_CARTAO.DATA",
                           "VORTA_VEN.HISTORICO_TRANSACAO_CARTAO.DATA_EVENTO",
                           "VORTA_VEN.HISTORICO_TRANSACAO_CARTAO.VIGENCIA_AUTORIZACAO"};
    save.Told = [&] { return std::vector<std::string>{resultado}; };
    save.Save = [&] { resultado = Faz(c.operacao); };
    ExpectWholeOrNothing(save);
    save.Reset();
    ASSERT_EQ(Faz(c.operacao), "OK");
    if (c.operacao == &TCieloCheckout::CriarLinkPagamento)
      pares.Checkout().Pagamento("lk-1", "ON-9", "Authorized", 55000);
  }
}

}  // namespace
}  // namespace vorta
