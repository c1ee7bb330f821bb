/*
 * Drives the re-invoicing of a bulletin's orders against a seeded database and checks the rows it
 * leaves. The fixture inserts the orders and a vehicle shipment, opens a query on each, fills an
 * in-memory bulletin and hands all three to one TRefaturamentoPedido. The tests then place orders
 * with GeraRomaneioRefaturamento or remove them with DesfazRefaturamento, and read the outcome
 * back from the tables or the in-memory bulletin. The plate test calls a static function and needs
 * none of this.
 */
#include <sqlite3.h>

#include <string>

#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasTextoSQL.h"
#include "frame/tests/FrameTest.h"
#include "orders/U_RefaturamentoPedido.h"
#include "platform/core/Exceptions.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"

namespace vorta {
namespace {

// Bulletin 44 asks for re-invoicing and is pending. Orders 1 to 3 of
// company 1, region 7, were made for it; shipment 500 carries the vehicle
// the new shipments copy.
class RefaturamentoTest : public FrameTest {
 protected:
  RefaturamentoTest() {
    db.exec(
        R"sql(INSERT INTO VORTA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, REFATURAMENTO, PENDENTE_REFATURAMENTO) VALUES (44, 1, 1))sql");
    // Each order gets exactly one item. The loading position starts at 5 so that a later 0 proves
    // the placing reset it.
    for (int pedido : {1, 2, 3}) {
      db.exec(
          R"sql(INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, DATA_EMISSAO, SEQUENCIAL_REGIAO_VENDA, SITUACAO, ORDEM_CARREGAMENTO) VALUES (:P, 1, DATE '2024-03-14', 7, 'A', 5))sql",
          {{"P", Variant(pedido)}});
      db.exec(
          R"sql(INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, EXPEDIDO, QUANTIDADE_EXPEDIDO, QUANTIDADE_PESO) VALUES (:P, :P, 1, 3, 30))sql",
          {{"P", Variant(pedido)}});
    }
    // The truck's plate lacks the blank and the trailer's has it, so one copy exercises both
    // outcomes of the plate formatting. The empty second trailer and seal have to come out as
    // NULL.
    db.exec(
        R"sql(INSERT INTO VORTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, PLACA_VEICULO, UF_PLACA, PLACA_CARRETA, PLACA_CARRETA2, NUMERO_LACRE, SEQUENCIAL_TRANSPORTADORA, CODIGO_VEICULO) VALUES (500, 1, 'ABC1234', 'SP', 'DEF 5678', '', '', 9, 3))sql");
    // This record is order 1, yet it also serves when orders 2 and 3 are placed: the three were
    // inserted with the same company, date and region.
    pedido = AbreQuery(
        "SELECT CODIGO_EMPRESA, DATA_EMISSAO, SEQUENCIAL_REGIAO_VENDA FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 1");
    veiculo = AbreQuery("SELECT * FROM VORTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 500");
    boletim = make<TMemTable>(&Application(), "M_Boletim");
    boletim->FieldDefs.Add("ID_BOLETIM_OCORRENCIA_DEV", ftFloat);
    boletim->FieldDefs.Add("PENDENTE_REFATURAMENTO", ftFloat);
    boletim->FieldDefs.Add("DESC_RAFATURAMENTO", ftString, 3);
    boletim->CreateDataSet();
    boletim->Append();
    boletim->FieldByName("ID_BOLETIM_OCORRENCIA_DEV")->SetValue(Variant(44));
    boletim->FieldByName("PENDENTE_REFATURAMENTO")->SetValue(Variant(1));
    refaturamento.Boletim = boletim;
    refaturamento.Pedido = pedido.get();
    refaturamento.RomaneioVeiculo = veiculo.get();
  }

  double RomaneioDo(int pedido) {
    auto q =
        AbreQuery("SELECT SEQUENCIAL_ROMANEIO FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P",
                  {{"P", Variant(pedido)}});
    return ValorOuZero(q->Fields(0)->Value());
  }

  // The service is handed plain pointers to both queries. Members are destroyed in reverse order,
  // so declaring the queries first keeps them alive until the service is gone.
  Owned<TQuery> pedido;
  Owned<TQuery> veiculo;
  TMemTable* boletim = nullptr;
  TRefaturamentoPedido refaturamento;
};

// The bulletin's orders share its shipment while an earlier one is open; an
// order in situation "F" or with a cancelled note no longer holds it.
TEST_F(RefaturamentoTest, OrdersOfABulletinShareItsShipmentWhileAnEarlierOneIsOpen) {
  refaturamento.GeraRomaneioRefaturamento(1, 44);
  const double primeiro = RomaneioDo(1);
  // Stops the test when no shipment was made, since the checks below build their conditions from
  // this number.
  ASSERT_GT(primeiro, 0);
  EXPECT_NE(primeiro, 500);
  EXPECT_EQ(
      db.count(
          "VORTA_VEN.ROMANEIO",
          "SEQUENCIAL_ROMANEIO = " + NumeroSQL(primeiro) +
              " AND CODIGO_EMPRESA = 1 AND DATA_SAIDA = DATE '2024-03-14' AND SEQUENCIAL_REGIAO_VENDA = 7 AND USUARIO_VISTO = 'VORTA' AND LIBERADO = 1 AND EXPEDIDO = 1 AND PLACA_VEICULO = 'ABC 1234' AND PLACA_CARRETA = 'DEF 5678' AND PLACA_CARRETA2 IS NULL AND NUMERO_LACRE IS NULL AND UF_PLACA = 'SP' AND SEQUENCIAL_TRANSPORTADORA = 9 AND CODIGO_VEICULO = 3"),
      1);
  EXPECT_EQ(db.count("VORTA_VEN.PEDIDO",
                     "SEQUENCIAL_PEDIDO = 1 AND FECHADO = 1 AND ORDEM_CARREGAMENTO = 0"),
            1);
  EXPECT_EQ(
      db.count(
          "VORTA_VEN.BOLETIM_PEDIDO_REFATURADO",
          "ID_BOLETIM_OCORRENCIA_DEV = 44 AND SEQUENCIAL_PEDIDO = 1 AND SEQUENCIAL_ROMANEIO = " +
              NumeroSQL(primeiro) + " AND ID_BOLETIM_PEDIDO_REFATURADO IS NOT NULL"),
      1);

  refaturamento.GeraRomaneioRefaturamento(2, 44);
  EXPECT_EQ(RomaneioDo(2), primeiro);
  EXPECT_EQ(TRefaturamentoPedido::RomaneioRefaturamentoAberto(44), primeiro);

  // Both orders on the shipment have to let go before it stops counting as open: order 1 through
  // its own situation, order 2 through a cancelled note.
  db.exec("UPDATE VORTA_VEN.PEDIDO SET SITUACAO = 'F' WHERE SEQUENCIAL_PEDIDO = 1");
  db.exec(
      R"sql(INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, SITUACAO) VALUES (70, 2, 'C'))sql");
  EXPECT_EQ(TRefaturamentoPedido::RomaneioRefaturamentoAberto(44), 0);
  refaturamento.GeraRomaneioRefaturamento(3, 44);
  EXPECT_GT(RomaneioDo(3), primeiro);
  EXPECT_EQ(db.count("VORTA_VEN.ROMANEIO"), 3);
  EXPECT_EQ(db.count("VORTA_VEN.BOLETIM_PEDIDO_REFATURADO"), 3);
}

TEST(RefaturamentoPlaca, ASevenCharacterPlateGetsItsBlank) {
  // Outer blanks go first, so " ABC1234 " shrinks to seven characters and then gains a blank after
  // the third. Six characters, or eight with the blank in place, pass unchanged.
  const std::pair<const char*, const char*> casos[] = {
      {"ABC1234", "ABC 1234"},
      {" ABC1234 ", "ABC 1234"},
      {"ABC 1234", "ABC 1234"},
      {"ABC123", "ABC123"},
      {"", ""},
  };
  for (const auto& [placa, gravada] : casos)
    EXPECT_EQ(TRefaturamentoPedido::FormataPlaca(placa), gravada) << placa;
}

// When the order cannot be placed on the shipment, neither the shipment nor
// the link made for it stay behind.
TEST_F(RefaturamentoTest, AnOrderThatCannotBePlacedLeavesNoShipmentNorLink) {
  // The trigger rejects updates of orders only, so inserting the shipment and the link still works
  // and the failure comes at the placing itself.
  ASSERT_EQ(sqlite3_exec(db.connection().Native(),
                         R"sql(CREATE TRIGGER PEDIDO_PRESO BEFORE UPDATE ON "vorta_ven.pedido"
                             BEGIN SELECT RAISE(ABORT, 'pedido preso'); END)sql",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  try {
    refaturamento.GeraRomaneioRefaturamento(1, 44);
    FAIL() << "the re-invoicing went on";
  } catch (const Exception& e) {
    // Searching backwards from position 0 can match only at the start, so this checks the prefix;
    // the database's own text has to appear in the message too.
    EXPECT_EQ(e.Message().rfind("Problemas ao Relacionar o Pedido com o Romaneio! \r", 0), 0u)
        << e.Message();
    EXPECT_NE(e.Message().find("pedido preso"), std::string::npos) << e.Message();
  }
  EXPECT_EQ(db.count("VORTA_VEN.ROMANEIO"), 1);
  EXPECT_EQ(db.count("VORTA_VEN.BOLETIM_PEDIDO_REFATURADO"), 0);
  EXPECT_FALSE(db.database().InTransaction());
}

// Undoing removes the order, its items and its link, with or without a
// link, keeps the shipment and refreshes the bulletin's record.
TEST_F(RefaturamentoTest, UndoingRemovesTheOrderAndRefreshesTheBulletin) {
  refaturamento.GeraRomaneioRefaturamento(1, 44);
  const double romaneio = RomaneioDo(1);
  struct Caso {
    int pedido;
    bool libera;
    double pendente;
    const char* descricao;
  };
  // Order 2 was never placed and so has no link. It runs first with the release off, while the
  // bulletin is still pending; order 1 then turns the pending flag from 1 to 0 and the text to
  // "SIM".
  const Caso casos[] = {{2, false, 1, "NÃO"}, {1, true, 0, "SIM"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.pedido);
    refaturamento.LiberaPendencia = c.libera;
    refaturamento.DesfazRefaturamento(c.pedido);
    const std::string doPedido = "SEQUENCIAL_PEDIDO = " + std::to_string(c.pedido);
    EXPECT_EQ(db.count("VORTA_VEN.PEDIDO", doPedido), 0);
    EXPECT_EQ(db.count("VORTA_VEN.ITEM_PEDIDO", doPedido), 0);
    EXPECT_EQ(db.count("VORTA_VEN.BOLETIM_PEDIDO_REFATURADO", doPedido), 0);
    EXPECT_EQ(boletim->FieldByName("PENDENTE_REFATURAMENTO")->AsFloat(), c.pendente);
    EXPECT_EQ(boletim->FieldByName("DESC_RAFATURAMENTO")->AsString(), c.descricao);
  }
  EXPECT_EQ(db.count("VORTA_VEN.ROMANEIO", "SEQUENCIAL_ROMANEIO = " + NumeroSQL(romaneio)), 1);
  EXPECT_EQ(db.count("VORTA_VEN.PEDIDO"), 1);
}

}  // namespace
}  // namespace vorta
