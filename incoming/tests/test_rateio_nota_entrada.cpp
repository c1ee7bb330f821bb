// The apportionment of a note's discount and expenses over its items.
#include <gtest/gtest.h>

#include "frame/tests/FrameTest.h"
#include "incoming/RotinasRateioNotaEntrada.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ScopeExit.h"

namespace vorta {
namespace {

// Runs the apportionment routine directly on rows of note 1, without a screen, and reads the
// results back from the item columns. Each test writes the note, then its items, and then calls
// the routine with totals passed separately from the note's row. Those two sets of totals can
// differ, which one test relies on. The last test replaces a package routine to make the work fail
// midway.
class RateioTest : public FrameTest {
 protected:
  RateioTest() {
    db.exec(
        "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, "
        "CODIGO_TIPO_TRIBUTACAO) VALUES ('000', 1), ('040', 2)");
  }
  void nota(double total, double descontos, double despesas) {
    db.exec(
        "INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, TOTAL_PRODUTOS, "
        "DESCONTOS, DESPESAS_ACESSORIAS, VALOR_SERVICO) VALUES (1, :T, :D, :E, 0)",
        {{"T", Variant(total)}, {"D", Variant(descontos)}, {"E", Variant(despesas)}});
  }
  // Items start with the manual tax and released value flags at 1 and a rate of 18, so a test can
  // see the routine clear them.
  void item(int id, double valor, const char* cst = "000", double descontoItem = 0) {
    db.exec(
        "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
        "CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, VALOR_TOTAL, VALOR_MERCADORIA, QUANTIDADE_UND, "
        "CODIGO_SITUACAO_TRIBUTARIA, ICMS, VALOR_DESCONTO_ITEM, TRIBUTACAO_ALTERADA_MANUAL, "
        "LIBERADO_VALOR_ICMS_NFE, DESCONTO_NOTA, DESPESAS_ACESSORIAS, ACRESCIMO_NOTA) "
        "VALUES (:ID, 1, :ID, 1, :V, :V, 1, :CST, 18, :DI, 1, 1, 0, 0, 0)",
        {{"ID", Variant(id)},
         {"V", Variant(valor)},
         {"CST", Variant(cst)},
         {"DI", Variant(descontoItem)}});
  }
  // The column name is joined into the text because SQL cannot bind an identifier as a parameter.
  double coluna(int id, const std::string& nome) {
    return db
        .value("SELECT " + nome +
               " FROM VORTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = " + std::to_string(id))
        .AsFloat();
  }
  static TValoresNotaRateio valores(double total, double descontos, double despesas) {
    return {1, total, descontos, despesas, 0};
  }
};

TEST_F(RateioTest, SharesFollowTheGoodsValueAndTheLargestItemTakesTheCents) {
  nota(1000, 10, 0);
  item(1, 333.33);
  item(2, 333.33);
  item(3, 333.34);
  RateiaDescontosDespesasItens(valores(1000, 10, 0));
  EXPECT_DOUBLE_EQ(coluna(1, "DESCONTO_NOTA"), 3.33);
  EXPECT_DOUBLE_EQ(coluna(2, "DESCONTO_NOTA"), 3.33);
  EXPECT_DOUBLE_EQ(coluna(3, "DESCONTO_NOTA"), 3.34);
  // the ICMS follows the share; manual taxes and released values are gone
  EXPECT_DOUBLE_EQ(coluna(1, "BASE_CALCULO_ICMS"), 330.00);
  // The base is 333.33 - 3.33 = 330.00, and 18% of it is 59.40.
  EXPECT_DOUBLE_EQ(coluna(1, "VALOR_ICMS_NFE"), 59.40);
  EXPECT_EQ(coluna(1, "TRIBUTACAO_ALTERADA_MANUAL"), 0);
  EXPECT_EQ(coluna(1, "LIBERADO_VALOR_ICMS_NFE"), 0);
  // the unit cost loses the discount
  EXPECT_DOUBLE_EQ(coluna(1, "VALOR_UNITARIO"), 330.00);
}

TEST_F(RateioTest, ExpensesAreSharedEvenWhenItemsCarryTheirOwnDiscounts) {
  nota(300, 30, 9);
  // A single item with its own discount is enough to keep the note's 30 off both items, though the
  // expenses are still shared.
  item(1, 100, "000", 5);
  item(2, 200, "040");
  RateiaDescontosDespesasItens(valores(300, 30, 9));
  EXPECT_EQ(coluna(1, "DESCONTO_NOTA"), 0);
  EXPECT_EQ(coluna(2, "DESCONTO_NOTA"), 0);
  // Expenses follow value: 9 * 100 / 300 = 3 for this item and 9 * 200 / 300 = 6 for the other.
  EXPECT_DOUBLE_EQ(coluna(1, "DESPESAS_ACESSORIAS"), 3);
  EXPECT_DOUBLE_EQ(coluna(1, "ACRESCIMO_NOTA"), 3);
  EXPECT_DOUBLE_EQ(coluna(2, "DESPESAS_ACESSORIAS"), 6);
  // an untaxed item has no ICMS rate
  EXPECT_EQ(coluna(2, "ICMS"), 0);
  EXPECT_EQ(coluna(2, "VALOR_ICMS_NFE"), 0);
}

TEST_F(RateioTest, TheLargestItemsDistributionStaysEqualToItsValue) {
  nota(1000, 10, 0);
  item(1, 333.33);
  item(2, 333.33);
  item(3, 333.34);
  // The two rows distribute item 3, matched by note, material and warehouse: 200 + 133.34 =
  // 333.34, its full value.
  db.exec(
      "INSERT INTO VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA, "
      "SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, VALOR) VALUES "
      "(1, 1, 3, 1, 200), (2, 1, 3, 1, 133.34)");
  RateiaDescontosDespesasItens(valores(1000, 10, 0));
  EXPECT_DOUBLE_EQ(db.value("SELECT SUM(VALOR) FROM VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA").AsFloat(),
                   330.00);
  // Item 3 falls to 333.34 - 3.34 = 330.00. The first row keeps its 200, so the second absorbs the
  // whole difference and ends at 130.00.
  EXPECT_DOUBLE_EQ(db.value("SELECT VALOR FROM VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA "
                            "WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA = 1")
                       .AsFloat(),
                   200);
}

// When the items do not add up to the note, no item takes a remainder.
TEST_F(RateioTest, NoRemainderWhenTheItemsDoNotAddUpToTheNote) {
  // The note's row says 1200 while the call passes 1000, which is what the items add up to. Shares
  // are still taken over 1000, giving 3.33 each, but the leftover cent is given to no item.
  nota(1200, 10, 0);
  item(1, 333.33);
  item(2, 333.33);
  item(3, 333.34);
  RateiaDescontosDespesasItens(valores(1000, 10, 0));
  EXPECT_DOUBLE_EQ(coluna(3, "DESCONTO_NOTA"), 3.33);
}

// A failure on one item leaves every item as it was: the earlier items'
// shares are not kept beside a note whose apportionment did not finish.
TEST_F(RateioTest, AFailureHalfwayWritesNothing) {
  nota(1000, 10, 0);
  item(1, 500);
  item(2, 500);
  PackageRegistry& registry = TestPackages();
  // A copy, not the pointer, so that registering the replacement cannot change what is restored
  // later.
  const PackageRoutine original =
      *registry.Find("VORTA_MAT.PKG_ITEM_ENTRADA.ATUALIZAR_DISTRIBUICAO_FINANC");
  int chamadas = 0;
  PackageRoutine falha = original;
  falha.Body = [&chamadas](Connection&, std::vector<PackageArg>&) -> Variant {
    // The first call succeeds, so the failure comes when there is already work to undo.
    if (++chamadas == 2) throw EDatabaseError(20001, "ORA-20001: distribuição bloqueada");
    return Variant();
  };
  registry.Register(falha);
  // Restores the routine however the test ends, since later tests may use the same registry.
  // Declared after `registry` and `original`, it runs while both still exist.
  ScopeExit restaura([&] { registry.Register(original); });

  EXPECT_THROW(RateiaDescontosDespesasItens(valores(1000, 10, 0)), EDatabaseError);
  EXPECT_EQ(chamadas, 2);
  EXPECT_EQ(coluna(1, "DESCONTO_NOTA"), 0);
  // Still at its seeded 1: the clearing of the flag is undone together with the share.
  EXPECT_EQ(coluna(1, "TRIBUTACAO_ALTERADA_MANUAL"), 1);
  EXPECT_FALSE(db.connection().InTransaction());
}

}  // namespace
}  // namespace vorta
