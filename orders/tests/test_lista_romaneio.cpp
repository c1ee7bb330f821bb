/*
 * Checks how the order list hands its orders over to shipments: who may open the shipment forms,
 * which orders they offer, and the checks on overdue clients and mixed freight. The fixture sets
 * up a company, a client and a user with the right to create shipments, and lista opens the form
 * and searches straight away. Some tests go through B_GerarRomaneio and act inside the modal form,
 * while others call the form's checks directly. Parameters changed after opening reach those
 * checks at once, but the choice of shipment screen needs ReabreParametros.
 */
#include <gtest/gtest.h>

#include <string>

#include "frame/U_Login_Confirmacao.h"
#include "frame/tests/FrameTest.h"
#include "orders/U_Adiciona_Pedido_Romaneio.h"
#include "orders/U_Adiciona_Pedido_Romaneio_Carregamento.h"
#include "orders/U_DigitacaoPedido.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Keys.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {
namespace {

// The list of company 1 and what it hands to the shipment forms. The
// fixture's today is 15/03/2024 (45366).
class ListaRomaneioTest : public FrameTest {
 protected:
  // The company parameters start with the debt check on and the freight check off.
  // FILTRO_DIGITACAO_PEDIDO 'E' is there so that a test can see it arrive in the shipment form.
  ListaRomaneioTest() {
    db.exec("INSERT INTO VORTA.CONFIG_VORTA (GERAR_ROMANEIO_PEDIDO) VALUES (1)");
    db.exec("INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'FRIGO')");
    db.exec(
        R"sql(INSERT INTO VORTA_VEN.PARAMETROS (CODIGO_EMPRESA, FRETE_PADRAO, FILTRO_DIGITACAO_PEDIDO, VALIDA_CLIENTE_DEV_ROMANEIO) VALUES (1, '9', 'E', 1))sql");
    db.exec("INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, NOME, FANTASIA) VALUES (1, 'ACME', 'A')");
    db.exec(
        R"sql(INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL) VALUES (10, 1, 'ACME LTDA'))sql");
    db.exec(
        R"sql(INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, USERNAME, VISUALIZAR_PEDIDOS, PERMITE_GERAR_ROM_TELA_PEDIDO, ALTERAR_PEDIDOS) VALUES (1, 'VORTA', 1, 1, 0))sql");
    db.exec("INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, PESO_BRUTO) VALUES (1, 2)");
    db.exec(
        R"sql(INSERT INTO VORTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES (1, 'CARTEIRA', 'CA'))sql");
  }

  // A closed, approved order of client 10 emitted `dias` days ago.
  void pedido(int seq, int dias = 0) {
    db.exec(
        R"sql(INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, DATA_EMISSAO, SITUACAO, FECHADO, USUARIO_DIGITACAO) VALUES (:S, :S, 1, 10, :D, 'A', 1, 'VORTA'))sql",
        {{"S", Variant(seq)}, {"D", Variant(TDateTime(45366.0 - dias))}});
    db.exec(
        R"sql(INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA) VALUES (:S, :S, 1, 10, 3, 'U'))sql",
        {{"S", Variant(seq)}});
  }

  // The search runs here, so orders must be inserted beforehand to be in the list. With no orders
  // the form is still usable for the checks that query the database themselves.
  TF_DigitacaoPedido* lista() {
    auto* f = make<TF_DigitacaoPedido>(&Application(), "F_DigitacaoPedido");
    f->Show();
    f->B_Localiza->userClick();
    return f;
  }

  // What the client owes, as each case of the overdue check sets it.
  void deve(const std::string& sql) {
    // An empty text stands for a client with no debt added, and nothing is executed for it.
    if (!sql.empty()) db.exec(sql);
  }
};

// No order is inserted: the right is refused even with an empty list.
TEST_F(ListaRomaneioTest, AUserWithoutTheRightGetsNoShipmentForm) {
  db.exec("UPDATE VORTA_RH.FUNCIONARIO SET PERMITE_GERAR_ROM_TELA_PEDIDO = 0");
  TF_DigitacaoPedido* f = lista();
  ui.expectDlg(mtWarning, "Atenção! Usuário sem permissão para gerar romaneio! Verifique!");
  f->B_GerarRomaneio->userClick();
}

TEST_F(ListaRomaneioTest, TheShipmentFormOffersOnlyTheOrdersTheListShows) {
  pedido(1);
  pedido(2, 3);  // not in today's list
  TF_DigitacaoPedido* f = lista();
  ASSERT_EQ(f->MainTable->RecordCount(), 1);
  // Starts at -1 so that a form that never opened can be told from one that offered no orders.
  int oferecidos = -1;
  ui.onModal<TF_AdicionaPedidoRomaneio>([&](TF_AdicionaPedidoRomaneio& tela) {
    oferecidos = tela.Q_Pedidos->RecordCount();
    // The shipment form works on the list form's own ListaRomaneio through a pointer, so the list
    // form has to outlive it.
    EXPECT_EQ(tela.Lista, &f->ListaRomaneio);
    EXPECT_EQ(tela.vFiltro_digitacao_pedido, "E");
    tela.B_Sair->userClick();
  });
  f->B_GerarRomaneio->userClick();
  EXPECT_EQ(oferecidos, 1);
  EXPECT_FALSE(f->ChamadaTelaDetalhe);

  // A company that loads by order builds the shipment on the loading-order
  // screen, on the same orders.
  db.exec(R"sql(UPDATE VORTA_VEN.PARAMETROS SET UTILIZA_ORDEM_CARREGAMENTO = 1)sql");
  // The open form keeps the parameters it has read, so the new setting decides the screen only
  // after they are reopened.
  f->ReabreParametros();
  oferecidos = -1;
  ui.onModal<TF_AdicionaPedidoRomaneioCarregamento>(
      [&](TF_AdicionaPedidoRomaneioCarregamento& tela) {
        oferecidos = tela.Q_Pedidos->RecordCount();
        tela.B_Sair->userClick();
      });
  f->B_GerarRomaneio->userClick();
  EXPECT_EQ(oferecidos, 1);
}

// Field 5 turns the search text into a sales team and field 6 into a region. The other answer
// stays "0", and spaces around the text are dropped: " 12 " gives "12".
TEST_F(ListaRomaneioTest, SearchBoxTellsTheShipmentFormsTheTeamOrRegion) {
  TF_DigitacaoPedido* f = lista();
  EXPECT_EQ(f->EqpVenda(), "0");
  EXPECT_EQ(f->RegVenda(), "0");
  f->ComboCampo->SetItemIndex(5);
  f->Word_Search->SetText(" 12 ");
  EXPECT_EQ(f->EqpVenda(), "12");
  EXPECT_EQ(f->RegVenda(), "0");
  f->ComboCampo->SetItemIndex(6);
  EXPECT_EQ(f->RegVenda(), "12");
  EXPECT_EQ(f->ListaRomaneio.RegVenda(), "12");
}

// Only what the company's own branch is owed and cheques returned with a
// reason make the client overdue.
TEST_F(ListaRomaneioTest, OverdueClientsAreThoseWithOpenDebtsOfTheCompany) {
  struct Caso {
    const char* nome;
    const char* debito;
    bool pergunta;
  };
  // The titles differ by one column at a time. CODIGO_EMPRESA_LOCAL decides whose debt it is, so
  // company 2 with local 1 counts and company 1 with local 2 does not. A title due on 45366,
  // today, is not overdue yet, while 45300 is.
  const Caso casos[] = {
      {"nothing owed", "", false},
      {"title of the company's branch",
       R"sql(INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, DATA_VENCIMENTO, ID_ESPECIE_COBRANCA) VALUES (1, 2, 1, 10, 45300, 1))sql",
       true},
      {"title of another branch",
       R"sql(INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, DATA_VENCIMENTO, ID_ESPECIE_COBRANCA) VALUES (1, 1, 2, 10, 45300, 1))sql",
       false},
      {"title not yet due",
       R"sql(INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, DATA_VENCIMENTO, ID_ESPECIE_COBRANCA) VALUES (1, 1, 1, 10, 45366, 1))sql",
       false},
      {"cheque returned with a reason",
       R"sql(INSERT INTO VORTA_FIN.MOVIMENTO_CHEQUE_PRE (ID_MOVIMENTO_CHEQUE_PRE, SEQUENCIAL_CHEQUE_PRE, TIPO, MOTIVO_DEVOLUCAO) VALUES (1, 1, 2, 11))sql",
       true},
      {"cheque movement without a return reason",
       R"sql(INSERT INTO VORTA_FIN.MOVIMENTO_CHEQUE_PRE (ID_MOVIMENTO_CHEQUE_PRE, SEQUENCIAL_CHEQUE_PRE, TIPO, MOTIVO_DEVOLUCAO) VALUES (1, 1, 2, NULL))sql",
       false},
  };
  TF_DigitacaoPedido* f = lista();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec("DELETE FROM VORTA_FIN.TITULO_RECEBER");
    db.exec("DELETE FROM VORTA_FIN.CHEQUE_PRE");
    db.exec("DELETE FROM VORTA_FIN.MOVIMENTO_CHEQUE_PRE");
    // The cheque is present in every case, and its date 45301 has passed. That alone is no debt,
    // as the "nothing owed" case shows; the movement with a reason makes it one.
    db.exec(
        R"sql(INSERT INTO VORTA_FIN.CHEQUE_PRE (SEQUENCIAL_CHEQUE_PRE, CODIGO_EMPRESA, CODIGO_CLIENTE, DATA_VENCIMENTO) VALUES (1, 1, 10, 45301))sql");
    deve(c.debito);
    // The question is expected only where a debt counts, and the answer No makes the check return
    // false.
    if (c.pergunta) ui.expectBox("possui título vencido desde").containing().reply(IDNO);
    EXPECT_EQ(f->validaClienteInadimplenteRomaneio(Variant(1), Variant(10)), !c.pergunta);
    // Checked inside the loop so that a question that was never asked is reported under the case
    // it belongs to.
    ui.verifyAllConsumed();
  }
  // A company that does not check debts lets everyone in.
  db.exec("UPDATE VORTA_VEN.PARAMETROS SET VALIDA_CLIENTE_DEV_ROMANEIO = 0");
  db.exec(
      R"sql(INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, DATA_VENCIMENTO, ID_ESPECIE_COBRANCA) VALUES (9, 1, 1, 10, 45300, 1))sql");
  EXPECT_TRUE(f->validaClienteInadimplenteRomaneio(Variant(1), Variant(10)));
  // When no question was asked, the order goes in under the user who is logged on.
  EXPECT_EQ(f->ListaRomaneio.usuarioInclusaoRomaneio, "VORTA");
}

TEST_F(ListaRomaneioTest, TheQuestionNamesTheClientAndTheEarliestDueDate) {
  // Two titles are overdue, and the question must quote the older one: 45290 is 30/12/2023, ten
  // days before 45300.
  db.exec(
      R"sql(INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, DATA_VENCIMENTO, ID_ESPECIE_COBRANCA) VALUES (1, 1, 1, 10, 45300, 1), (2, 1, 1, 10, 45290, 1))sql");
  TF_DigitacaoPedido* f = lista();
  // Yes alone does not let the order in. It leads to the supervisor's login, and cancelling that
  // has the same result as answering No.
  ui.expectBox(
        "O cliente \"10 - ACME LTDA\" possui título vencido desde 30/12/2023. Confirma a inclusão deste pedido no Romaneio?")
      .withCaption(".:Aviso:.")
      .reply(IDYES);
  // The supervisor does not connect: the order stays out.
  ui.onModal<TF_Login_Confirmacao>([](TF_Login_Confirmacao& l) { l.B_Cancela->userClick(); });
  EXPECT_FALSE(f->validaClienteInadimplenteRomaneio(Variant(1), Variant(10)));

  // A supervisor with the right lets the order in under his own name.
  db.addUser("MARIA", "segredo");
  // The login needs both the database user and an employee row with PERMITE_CLIENTE_DEV_ROMANEIO,
  // which is the right that counts here.
  db.exec(
      R"sql(INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, USERNAME, PERMITE_CLIENTE_DEV_ROMANEIO) VALUES (2, 'MARIA', 1))sql");
  ui.expectBox("possui título vencido desde").containing().reply(IDYES);
  ui.onModal<TF_Login_Confirmacao>([](TF_Login_Confirmacao& l) {
    l.Usuario->typeAndLeave("MARIA");
    l.Senha->typeText("segredo");
    l.pressKey(VK_RETURN);
  });
  EXPECT_TRUE(f->validaClienteInadimplenteRomaneio(Variant(1), Variant(10)));
  EXPECT_EQ(f->ListaRomaneio.usuarioInclusaoRomaneio, "MARIA");
}

// The row in ROMANEIO remains after the order is refused, ready for other orders, while the order
// keeps no link to it and is still offered.
TEST_F(ListaRomaneioTest, AShipmentCreatedForARefusedOrderStaysOpenAndEmpty) {
  pedido(1);
  db.exec(
      R"sql(INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, DATA_VENCIMENTO, ID_ESPECIE_COBRANCA) VALUES (1, 1, 1, 10, 45300, 1))sql");
  TF_DigitacaoPedido* f = lista();
  ui.onModal<TF_AdicionaPedidoRomaneio>([&](TF_AdicionaPedidoRomaneio& tela) {
    // Registered inside the handler, just before the click on b_Adiciona that raises the question.
    ui.expectBox("possui título vencido desde").containing().reply(IDNO);
    tela.DBGrid1->userClickRow(0);
    tela.b_Adiciona->userClick();
    EXPECT_FALSE(tela.Q_Pedido_Romaneio->Active());
    EXPECT_EQ(tela.Q_Pedidos->RecordCount(), 1);
    EXPECT_TRUE(tela.b_Romaneio->Visible());
    tela.B_Sair->userClick();
  });
  f->B_GerarRomaneio->userClick();
  EXPECT_EQ(db.count("VORTA_VEN.ROMANEIO", "EXPEDIDO = 0"), 1);
  EXPECT_EQ(db.count("VORTA_VEN.PEDIDO", "SEQUENCIAL_ROMANEIO IS NOT NULL"), 0);
}

// The check reads the orders linked to the shipment from the database, not from the list, which
// was searched before any order existed. No ROMANEIO row with key 7 is needed.
TEST_F(ListaRomaneioTest, FreightModalitiesMayNotMixWhenTheCompanySaysSo) {
  db.exec("UPDATE VORTA_VEN.PARAMETROS SET VALIDAR_TIPO_FRETE_ROMANEIO = 1");
  TF_DigitacaoPedido* f = lista();
  EXPECT_TRUE(f->ValidaTipoFretePedidoRomaneio("7"));  // no orders yet
  pedido(1);
  pedido(2);
  // Both orders join shipment 7 with modality 0, which is allowed. Moving only order 2 to modality
  // 1 makes two kinds in one shipment and brings up the message.
  db.exec("UPDATE VORTA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 7, CODIGO_MODALIDADE_FRETE = 0");
  EXPECT_TRUE(f->ValidaTipoFretePedidoRomaneio("7"));
  db.exec("UPDATE VORTA_VEN.PEDIDO SET CODIGO_MODALIDADE_FRETE = 1 WHERE SEQUENCIAL_PEDIDO = 2");
  ui.expectBox(
        "Atenção!\rNão podem ser misturados em um mesmo Romaneio pedidos com Modalidades de Frete diferentes. Verifique!")
      .withCaption("Atenção");
  EXPECT_FALSE(f->ValidaTipoFretePedidoRomaneio("7"));
  // With the setting off, the same mixture passes without a message.
  db.exec("UPDATE VORTA_VEN.PARAMETROS SET VALIDAR_TIPO_FRETE_ROMANEIO = 0");
  EXPECT_TRUE(f->ValidaTipoFretePedidoRomaneio("7"));
}

}  // namespace
}  // namespace vorta
