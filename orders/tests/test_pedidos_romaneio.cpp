/*
 * Drives two screens that put sales orders on a shipment, working their buttons as a clerk would
 * and then checking both the stored rows and what the screen shows. A case first writes its orders
 * with pedido, then opens a screen with abre or abreCarregamento, because the list of offered
 * orders is read on opening. Rows changed later count when the screen next reads them. Answers to
 * dialogs are registered before the click that raises them. The second fixture builds on the
 * first, so both screens run on the same company, client and product.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/C_PesquisaGlobal5.h"
#include "frame/RotinasTextoSQL.h"
#include "frame/tests/FrameTest.h"
#include "orders/U_Adiciona_Pedido_Romaneio.h"
#include "orders/U_Adiciona_Pedido_Romaneio_Carregamento.h"
#include "orders/tests/ListaFixa.h"
#include "platform/core/Exceptions.h"

namespace vorta {
namespace {

// Holds the smallest set of rows the screens need, so that a case states just what differs from an
// ordinary order that can be shipped.
class PedidosRomaneioTest : public FrameTest {
 protected:
  // Several expected values come from here: freight '9' ends up on a new shipment, 'ACME' is the
  // name shown for the client, and a gross weight of 2 per unit gives the weights in the totals.
  PedidosRomaneioTest() {
    db.exec(R"sql(
      INSERT INTO VORTA_VEN.PARAMETROS (CODIGO_EMPRESA, FRETE_PADRAO, UTILIZA_ORDEM_ENTREGA)
      VALUES (1, '9', 0)
    )sql");
    db.exec(
        R"sql(INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, NOME, FANTASIA) VALUES (1, 'ACME', 'A'))sql");
    db.exec(R"sql(INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE) VALUES (10, 1))sql");
    db.exec(
        R"sql(INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, PESO_BRUTO) VALUES (1, 2))sql");
  }

  // A closed, approved order of company 1 with one item of 10 units.
  void pedido(int seq, const std::string& extra = "", const std::string& valores = "") {
    // The extra columns of a case are the test's own, never typed by a person.
    db.exec(std::string(R"sql(
      INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA,
                                    CODIGO_CLIENTE, DATA_EMISSAO, SITUACAO, FECHADO,
                                    USUARIO_DIGITACAO)sql") +
                extra + ") VALUES (:S, :S, 1, 10, 45366, 'A', 1, 'VORTA'" + valores + ")",
            {{"S", Variant(seq)}});
    // The item takes the order's own number as its key, so item 2 belongs to order 2, and a case
    // may count on that. At 10 units of 3.00 and a gross weight of 2, an order is worth 30.00 and
    // weighs 20 kg.
    db.exec(R"sql(
      INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO,
                                         SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO,
                                         TIPO_UNIDADE_MEDIDA)
      VALUES (:S, :S, 1, 10, 3, 'U')
    )sql",
            {{"S", Variant(seq)}});
  }

  // Lista and the filter have to be set before Show, since showing the screen loads the orders.
  // Whatever a case wants in the first list must be in the tables before this call.
  TF_AdicionaPedidoRomaneio* abre() {
    auto* tela = make<TF_AdicionaPedidoRomaneio>(&Application(), "F_AdicionaPedidoRomaneio");
    tela->Lista = &lista;
    tela->vFiltro_digitacao_pedido = "E";
    tela->Show();
    return tela;
  }

  // Reads the loading position from the table and not from the grid, so a check proves that the
  // move was stored.
  double ordem(int seq) {
    return db
        .value(
            R"sql(SELECT ORDEM_CARREGAMENTO FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :S)sql",
            {{"S", Variant(seq)}})
        .AsFloat();
  }

  // The screens get a pointer to this one object, so a case that opens two screens has them share
  // it.
  ListaFixa lista;
};

// Orders 2 to 8 each miss one condition and are otherwise like order 1, so a count above one
// points to a single condition no longer applied.
TEST_F(PedidosRomaneioTest, OnlyClosedShippableOrdersAreOffered) {
  pedido(1);
  pedido(2);  // not closed
  db.exec(R"sql(UPDATE VORTA_VEN.PEDIDO SET FECHADO = 0 WHERE SEQUENCIAL_PEDIDO = 2)sql");
  pedido(3, ", SITUACAO_SINTEGRA", ", 'N'");   // registry not consulted
  pedido(4, ", SEQUENCIAL_ROMANEIO", ", 99");  // already on a shipment
  pedido(8);
  db.exec(R"sql(UPDATE VORTA_VEN.PEDIDO SET SITUACAO = 'C' WHERE SEQUENCIAL_PEDIDO = 8)sql");
  pedido(5);
  // An order with no user who entered it is left out as well.
  db.exec(
      R"sql(UPDATE VORTA_VEN.PEDIDO SET USUARIO_DIGITACAO = NULL WHERE SEQUENCIAL_PEDIDO = 5)sql");
  // Without items the order has nothing to ship and is not offered.
  pedido(6);
  db.exec(R"sql(DELETE FROM VORTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 6)sql");
  pedido(7);  // outside the list's period
  // 45336 is 30 days before the 45366 that pedido gives the other orders.
  db.exec(R"sql(UPDATE VORTA_VEN.PEDIDO SET DATA_EMISSAO = 45336 WHERE SEQUENCIAL_PEDIDO = 7)sql");
  auto* tela = abre();
  ASSERT_EQ(tela->Q_Pedidos->RecordCount(), 1);
  EXPECT_EQ(tela->Q_Pedidos->FieldByName("SEQUENCIAL_PEDIDO")->AsInteger(), 1);
  EXPECT_DOUBLE_EQ(tela->Q_Pedidos->FieldByName("VALOR_TOTAL")->AsFloat(), 30);
  EXPECT_TRUE(tela->b_Adiciona->Enabled());
  EXPECT_FALSE(tela->b_enviar->Enabled());
}

TEST_F(PedidosRomaneioTest, BuildsMovesAndReleasesAShipment) {
  pedido(1);
  pedido(2);
  pedido(3);
  auto* tela = abre();
  // Rows count from zero, so rows 0 and 2 are orders 1 and 3. Order 2 is skipped on purpose, to
  // show that it stays on offer and that positions run on without a gap.
  tela->DBGrid1->userClickRow(0);
  tela->DBGrid1->userClickRow(2, ssCtrl);
  tela->b_Adiciona->userClick();

  // MAX over an empty table gives NULL, so this stops the test if no shipment was made.
  const Variant romaneio = db.value("SELECT MAX(SEQUENCIAL_ROMANEIO) FROM VORTA_VEN.ROMANEIO");
  ASSERT_FALSE(romaneio.IsNull());
  EXPECT_EQ(
      db.count(
          "VORTA_VEN.ROMANEIO",
          "USUARIO_VISTO = 'VORTA' AND EXPEDIDO = 0 AND CODIGO_MODALIDADE_FRETE = 9 AND CODIGO_EMPRESA = 1"),
      1);
  EXPECT_EQ(db.count("VORTA_VEN.PEDIDO",
                     "SEQUENCIAL_ROMANEIO IS NOT NULL AND USUARIO_INCLUSAO_ROMANEIO = 'VORTA'"),
            2);
  EXPECT_EQ(ordem(1), 1);
  EXPECT_EQ(ordem(3), 2);
  EXPECT_EQ(tela->Label4->Caption, "2");
  // Two orders of 20 kg, written with a decimal comma and three places.
  EXPECT_EQ(tela->Label5->Caption, "40,000 KG");
  EXPECT_EQ(tela->Q_Pedidos->RecordCount(), 1);
  EXPECT_FALSE(tela->B_Sair->Enabled());
  EXPECT_TRUE(tela->b_enviar->Enabled());

  // Order 3 moves ahead of order 1.
  tela->Q_Pedido_Romaneio->Last();
  // The cursor stands on order 3 at position 2. Moving up swaps it with order 1, and the cursor
  // follows the order, not the row; being first now, it can go no higher and the button is
  // disabled.
  tela->b_Sobe->userClick();
  EXPECT_EQ(ordem(3), 1);
  EXPECT_EQ(ordem(1), 2);
  EXPECT_EQ(tela->Q_Pedido_Romaneio->FieldByName("SEQUENCIAL_PEDIDO")->AsInteger(), 3);
  EXPECT_FALSE(tela->b_Sobe->Enabled());

  // With delivery order the order loaded last is delivered first.
  db.exec(R"sql(UPDATE VORTA_VEN.PARAMETROS SET UTILIZA_ORDEM_ENTREGA = 1)sql");
  // The stored positions are turned round on release: order 1 goes from 2 to 1 and order 3 from 1
  // to 2. The parameter was changed with the screen already open, so the release has to use its
  // current value.
  tela->Edit1->SetText("doca 2");
  tela->b_enviar->userClick();
  EXPECT_EQ(db.count("VORTA_VEN.ROMANEIO", "EXPEDIDO = 1 AND OBSERVACOES = 'doca 2'"), 1);
  EXPECT_EQ(ordem(1), 1);
  EXPECT_EQ(ordem(3), 2);
  EXPECT_FALSE(tela->Q_Pedido_Romaneio->Active());
  EXPECT_TRUE(tela->B_Sair->Enabled());
}

TEST_F(PedidosRomaneioTest, ReleaseWithoutSalesParametersChangesNothing) {
  pedido(1);
  auto* tela = abre();
  tela->DBGrid1->userClickRow(0);
  tela->b_Adiciona->userClick();
  // The parameters are deleted after the shipment is built, as the case is about the release
  // alone. The shipment must stay unreleased and open on the screen.
  db.exec(R"sql(DELETE FROM VORTA_VEN.PARAMETROS)sql");
  ui.expectDlg(
      mtWarning,
      "É necessário configurar o tipo da ordem do romaneio \rno programa de parâmetros de vendas. ");
  tela->b_enviar->userClick();
  EXPECT_EQ(db.count("VORTA_VEN.ROMANEIO", "EXPEDIDO = 0"), 1);
  EXPECT_TRUE(tela->Q_Pedido_Romaneio->Active());
}

TEST_F(PedidosRomaneioTest, RemovingRenumbersAndTheLastOrderTakesTheShipmentAway) {
  pedido(1);
  pedido(2);
  pedido(3);
  auto* tela = abre();
  tela->b_Adiciona_Todos->userClick();
  EXPECT_EQ(ordem(1), 1);
  EXPECT_EQ(ordem(3), 3);

  tela->DBGrid2->userClickRow(0);
  tela->b_Remove->userClick();
  // An order off the shipment reads as position 0, and those behind it move up by one.
  EXPECT_EQ(ordem(1), 0);
  EXPECT_EQ(ordem(2), 1);
  EXPECT_EQ(ordem(3), 2);
  EXPECT_EQ(tela->Label4->Caption, "2");

  // With its last order gone the shipment's own row is deleted too, which is why the screen may be
  // left again.
  tela->b_Remove_Todos->userClick();
  EXPECT_EQ(db.count("VORTA_VEN.PEDIDO", "SEQUENCIAL_ROMANEIO IS NOT NULL"), 0);
  EXPECT_EQ(db.count("VORTA_VEN.ROMANEIO"), 0);
  EXPECT_EQ(tela->Label4->Caption, "0");
  EXPECT_TRUE(tela->B_Sair->Enabled());
}

// Order 1 could be removed by itself, yet it stays: one invoiced order refuses the whole removal.
TEST_F(PedidosRomaneioTest, AnInvoicedOrderStopsTheRemovalWithNothingChanged) {
  pedido(1);
  pedido(2);
  db.exec(R"sql(UPDATE VORTA_VEN.PEDIDO SET SITUACAO = 'F' WHERE SEQUENCIAL_PEDIDO = 2)sql");
  auto* tela = abre();
  tela->b_Adiciona_Todos->userClick();
  ui.expectDlg(mtError, "Operação não Permitida! O Pedido (2), está Faturado!");
  tela->b_Remove_Todos->userClick();
  EXPECT_EQ(db.count("VORTA_VEN.PEDIDO", "SEQUENCIAL_ROMANEIO IS NOT NULL"), 2);
  // The refused removal must also leave no rows under key 0 in this shared table.
  EXPECT_EQ(db.count("VORTA.CLAUSULA_IN", "CHAVE = 0"), 0);
}

TEST_F(PedidosRomaneioTest, ClosingWithOrdersAsksToReleaseOrRemove) {
  pedido(1);
  auto* tela = abre();
  tela->DBGrid1->userClickRow(0);
  tela->b_Adiciona->userClick();
  // Answering "No" does not keep the shipment for later: its order is set free and the shipment
  // deleted.
  ui.expectDlg(mtConfirmation, "Deseja enviar o romaneio gerado para expedição ?").reply(mrNo);
  tela->Close();
  EXPECT_EQ(db.count("VORTA_VEN.ROMANEIO"), 0);
  EXPECT_EQ(db.count("VORTA_VEN.PEDIDO", "SEQUENCIAL_ROMANEIO IS NULL"), 1);
}

TEST_F(PedidosRomaneioTest, NothingSelectedIsRefused) {
  pedido(1);
  auto* tela = abre();
  ui.expectDlg(
      mtError,
      "Selecione o(s) pedido(s) mantendo a tecla CTRL pressionada e clicando na linha desejada !");
  tela->b_Adiciona->userClick();
  EXPECT_EQ(db.count("VORTA_VEN.ROMANEIO"), 0);
}

TEST_F(PedidosRomaneioTest, OffersOrdersWorthTheMinimumShowsTheDeliveryPlaceAndSortsByTitle) {
  // Agent 20 sells charge kind 3 from 50.00 on; each order is worth 30.00.
  db.exec(R"sql(
    INSERT INTO VORTA_FIN.ESPECIE_COBRANCA_REPRES (CODIGO_REPRESENTANTE, ID_ESPECIE_COBRANCA,
                                                   PEDIDO_MINIMO)
    VALUES (20, 3, 50)
  )sql");
  db.exec(
      R"sql(UPDATE VORTA_VEN.ENTIDADE SET ENDERECO = 'RUA A', NUMERO = '1', CIDADE = 'DOURADOS')sql");
  db.exec(R"sql(
    INSERT INTO VORTA_FIN.LOCAL_ENTREGA (SEQUENCIAL_LOCAL_ENTREGA, CODIGO_CLIENTE, ENDERECO, NUMERO,
                                         CIDADE)
    VALUES (5, 10, 'AV B', '200', 'ITAPORA')
  )sql");
  pedido(1, ", CODIGO_REPRESENTANTE, ID_ESPECIE_COBRANCA", ", 20, 3");
  pedido(2, ", SEQUENCIAL_LOCAL_ENTREGA", ", 5");
  // Order 2 is now worth 15.00 against the 30.00 of order 1, which gives the sort at the end a
  // clear result. It is offered although it is worth less than 50.00, because it carries neither
  // the agent nor the charge kind that the minimum belongs to.
  db.exec(R"sql(UPDATE VORTA_VEN.ITEM_PEDIDO SET QUANTIDADE = 5 WHERE SEQUENCIAL_PEDIDO = 2)sql");
  auto* tela = abre();
  // Below the minimum: not offered, unless the client has exactly one
  // charge kind of its own.
  ASSERT_EQ(tela->Q_Pedidos->RecordCount(), 1);
  EXPECT_EQ(tela->Q_Pedidos->FieldByName("LOCAL_ENTREGA")->AsString(), "AV B - 200 ,ITAPORA");
  db.exec(R"sql(
    INSERT INTO VORTA_FIN.ESPECIE_COBRANCA_CLIENTE (CODIGO_CLIENTE, ID_ESPECIE_COBRANCA)
    VALUES (10, 3)
  )sql");
  // The click makes the list load again with the client's new charge kind. Both orders were
  // entered by 'VORTA', and the count shows that neither is dropped.
  tela->chkMeusPedidos->userClick();
  ASSERT_EQ(tela->Q_Pedidos->RecordCount(), 2);
  tela->Q_Pedidos->Locate("SEQUENCIAL_PEDIDO", Variant(1));
  // Order 1 names no delivery place, so the address of the client's entity is shown instead.
  EXPECT_EQ(tela->Q_Pedidos->FieldByName("LOCAL_ENTREGA")->AsString(), "RUA A - 1 ,DOURADOS");

  // The clients named by their company name.
  tela->rdgNomeSocialRazaoSocial->userSelect(1);
  EXPECT_EQ(tela->DBGrid1->Columns(5)->Caption, "Razão Social");
  EXPECT_EQ(tela->DBGrid1->CellValue(0, tela->DBGrid1->Columns(5)).AsString(), "ACME");

  // A title click sorts the list by the column.
  tela->DBGrid1->userClickColumnHeader(tela->DBGrid1->GetColumnByFieldName("VALOR_TOTAL"));
  // Ascending by value, the 15.00 of order 2 comes before the 30.00 of order 1.
  tela->Q_Pedidos->First();
  EXPECT_EQ(tela->Q_Pedidos->FieldByName("SEQUENCIAL_PEDIDO")->AsInteger(), 2);
}

// The loading-order screen on the same orders.
class CarregamentoTest : public PedidosRomaneioTest {
 protected:
  // With `entregues`, as the order list opens it with orders handed over.
  TF_AdicionaPedidoRomaneioCarregamento* abreCarregamento(bool entregues = false) {
    auto* tela = make<TF_AdicionaPedidoRomaneioCarregamento>(&Application(), "");
    tela->Lista = &lista;
    tela->vFiltro_digitacao_pedido = "E";
    // The marker in the query has to be replaced before Show runs it. The condition keeps just the
    // orders listed under key 2, so the rows there decide what is offered.
    if (entregues)
      SubstituiNoSQL(
          tela->Q_PedidosEquipe, "/*FILTRO_PEDIDOS*/",
          " AND EXISTS (SELECT 1 FROM VORTA.CLAUSULA_IN WHERE CHAVE = 2 AND NUMERO = PEDIDO.SEQUENCIAL_PEDIDO) ");
    tela->Show();
    return tela;
  }
  // Gives the orders in the list's own sequence and leaves the cursor at the end, so a case must
  // pick a row again before it reads the current order.
  std::vector<int> oferecidos(TF_AdicionaPedidoRomaneio* tela) {
    std::vector<int> out;
    for (tela->Q_Pedidos->First(); !tela->Q_Pedidos->Eof(); tela->Q_Pedidos->Next())
      out.push_back(tela->Q_Pedidos->FieldByName("SEQUENCIAL_PEDIDO")->AsInteger());
    return out;
  }
};

TEST_F(CarregamentoTest, OffersOpenOrdersTooAndPlacesTakenOrdersAfterTheHighest) {
  pedido(1);
  pedido(2);
  db.exec(
      R"sql(UPDATE VORTA_VEN.PEDIDO SET FECHADO = 0, SITUACAO = 'E' WHERE SEQUENCIAL_PEDIDO = 2)sql");
  pedido(3);
  db.exec(R"sql(UPDATE VORTA_VEN.PEDIDO SET SITUACAO = 'C' WHERE SEQUENCIAL_PEDIDO = 3)sql");
  pedido(4);
  // An open shipment of the clerk already holding an order at position 4.
  db.exec(R"sql(
    INSERT INTO VORTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, USUARIO_VISTO, EXPEDIDO,
                                    DATA)
    VALUES (50, 1, 'VORTA', 0, 45366)
  )sql");
  pedido(9, ", SEQUENCIAL_ROMANEIO, ORDEM_CARREGAMENTO", ", 50, 4");
  auto* tela = abreCarregamento();
  // The parentheses keep the commas inside the braces from splitting the macro's arguments. Order
  // 3 is out by its status and order 9 because it is already on shipment 50.
  EXPECT_EQ(oferecidos(tela), (std::vector<int>{1, 2, 4}));
  // The button shows the search through this global pointer, so the form must exist before the
  // click. The handler then picks shipment 50 by the first field of the search.
  F_PesquisaGlobal5 = make<TF_PesquisaGlobal5>(&Application(), "F_PesquisaGlobal5");
  ui.onModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& p) {
    ASSERT_TRUE(p.Query->Locate(p.Query->Fields(0)->FieldName(), Variant(50)));
    p.B_OK->userClick();
  });
  tela->b_Romaneio->userClick();
  // Rows 0 and 2 are orders 1 and 4. The highest position on the shipment is 4, so they get 5 and
  // 6, although the shipment holds a single order.
  tela->DBGrid1->userClickRow(0);
  tela->DBGrid1->userClickRow(2, ssCtrl);
  tela->b_Adiciona->userClick();
  EXPECT_EQ(ordem(9), 4);
  EXPECT_EQ(ordem(1), 5);
  EXPECT_EQ(ordem(4), 6);
  // Order 9, already on the shipment, counts along with the two new ones: 3 times 20 kg.
  EXPECT_EQ(tela->Label5->Caption, "60,000 KG");
  // It cannot be left while the shipment holds orders.
  EXPECT_FALSE(tela->B_Sair->Enabled());
  // Unlike the other screen, this one asks nothing and simply stays open until the shipment is
  // released.
  tela->Close();
  EXPECT_TRUE(tela->Visible());
  tela->b_enviar->userClick();
  EXPECT_EQ(db.count("VORTA_VEN.ROMANEIO", "SEQUENCIAL_ROMANEIO = 50 AND EXPEDIDO = 1"), 1);
  tela->Close();
  EXPECT_FALSE(tela->Visible());
}

TEST_F(CarregamentoTest, AnOrderOfAnotherCostObjectStaysOffTheShipment) {
  db.exec(R"sql(
    INSERT INTO VORTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_OBJETO_CUSTO)
    VALUES (1, 3)
  )sql");
  db.exec(R"sql(
    INSERT INTO VORTA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_OBJETO_CUSTO)
    VALUES (2, 7)
  )sql");
  pedido(1, ", SEQUENCIAL_CATEGORIA_PEDIDO", ", 1");
  pedido(2, ", SEQUENCIAL_CATEGORIA_PEDIDO", ", 2");
  pedido(3);  // no category, no cost object
  auto* tela = abreCarregamento();
  tela->DBGrid1->userClickRow(0);
  tela->b_Adiciona->userClick();
  // A new shipment takes its cost object from the first order put on it, here 3 through category
  // 1.
  EXPECT_EQ(db.count("VORTA_VEN.ROMANEIO", "CODIGO_OBJETO_CUSTO = 3"), 1);
  // Order 1 has left the list, so rows 0 and 1 are orders 2 and 3. One has cost object 7 and the
  // other none, and having none counts as a difference too.
  for (int linha : {0, 1}) {
    tela->DBGrid1->ClearSelection();
    tela->DBGrid1->userClickRow(linha);
    // Read after the click, which moves the cursor to the row. Inside the loop this name hides the
    // fixture's method of the same name.
    const int pedido = tela->Q_Pedidos->FieldByName("SEQUENCIAL_PEDIDO")->AsInteger();
    ui.expectDlg(mtError, "A categoria do pedido (" + std::to_string(pedido) +
                              ") não possui o mesmo objeto de custo do romaneio!");
    // The handler is called directly so that its EAbort reaches the check.
    EXPECT_THROW(tela->b_AdicionaClick(tela->b_Adiciona), EAbort);
  }
  EXPECT_EQ(db.count("VORTA_VEN.PEDIDO", "SEQUENCIAL_ROMANEIO IS NOT NULL"), 1);
}

TEST_F(CarregamentoTest, RemovingAllLeavesOrdersWithBatchesAndFollowsTheListsSelection) {
  pedido(1);
  pedido(2);
  pedido(3);
  auto* tela = abreCarregamento();
  tela->b_Adiciona_Todos->userClick();
  // Item 2 is the item of order 2, so this batch ties that order to the shipment.
  db.exec(R"sql(
    INSERT INTO VORTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO)
    VALUES (1, 2)
  )sql");
  // The batch was added behind the screen's back; opening the query again lets the removal see it.
  tela->Q_Pedido_Romaneio->Close();
  tela->Q_Pedido_Romaneio->Open();
  tela->b_Remove_TodosClick(tela->b_Remove_Todos);
  EXPECT_EQ(db.count("VORTA_VEN.PEDIDO", "SEQUENCIAL_ROMANEIO IS NOT NULL"), 1);
  EXPECT_EQ(
      db.count("VORTA_VEN.PEDIDO", "SEQUENCIAL_PEDIDO = 2 AND SEQUENCIAL_ROMANEIO IS NOT NULL"), 1);
  EXPECT_FALSE(tela->Q_Pedido_Romaneio->Active());
  // The shipment is kept because order 2 is still on it, even though the screen has closed its
  // query.
  EXPECT_EQ(db.count("VORTA_VEN.ROMANEIO"), 1);

  // The orders the order list handed over are the only ones offered.
  db.exec(R"sql(INSERT INTO VORTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (2, 3))sql");
  EXPECT_EQ(oferecidos(abreCarregamento(true)), (std::vector<int>{3}));
}

}  // namespace
}  // namespace vorta
