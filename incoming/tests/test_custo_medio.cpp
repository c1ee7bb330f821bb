// The average unit costs of an imported note's items, computed again when
// the note's first item has taxes that enter its cost.
#include <gtest/gtest.h>

#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/tests/IncomingTest.h"
#include "platform/db/Fields.h"

using namespace vorta;

namespace {

// Seeds two imported notes whose items are stored with a unit cost of 1, a value that their goods
// and quantities would never give. Each note is opened, the recalculation is called on its detail
// dialog, and the costs are then read from the database. The notes differ in the tax situation of
// their first item: taxed on note 101, exempt on note 102.
class CustoMedioTest : public IncomingTest {
 protected:
  CustoMedioTest() {
    for (const char* sql : {
             "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, "
             "SITUACAO, "
             "CODIGO_ALMOXARIFADO, TIPO_MATERIAL) VALUES (10, 'SAL GROSSO', 'KG', 'D', 1, 'M')",
             "INSERT INTO VORTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) "
             "VALUES (1, 1, 'CENTRAL')",
             "INSERT INTO VORTA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES "
             "(10, 1, 1)",
             "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, "
             "CODIGO_TIPO_TRIBUTACAO) VALUES ('000', 'TRIBUTADA', 1), ('040', 'ISENTA', 2)",
             "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, DESCRICAO, "
             "CODIGO_TIPO_TRIBUTACAO) VALUES ('03', 'NAO TRIBUTADA', 2)",
             "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS (CODIGO_SITUACAO_PIS_COFINS, "
             "DESCRICAO, OPERACAO, CODIGO_TIPO_TRIBUTACAO) VALUES ('70', 'SEM CREDITO', 'E', 2)",
         })
      db.exec(sql);
    InsereNota({1, 101, "A", kHoje, kBoiGordo, 1, kCompra, {{"IMPORTADA", "1"}}});
    InsereNota({2, 102, "A", kHoje, kBoiGordo, 1, kCompra, {{"IMPORTADA", "1"}}});
    // Each item's cost is its goods over its quantity; the stored one is 1.
    db.exec(
        "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
        "CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, QUANTIDADE_UND, QUANTIDADE_CONVERSAO, "
        "VALOR_UNITARIO_ITEM, VALOR_MERCADORIA, VALOR_TOTAL, VALOR_UNITARIO, "
        "CODIGO_SITUACAO_TRIBUTARIA, SITUACAO_TRIBUTARIA_IPI, SITUACAO_TRIBUTARIA_PIS) VALUES "
        "(1, 1, 10, 1, 4, 4, 25, 100, 100, 1, '000', '03', '70'), "
        "(2, 1, 10, 1, 2, 2, 15, 30, 30, 1, '040', '03', '70'), "
        "(3, 2, 10, 1, 5, 5, 10, 50, 50, 1, '040', '03', '70')");
  }

  // Reads the stored row and not the dialog's dataset, so a recalculated cost counts only once it
  // has been written.
  double Custo(int item) {
    return db
        .value(
            "SELECT VALOR_UNITARIO FROM VORTA_MAT.ITEM_ENTRADA WHERE "
            "SEQUENCIAL_ITEM_ENTRADA = :I",
            {{"I", Variant(item)}})
        .AsFloat();
  }
};

TEST_F(CustoMedioTest, ATaxedFirstItemRecomputesEveryItemsCostAndAnUntaxedOneKeepsThem) {
  NaNota(101, [](TF_Nota_Entrada_Detalhe_Novo& d) { d.atualizaDadosCustoMedioUnitario(); });
  // Item 1 has goods of 100 over a quantity of 4, which gives 25.
  EXPECT_DOUBLE_EQ(Custo(1), 25);
  // Item 2 is exempt itself, yet its cost still becomes 30 / 2 = 15, because the note's first item
  // decides for all of them.
  EXPECT_DOUBLE_EQ(Custo(2), 15);
  NaNota(102, [](TF_Nota_Entrada_Detalhe_Novo& d) { d.atualizaDadosCustoMedioUnitario(); });
  // A recalculation would have given 50 / 5 = 10, so the stored 1 shows that the exempt first item
  // stopped it.
  EXPECT_DOUBLE_EQ(Custo(3), 1);
}

}  // namespace
