/*
 * Exercises cancelling an order and moving it to another company from the order list, checking the
 * database after each attempt. The fixture seeds one closed order, and each test puts an obstacle
 * in its way, such as a bulletin, a note, a route, a card payment or a shipment. A cancellation
 * passes its confirmations and checks first, then the reason dialog, and for card orders the
 * checkout's web service, played by a local server. After changing an order behind the screen,
 * tests repeat the search so that the selected row shows the new state. Messages and modal
 * handlers must be queued before the click that triggers them.
 */
#include <gtest/gtest.h>

#include <string>

#include "frame/tests/FrameTest.h"
#include "orders/U_DigitacaoPedido.h"
#include "orders/U_DigitacaoPedidoCancelamento.h"
#include "orders/U_DigitacaoPedidoMover.h"
#include "platform/db/Query.h"
#include "platform/net/tests/LocalHttpServer.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {
namespace {

// One closed order (1) of company 1 with one item, listed by today's search.
class CancelaMoveTest : public FrameTest {
 protected:
  // The entity codes 501 and 77 differ from the client and representative codes 10 and 5, so the
  // move dialog's captions show which of the two it displays. The employee row gives user VORTA
  // the rights to view and to cancel orders.
  CancelaMoveTest() {
    db.exec(
        R"sql(INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'FRIGO'), (2, 'FILIAL'), (3, 'OUTRA'))sql");
    db.exec(
        "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE) VALUES (1, 501), (2, 77)");
    db.exec(
        R"sql(INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, NOME_FANTAZIA) VALUES (10, 1, 'ACOUGUE'))sql");
    db.exec(
        R"sql(INSERT INTO VORTA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, ID_ENTIDADE, NOME_FANTASIA) VALUES (5, 2, 'JOAO'))sql");
    db.exec(
        R"sql(INSERT INTO VORTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO) VALUES (3, 'VENDA'))sql");
    db.exec(
        R"sql(INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, USERNAME, VISUALIZAR_PEDIDOS, CANCELAR_PEDIDO) VALUES (1, 'VORTA', 1, 1))sql");
    db.exec("INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, PESO_LIQUIDO) VALUES (1, 1)");
    // Reason 1 is left out of the reason dialog, which offers a blank entry in its place; the
    // handler in motivo relies on this when it counts two rows.
    db.exec(
        R"sql(INSERT INTO VORTA_VEN.MOTIVO_CANCELAMENTO (SEQUENCIAL_MOTIVO_CANCELAMENTO, DESCRICAO) VALUES (1, 'SISTEMA'), (2, 'DESISTENCIA'))sql");
    db.exec(
        R"sql(INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, CODIGO_REPRESENTANTE, SEQUENCIAL_CATEGORIA_PEDIDO, SITUACAO, FECHADO, DATA_EMISSAO) VALUES (1, 1, 1, 10, 5, 3, 'A', 1, 45366))sql");
    // Ten units at 2.00 give the total of 20,00 that the move dialog shows.
    db.exec(
        R"sql(INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA) VALUES (1, 1, 1, 10, 2, 'P'))sql");
  }

  // Opens the list and runs the search, so order 1 is the selected row when the form is returned.
  TF_DigitacaoPedido* lista() {
    auto* f = make<TF_DigitacaoPedido>(&Application(), "F_DigitacaoPedido");
    f->Show();
    f->B_Localiza->userClick();
    return f;
  }

  // Reads the stored situation rather than the list's row, so a test sees what was really written:
  // 'A' for a standing order and 'C' for a cancelled one.
  std::string situacao(int pedido = 1) {
    return db
        .value("SELECT SITUACAO FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = " +
               std::to_string(pedido))
        .AsString();
  }

  // The reason dialog answered with the given reason.
  void motivo(int codigo) {
    // The handler runs later, when the cancel button opens the dialog and motivo has already
    // returned; codigo is therefore captured by value.
    ui.onModal<TF_DigitacaoPedidoCancelamento>([this, codigo](TF_DigitacaoPedidoCancelamento& d) {
      EXPECT_EQ(d.pedido, 1);
      EXPECT_EQ(d.Q_Motivo->RecordCount(), 2);  // the blank reason and reason 2
      d.DBLookupComboBox1->SetKeyValue(Variant(codigo));
      // With the blank reason the confirmation only warns and the dialog stays open, so it has to
      // be left through its exit button. With a real reason confirming is enough.
      if (codigo == 0) {
        ui.expectDlg(mtWarning, "É Necessário Informar o Motivo de Cancelamento!");
        d.btnConfirmar->userClick();
        d.B_Sair->userClick();
      } else {
        d.btnConfirmar->userClick();
      }
    });
  }
};

TEST_F(CancelaMoveTest, AnOrderIsCancelledWithItsReasonAndTheBlankReasonIsRefused) {
  TF_DigitacaoPedido* f = lista();
  ui.expectDlg(mtConfirmation, "Deseja cancelar o pedido selecionado ?").reply(mrYes);
  // Leaving the reason dialog without a reason abandons the whole cancellation, even though the
  // first question was answered Yes.
  motivo(0);
  f->B_Cancela->userClick();
  EXPECT_EQ(situacao(), "A");

  ui.expectDlg(mtConfirmation, "Deseja cancelar o pedido selecionado ?").reply(mrYes);
  motivo(2);
  f->B_Cancela->userClick();
  EXPECT_EQ(
      db.count(
          "VORTA_VEN.PEDIDO",
          "SITUACAO = 'C' AND SEQUENCIAL_MOTIVO_CANCELAMENTO = 2 AND USUARIO_CANCELAMENTO = 'VORTA' AND DATA_CANCELAMENTO IS NOT NULL"),
      1);
  // The list's row shows the cancellation without a new search, and the button is disabled so that
  // the order cannot be cancelled twice.
  EXPECT_EQ(f->MainTable->FieldByName("SITUACAO_PED")->AsString(), "Cancelado");
  EXPECT_FALSE(f->B_Cancela->Enabled());
}

TEST_F(CancelaMoveTest, OrdersTiedToABulletinOrToLiveNotesAreNotCancelled) {
  db.exec(
      R"sql(INSERT INTO VORTA_VEN.BOLETIM_PEDIDO_REFATURADO (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO) VALUES (44, 1))sql");
  TF_DigitacaoPedido* f = lista();
  // No reason handler is queued here: the bulletin stops the cancellation before a reason is asked
  // for. The message names both the order and the bulletin.
  ui.expectDlg(mtConfirmation, "Deseja cancelar o pedido selecionado ?").reply(mrYes);
  ui.expectDlg(
      mtWarning,
      "Não é possivel Cancelar o Pedido 1, ele esta vinculado ao Boletim de Ocorrencia 44");
  f->B_Cancela->userClick();

  // Invoiced: a live note stops it; with every note cancelled it asks again.
  db.exec("DELETE FROM VORTA_VEN.BOLETIM_PEDIDO_REFATURADO");
  db.exec(
      R"sql(INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO, SITUACAO) VALUES (1, 900, 1, 'A'))sql");
  // The note was added behind the screen, so the search is repeated for the row to become
  // "FATURADO", which leads to the check on notes.
  f->B_Localiza->userClick();
  ASSERT_EQ(f->MainTable->FieldByName("CONDICAO_PEDIDO")->AsString(), "FATURADO");
  ui.expectDlg(mtConfirmation, "Deseja cancelar o pedido selecionado ?").reply(mrYes);
  ui.expectDlg(mtWarning, "É necessário cancelar a(s) nota(s) referente(s) a este pedido! ");
  f->B_Cancela->userClick();
  EXPECT_EQ(situacao(), "A");

  // The list is not searched again after this update, yet the next click gets a question instead
  // of the refusal, so the notes' situation is read from the database at the time of the click.
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'C'");
  ui.expectDlg(mtConfirmation, "Deseja cancelar o pedido selecionado ?").reply(mrYes);
  ui.expectDlg(mtConfirmation, "Confirma o cancelamento do pedido?").reply(mrYes);
  motivo(2);
  f->B_Cancela->userClick();
  EXPECT_EQ(situacao(), "C");
}

TEST_F(CancelaMoveTest, ARoutedOrderIsCancelledOnlyWhenTheClerkInsists) {
  db.exec(
      R"sql(INSERT INTO VORTA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO (ID_RETORNO_ROTEIRIZADOR_PEDIDO, ID_RETORNO_ROTEIRIZADOR, CODIGO_EMPRESA, SEQUENCIAL_PEDIDO) VALUES (8, 31, 1, 1))sql");
  TF_DigitacaoPedido* f = lista();
  TF_DigitacaoPedido::TRetornoPedido retorno;
  // idRoteirizador takes the router return's number (31), the one quoted in the question below,
  // and idRoteirizadorPedido the key of the row that ties the order to it (8).
  f->verificaPedidoTemRoteirizador(Variant(1), 1, retorno);
  EXPECT_EQ(retorno.idRoteirizador, 31);
  EXPECT_EQ(retorno.idRoteirizadorPedido, 8);
  // Reuses the structure filled by the first call. When nothing is found idRoteirizador must go
  // back to 0, or the 31 of the earlier call would pass for a result.
  f->verificaPedidoTemRoteirizador(Variant(2), 1, retorno);
  EXPECT_EQ(retorno.idRoteirizador, 0);

  const std::string pergunta =
      "O pedido que está tentando cancelar está vinculado ao roteirizador 31, deseja realmente cancelar o pedido?";
  ui.expectDlg(mtConfirmation, "Deseja cancelar o pedido selecionado ?").reply(mrYes);
  // Answering No ends the attempt before the reason dialog, so a handler is queued just for the
  // second try.
  ui.expectDlg(mtConfirmation, pergunta).reply(mrNo);
  f->B_Cancela->userClick();
  EXPECT_EQ(situacao(), "A");
  ui.expectDlg(mtConfirmation, "Deseja cancelar o pedido selecionado ?").reply(mrYes);
  ui.expectDlg(mtConfirmation, pergunta).reply(mrYes);
  motivo(2);
  f->B_Cancela->userClick();
  EXPECT_EQ(situacao(), "C");
}

TEST_F(CancelaMoveTest, CardOrdersAreCancelledOnlyWhenTheCheckoutHasNothingToUndo) {
  // Both kinds are card kinds and differ in TIPO_INTEGRACAO_API: 2 for kind 7 and 1 for kind 8,
  // whose orders may be cancelled here.
  db.exec(
      R"sql(INSERT INTO VORTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, TIPO, TIPO_INTEGRACAO_API) VALUES (7, 'CT', 2), (8, 'CT', 1))sql");
  TF_DigitacaoPedido* f = lista();
  struct Caso {
    int especie;
    const char* situacaoDepois;
  };
  // Integrated otherwise: never cancelled from here. No link yet: cancelled.
  for (Caso c : {Caso{7, "A"}, Caso{8, "C"}}) {
    SCOPED_TRACE(c.especie);
    // Puts the order back to 'A' along with the kind, so the cases do not depend on their
    // sequence.
    db.exec("UPDATE VORTA_VEN.PEDIDO SET SITUACAO = 'A', ID_ESPECIE_COBRANCA = " +
            std::to_string(c.especie));
    f->B_Localiza->userClick();
    ui.expectDlg(mtConfirmation, "Deseja cancelar o pedido selecionado ?").reply(mrYes);
    // The reason is answered for both kinds; an order of kind 7 keeps its situation all the same.
    motivo(2);
    f->B_Cancela->userClick();
    EXPECT_EQ(situacao(), c.situacaoDepois);
  }
}

// A card order with a payment link: the checkout is asked for the payment
// made through the link, a charge the card still holds is voided and the
// link deleted, each at its own service with the token in the header only;
// then the order is cancelled. A payment that holds no charge (pending,
// expired, cancelled, charged back) is not voided. A step the checkout
// refuses stops the cancellation with its reason, and the order keeps its
// link; the next attempt takes up where that one stopped.
TEST_F(CancelaMoveTest, ACardOrderHasItsPaymentVoidedAndItsLinkDeletedFirst) {
  // The checkout works on a connection of its own.
  SessaoParaConexoesProprias();
  db.exec(
      R"sql(INSERT INTO VORTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, TIPO, TIPO_INTEGRACAO_API, ID_INTEGRACAO_API) VALUES (8, 'CT', 1, 3))sql");
  // The STORED_PROCEDURE column holds the first part of the service's path: 'links' leads to
  // /links/lk-9 and 'orders' to /orders/ON-55/void. The resource names tie each step of the
  // cancellation to its row.
  db.exec(
      "INSERT INTO VORTA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, "
      "NOME_RECURSO, STORED_PROCEDURE) VALUES (1, 3, 'ConsultarPagamentoIDLink', 'links'), "
      "(2, 3, 'CancelarTransacao', 'orders'), (3, 3, 'ExcluirLinkPagamento', 'links')");
  // Builds the checkout's answer for a link that has one payment. The order number ON-55 is known
  // from this answer alone, and the void request needs it in its path.
  auto pagamentos = [](const char* status) {
    return LocalHttpServer::Answer(
        200, std::string(R"({"productId":"p-1","orders":[{"orderNumber":"ON-55",)") +
                 R"("payment":{"status":")" + status +
                 R"(","price":2000,"createdDate":"2024-03-15T10:00:00"}}]})");
  };
  const std::string anulada = LocalHttpServer::Answer(200, R"({"status":5})");
  // The deletion is answered with an empty body, so success has to be judged by the status and not
  // by parsing a result.
  const std::string excluido = LocalHttpServer::Answer(200, "");
  const std::string consulta = "GET /links/lk-9/payments", anula = "PUT /orders/ON-55/void",
                    exclui = "DELETE /links/lk-9";
  // A new payment link, never consulted.
  const char* const kNovo = "ORDER_NUMBER_LINK = NULL, CARTAO_SITUACAO = 'P', ID_LINK = 'lk-9'";
  // respostas and pedidos run in parallel: the server gives one answer for each request expected,
  // in the same order.
  struct Caso {
    const char* nome;
    const char* inicio;  // the order's card columns; nullptr: as the case before left them
    std::vector<std::string> respostas;
    std::vector<std::string> pedidos;  // method and target of each request
    const char* erro;
    const char* depois;  // SITUACAO, CARTAO_SITUACAO, ORDER_NUMBER_LINK, ID_LINK
  };
  // The last field shows how far each attempt came. "C|C|ON-55|" is an order cancelled, its card
  // cancelled and its link cleared. A refused void leaves "A|A|ON-55|lk-9", with the order number
  // already stored by the consultation. A refused deletion leaves "A|C|ON-55|lk-9": the card is
  // done but the order stands. The final case starts from exactly that state and sends just the
  // DELETE, so it must stay directly after it. A pending payment stores no order number, giving
  // "C|C||".
  const Caso casos[] = {
      {"authorised: voided and deleted",
       kNovo,
       {pagamentos("Authorized"), anulada, excluido},
       {consulta, anula, exclui},
       nullptr,
       "C|C|ON-55|"},
      {"expired: nothing to void",
       kNovo,
       {pagamentos("Expired"), excluido},
       {consulta, exclui},
       nullptr,
       "C|C|ON-55|"},
      {"cancelled: nothing to void",
       kNovo,
       {pagamentos("Canceled"), excluido},
       {consulta, exclui},
       nullptr,
       "C|C|ON-55|"},
      {"charged back: nothing to void",
       kNovo,
       {pagamentos("Chargeback"), excluido},
       {consulta, exclui},
       nullptr,
       "C|C|ON-55|"},
      {"pending: no charge yet",
       kNovo,
       {pagamentos("Pending"), excluido},
       {consulta, exclui},
       nullptr,
       "C|C||"},
      {"the void refused",
       kNovo,
       {pagamentos("Authorized"),
        LocalHttpServer::Answer(404, R"({"message":"Pedido inexistente"})")},
       {consulta, anula},
       "Erro cancelamento Cielo (CancelarTransacao) \r{\"errorCode\":\"404\",\"status\":\"Erro\","
       "\"message\":\"Erro ao executar {\\\"message\\\":\\\"Pedido inexistente\\\"}\"}",
       "A|A|ON-55|lk-9"},
      {"voided, but the link stays",
       kNovo,
       {pagamentos("Authorized"), anulada,
        LocalHttpServer::Answer(503, R"({"message":"Servico indisponivel"})")},
       {consulta, anula, exclui},
       "Erro cancelamento Cielo(ExcluirLinkPagamento) \r{\"errorCode\":\"404\",\"status\":\"Erro\","
       "\"message\":\"Erro ao executar {\\\"message\\\":\\\"Servico indisponivel\\\"}\"}",
       "A|C|ON-55|lk-9"},
      {"the retry deletes the link without voiding again",
       nullptr,
       {excluido},
       {exclui},
       nullptr,
       "C|C|ON-55|"},
  };
  TF_DigitacaoPedido* f = lista();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // A new server for each case holds that case's answers, and its address is written to the
    // integration row further down before anything is clicked.
    LocalHttpServer srv(c.respostas);
    db.exec("UPDATE VORTA_VEN.PEDIDO SET SITUACAO = 'A', ID_ESPECIE_COBRANCA = 8");
    // Skipped for the retry, whose card columns must remain as the previous case left them; the
    // order's situation is reset for each case.
    if (c.inicio) db.exec(std::string("UPDATE VORTA_VEN.PEDIDO SET ") + c.inicio);
    db.exec("DELETE FROM VORTA_MAT.INTEGRACAO_API");
    // The token is valid until tomorrow, so no request for a new one is expected among those
    // compared below.
    db.exec(
        "INSERT INTO VORTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, TOKEN, "
        "VALIDADE_TOKEN) VALUES (3, 'CHECKOUT', :U, 'loja-1', 'segredo-9', SYSDATE + 1)",
        {{"U", Variant(srv.Url(""))}});
    f->B_Localiza->userClick();
    ui.expectDlg(mtConfirmation, "Deseja cancelar o pedido selecionado ?").reply(mrYes);
    // Written out instead of calling motivo, because the errors must be collected while the dialog
    // is still open.
    ui.onModal<TF_DigitacaoPedidoCancelamento>([&](TF_DigitacaoPedidoCancelamento& d) {
      d.DBLookupComboBox1->SetKeyValue(Variant(2));
      d.btnConfirmar->userClick();
      // Takes the errors raised by the confirmation. After an error the dialog remains and must be
      // closed by hand, whereas a success closes it.
      auto erros = takeErrors();
      if (c.erro) {
        ASSERT_EQ(erros.size(), 1u);
        EXPECT_EQ(erros[0].Raw, c.erro);
        d.B_Sair->userClick();
      } else {
        EXPECT_TRUE(erros.empty());
      }
    });
    f->B_Cancela->userClick();
    const auto& recebidos = srv.WaitAll();
    // The sizes must match before the loop, which uses the same index in both lists. A count that
    // differs means a step was skipped or repeated.
    ASSERT_EQ(recebidos.size(), c.pedidos.size());
    for (size_t i = 0; i < recebidos.size(); ++i) {
      // The whole target is compared, so a token added to the address would fail here; the next
      // line requires it in the header.
      EXPECT_EQ(recebidos[i].Method + " " + recebidos[i].Target, c.pedidos[i]);
      EXPECT_EQ(recebidos[i].Header("Authorization"), "Bearer segredo-9");
    }
    // Joining with || turns a NULL into nothing in Oracle, so a cleared link or order number shows
    // as an empty place between or after the bars.
    EXPECT_EQ(db.value("SELECT SITUACAO || '|' || CARTAO_SITUACAO || '|' || ORDER_NUMBER_LINK || "
                       "'|' || ID_LINK FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 1")
                  .AsString(),
              c.depois);
  }
}

TEST_F(CancelaMoveTest, OnlyAClosedOrderOffAnyShipmentMoves) {
  struct Caso {
    const char* estado;
    const char* recusa;
  };
  // Each state breaks a single condition for moving, so each message can be traced to its own
  // cause.
  const Caso casos[] = {
      {"SEQUENCIAL_ROMANEIO = 12",
       "Atenção! Não é possível mover este pedido pois o mesmo já foi adicionado no Romaneio 12! Por favor verifique."},
      {"SITUACAO = 'C'",
       "Atenção! Não é possível mover este pedido pois o mesmo encontra-se cancelado! Por favor verifique."},
      {"FECHADO = 0",
       "Atenção! Não é possível mover este pedido pois o mesmo encontra-se aberto! Por favor verifique."},
  };
  TF_DigitacaoPedido* f = lista();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.estado);
    db.exec(std::string("UPDATE VORTA_VEN.PEDIDO SET ") + c.estado);
    f->B_Localiza->userClick();
    // No handler for the move dialog is queued, because the refusal comes before it opens.
    ui.expectDlg(mtWarning, c.recusa);
    f->B_Mover->userClick();
    // Restores all three columns whatever the case changed, so the next one starts from a closed,
    // standing order without a shipment.
    db.exec("UPDATE VORTA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = NULL, SITUACAO = 'A', FECHADO = 1");
  }
}

// The clerk works in companies 1 and 3: company 2 is offered neither by the
// list nor as the destination.
TEST_F(CancelaMoveTest, AMovedOrderIsCancelledHereAndEnteredInTheChosenCompany) {
  db.value("SELECT VORTA_VEN.SQ_PEDIDO.NEXTVAL FROM DUAL");  // order 1 took the first
  // The fixture gave the item key 1 by hand as well; without this the copied item would draw the
  // same key from the sequence.
  db.value("SELECT VORTA_VEN.SQ_ITEM_PEDIDO.NEXTVAL FROM DUAL");
  // Clears the user's company links first, so that companies 1 and 3 are the whole permitted set.
  db.exec("DELETE FROM VORTA.EMPRESA_USUARIO");
  db.exec(
      "INSERT INTO VORTA.EMPRESA_USUARIO (USERNAME, CODIGO_EMPRESA) VALUES (USER, 1), (USER, 3)");
  TF_DigitacaoPedido* f = lista();
  EXPECT_FALSE(f->Q_Empresa->Locate("CODIGO_EMPRESA", Variant(2)));
  EXPECT_TRUE(f->Q_Empresa->Locate("CODIGO_EMPRESA", Variant(3)));
  ui.onModal<TF_DigitacaoPedidoMover>([this](TF_DigitacaoPedidoMover& d) {
    EXPECT_EQ(d.txtEmpresa->Caption, "1 - (01) FRIGO");
    EXPECT_EQ(d.txtAgente->Caption, "77 - JOAO");
    EXPECT_EQ(d.txtCliente->Caption, "501 - ACOUGUE");
    EXPECT_EQ(d.txtCategoria->Caption, "3 - VENDA");
    EXPECT_EQ(d.txtTotalPedido->Caption, "20,00");
    // Neither the order's own company nor one the clerk may not work in.
    EXPECT_EQ(d.Q_Empresa->RecordCount(), 1);
    EXPECT_FALSE(d.Q_Empresa->Locate("CODIGO_EMPRESA", Variant(1)));
    EXPECT_FALSE(d.Q_Empresa->Locate("CODIGO_EMPRESA", Variant(2)));
    d.ComboEmpresa->SetKeyValue(Variant(3));
    ui.expectDlg(
          mtConfirmation,
          "O Pedido 1 será cancelado na Empresa 1 e será movido para a Empresa 3. Confirma a operação?")
        .reply(mrNo);
    d.B_Confirmar->userClick();
    // Answering No keeps the dialog open with the destination still chosen; the second
    // confirmation names company 3 without a new selection.
    EXPECT_TRUE(d.Modal());
    ui.expectDlg(
          mtConfirmation,
          "O Pedido 1 será cancelado na Empresa 1 e será movido para a Empresa 3. Confirma a operação?")
        .reply(mrYes);
    d.B_Confirmar->userClick();
  });
  f->B_Mover->userClick();
  // The order is not carried over but closed here and copied: the original becomes 'C', and the
  // new one in company 3 points back to it through SEQUENCIAL_PEDIDO_ORIGEM.
  EXPECT_EQ(situacao(), "C");
  EXPECT_EQ(
      db.count(
          "VORTA_VEN.PEDIDO",
          "CODIGO_EMPRESA = 3 AND SITUACAO = 'A' AND SEQUENCIAL_PEDIDO_ORIGEM = 1 AND SEQUENCIAL_ROMANEIO IS NULL AND CODIGO_CLIENTE = 10"),
      1);
  // The item must follow under the new order's key with its quantity of 10 unchanged.
  EXPECT_EQ(
      db.count(
          "VORTA_VEN.ITEM_PEDIDO I",
          "I.SEQUENCIAL_PEDIDO IN (SELECT SEQUENCIAL_PEDIDO FROM VORTA_VEN.PEDIDO WHERE CODIGO_EMPRESA = 3) AND I.QUANTIDADE = 10"),
      1);
}

}  // namespace
}  // namespace vorta
