// Notes of card-paid orders: once authorised, the checkout captures the
// payment it authorised for the order, for what was invoiced.
#include <gmock/gmock.h>

#include "edocs/console/U_eDoc.h"
#include "edocs/tests/EdocsTest.h"
#include "platform/net/tests/LocalHttpServer.h"

namespace vorta {

namespace {

class CartaoNFe : public EdocsTest {
 protected:
  // The romaneio's orders are paid by card through the checkout at `url`,
  // each with the checkout order number "ON-" + its key.
  void PagosComCartao(const std::string& url) {
    // The checkout works on a connection of its own, with a token in force.
    SessaoParaConexoesProprias();
    db.exec(
        "INSERT INTO VORTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, "
        "TIPO_INTEGRACAO_API, ID_INTEGRACAO_API) VALUES (8, 'Cartão', 'CT', 1, 3)");
    db.exec(
        "INSERT INTO VORTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, TOKEN, "
        "VALIDADE_TOKEN) VALUES (3, 'CHECKOUT', :U, 'loja-1', 'segredo-9', SYSDATE + 1)",
        {{"U", Variant(url)}});
    db.exec(
        "INSERT INTO VORTA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, "
        "NOME_RECURSO, STORED_PROCEDURE) VALUES (1, 3, 'CapturarTransacao', 'orders')");
    db.exec(
        "UPDATE VORTA_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 8, "
        "ORDER_NUMBER_LINK = 'ON-' || SEQUENCIAL_PEDIDO");
  }
  // What was sent for the order's payment (its link's pre-authorisation)
  // and what its receivables came to.
  void Pagamento(int pedido, double enviado, double faturado) {
    db.exec(
        "INSERT INTO VORTA_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO_CARTAO, "
        "SEQUENCIAL_PEDIDO, OPERACAO, VALOR, STATUS) VALUES "
        "(VORTA_VEN.SQ_HISTORICO_TRANSACAO_CARTAO.NEXTVAL, :P, 'A', :V, 1)",
        {{"P", Variant(pedido)}, {"V", Variant(enviado)}});
    db.exec("DELETE FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_PEDIDO = :P",
            {{"P", Variant(pedido)}});
    db.exec(
        "INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, VALOR) VALUES (:T, :V)",
        {{"T", Variant(90000 + pedido)}, {"V", Variant(faturado)}});
    db.exec(
        "INSERT INTO VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
        "SEQUENCIAL_PEDIDO) VALUES (:T, :P)",
        {{"T", Variant(90000 + pedido)}, {"P", Variant(pedido)}});
  }
};

// Three orders whose receivables came to 250,00: the first was sent for
// payment as invoiced, the second for more (a cut), the third for less. The capture
// takes the whole authorisation, only the invoiced part, or nothing; the
// checkout refusing or the refusal here puts the note back in processing.
TEST_F(CartaoNFe, EachAuthorisedNoteHasItsOrdersPaymentCapturedForWhatWasInvoiced) {
  std::vector<int> notas = Fatura(1, 3);
  ASSERT_EQ(notas.size(), 3u);
  LocalHttpServer checkout({LocalHttpServer::Answer(200, R"({"status":2})"),
                            LocalHttpServer::Answer(200, R"({"status":2})")});
  PagosComCartao(checkout.Url(""));
  Pagamento(101, 250, 250);
  Pagamento(102, 300, 250);
  Pagamento(103, 200, 250);
  std::vector<std::string> vermelhas, log;
  Romaneio(1, [&](TF_eDoc& f) {
    f.btnEnvia->userClick();
    log = Log(f);
    vermelhas = Log(f, clRed);
  });
  const auto& pedidos = checkout.WaitAll();
  ASSERT_EQ(pedidos.size(), 2u);
  EXPECT_EQ(pedidos[0].Method + " " + pedidos[0].Target, "PUT /orders/ON-101/capture");
  EXPECT_EQ(pedidos[0].Body, "{}");
  EXPECT_EQ(pedidos[1].Target, "/orders/ON-102/capture?amount=25000");
  EXPECT_EQ(pedidos[1].Header("Authorization"), "Bearer segredo-9");
  EXPECT_EQ(Situacao(notas[0]), "A");
  EXPECT_EQ(Situacao(notas[1]), "A");
  EXPECT_EQ(Situacao(notas[2]), "P");
  EXPECT_THAT(vermelhas, ::testing::Contains("O Valor Total da Nota Fiscal é maior que o Valor "
                                             "enviado para Pagamento Cartão de Crédito, "
                                             "Verifique."));
  int capturas = 0;
  for (const std::string& l : log)
    if (l == "Integração Vendas Cartão - Transação OK") ++capturas;
  EXPECT_EQ(capturas, 2);
}

// A card-paid order's note is paid by credit card on the NF-e: the
// checkout's brand and authorisation of the order's transaction, integrated.
TEST_F(CartaoNFe, ACardPaidNoteCarriesTheCardOfItsOrdersTransaction) {
  std::vector<int> notas = Fatura(1);
  LocalHttpServer checkout(LocalHttpServer::Answer(200, R"({"status":2})"));
  PagosComCartao(checkout.Url(""));
  Pagamento(101, 250, 250);
  db.exec(
      "UPDATE VORTA_VEN.HISTORICO_TRANSACAO_CARTAO SET BANDEIRA = 'Master', "
      "CODIGO_AUTORIZACAO = 'AUT-778' WHERE SEQUENCIAL_PEDIDO = 101");
  Romaneio(1, [&](TF_eDoc& f) { f.btnEnvia->userClick(); });
  checkout.Wait();
  EXPECT_EQ(Situacao(notas[0]), "A");
  const std::string tx2 = Coluna(notas[0], "ARQUIVO_TX2").AsString();
  EXPECT_NE(tx2.find("\r\nINCLUIRPARTE=YA\r\nTPAG_YA02=03\r\nVPAG_YA03=250.00\r\n"
                     "TPINTEGRA_YA04A=1\r\nTBAND_YA06=02\r\nCAUT_YA07=AUT-778\r\n"
                     "VTROCO_YA09=0.00\r\nSALVARPARTE=YA\r\n"),
            std::string::npos)
      << tx2;
}

// Two notes of one order: the order's payment is captured once, for both,
// and a note of it resolved again later does not ask for it again.
TEST_F(CartaoNFe, AnOrdersPaymentIsCapturedOnce) {
  std::vector<int> notas = Fatura(1, 2);
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SEQUENCIAL_PEDIDO = 101");
  db.exec("UPDATE VORTA_VEN.ITEM_PEDIDO SET VALOR_UNITARIO = 50 WHERE SEQUENCIAL_PEDIDO = 101");
  {
    LocalHttpServer checkout(LocalHttpServer::Answer(200, R"({"status":2})"));
    PagosComCartao(checkout.Url(""));
    Pagamento(101, 500, 500);
    Romaneio(1, [&](TF_eDoc& f) {
      f.btnEnvia->userClick();
      EXPECT_THAT(Log(f, clRed),
                  ::testing::Not(::testing::Contains(::testing::HasSubstr("Erro ao executar"))));
    });
    EXPECT_EQ(checkout.WaitAll().size(), 1u);
    EXPECT_EQ(checkout.Wait().Body, "{}");
  }
  for (int id : notas) EXPECT_EQ(Situacao(id), "A");
  // Left in processing by a cancellation the authority refused, say: the
  // resolve finds it authorised and the payment already captured.
  db.exec("UPDATE VORTA_NFE.NOTA_FISCAL SET SITUACAO = 'P' WHERE ID_NOTA_FISCAL = :ID",
          {{"ID", Variant(notas[0])}});
  Romaneio(1, [&](TF_eDoc& f) { f.btnResolve->userClick(); });
  EXPECT_EQ(Situacao(notas[0]), "A");
}

// A note put back in processing by a failed capture is resolved to
// authorised again and its capture retried; the checkout's own refusal is
// what the log shows.
TEST_F(CartaoNFe, AResolveRetriesTheCaptureTheCheckoutRefused) {
  std::vector<int> notas = Fatura(1);
  {
    LocalHttpServer checkout(
        LocalHttpServer::Answer(400, R"({"message":"Transação não autorizada"})"));
    PagosComCartao(checkout.Url(""));
    Pagamento(101, 250, 250);
    std::vector<std::string> vermelhas;
    Romaneio(1, [&](TF_eDoc& f) {
      f.btnEnvia->userClick();
      vermelhas = Log(f, clRed);
    });
    checkout.Wait();
    EXPECT_EQ(Situacao(notas[0]), "P");
    EXPECT_THAT(vermelhas, ::testing::Contains(::testing::HasSubstr("Transação não autorizada")));
  }
  LocalHttpServer checkout(LocalHttpServer::Answer(200, R"({"status":2})"));
  db.exec("UPDATE VORTA_MAT.INTEGRACAO_API SET URL = :U", {{"U", Variant(checkout.Url(""))}});
  Romaneio(1, [&](TF_eDoc& f) { f.btnResolve->userClick(); });
  EXPECT_EQ(checkout.Wait().Target, "/orders/ON-101/capture");
  EXPECT_EQ(Situacao(notas[0]), "A");
}

}  // namespace

}  // namespace vorta
