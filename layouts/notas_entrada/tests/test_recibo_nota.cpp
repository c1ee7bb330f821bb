// The materials receipt of an incoming note, read back from the printed
// job.
#include <gmock/gmock.h>

#include <string>

#include "frame/tests/FrameTest.h"
#include "frame/tests/FrameTestPrint.h"
#include "layouts/notas_entrada/U_Relatorio_Recibo_Nota.h"

namespace vorta {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Note 700 (number 1234) of supplier 20 with two items, delivering orders
// 15/2024 (ordinary tier 1), 16/2024 (special tier 2) and 17/2024 (a tier of
// neither kind); ANA and BRUNO authorise, BRUNO and CARLA bought.
class ReciboNota : public FrameTest {
 protected:
  // The second item is counted as 1234.5 against 20 on the note. The two quantities cannot be
  // confused, and the thousands separator shows in the expected 1.234,50.
  ReciboNota() {
    db.exec(
        "INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL) VALUES (20, 'CASA DO EPI LTDA')");
    db.exec(
        "INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, CODIGO_EMPRESA, "
        "CODIGO_FORNECEDOR, DATA_ENTRADA) VALUES (700, 1234, 1, 20, 45366)");
    db.exec(
        "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME) VALUES (31, 'LUVA NITRILICA'), "
        "(32, 'BOTA BRANCA')");
    db.exec(
        "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
        "CODIGO_MATERIAL, UNIDADE_ENTRADA, QUANTIDADE_UND, QUANTIDADE_CONFERIDA) VALUES (1, 700, "
        "31, 'CX', 100, 98), (2, 700, 32, 'PAR', 20, 1234.5)");
    // The id is counted afresh for each insert, so every user gets the next number and the three
    // never collide.
    for (const char* u : {"ANA", "BRUNO", "CARLA"})
      db.exec(
          "INSERT INTO VORTA.USUARIO (USERNAME, USER_ID, SENHA_SALT, SENHA_HASH) VALUES (:U, "
          "(SELECT COUNT(*) + 100 FROM VORTA.USUARIO), 'x', 'x')",
          {{"U", Variant(std::string(u))}});
  }

  // Kept apart from the constructor so that a test can print a note that delivered no order.
  void Ordens() {
    db.exec(
        "INSERT INTO VORTA_MAT.ORDEM_COMPRA (NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA, TIPO_ALCADA, "
        "SEQUENCIAL_ALCADA) VALUES (15, 2024, 'N', 1), (16, 2024, 'E', 2), (17, 2024, 'X', 1)");
    db.exec(
        "INSERT INTO VORTA_MAT.ORDEM_COMPRA_ENTREGUE (SEQUENCIAL_NOTA_ENTRADA, "
        "NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA) VALUES (700, 15, 2024), (700, 16, 2024), (700, 17, "
        "2024)");
    db.exec(
        "INSERT INTO VORTA_MAT.USUARIO_ALCADA (SEQUENCIAL_ALCADA, CODIGO_USUARIO) VALUES (1, 'BRUNO')");
    // Tier number 1 exists in both tier tables with different users, so the number has a meaning
    // only together with the order's kind. BRUNO stands in both tables and is still expected once.
    db.exec(
        "INSERT INTO VORTA_MAT.USUARIO_ALCADA_ESPECIAL (SEQUENCIAL_ALCADA_ESPECIAL, "
        "CODIGO_USUARIO) VALUES (2, 'ANA'), (2, 'BRUNO'), (1, 'CARLA')");
    // BRUNO bought two items of order 16, and the receipt is expected to name him a single time.
    db.exec(
        "INSERT INTO VORTA_MAT.ITEM_COMPRA (NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA, "
        "CODIGO_MATERIAL, USUARIO) VALUES (15, 2024, 31, 'CARLA'), (16, 2024, 32, 'BRUNO'), "
        "(16, 2024, 31, 'BRUNO')");
  }

  // Returns the text of the last recorded job, or an empty text when nothing was printed, which
  // makes the matchers fail with a readable message.
  std::string Recibo() {
    ImprimeReciboNota(&Application(), 700, "DIEGO", 2);
    const std::vector<PrintJob> jobs = RecordedPrintJobs();
    return jobs.empty() ? "" : jobs.back().Text;
  }
};

// Order 17 is of neither kind, yet it must appear among the orders: a missing authoriser does not
// hide an order.
TEST_F(ReciboNota, TheReceiptNamesTheOrdersTheirUsersAndEveryItemCounted) {
  Ordens();
  const std::string t = Recibo();
  for (const char* esperado :
       {"Recibo Materiais", "1234", "CASA DO EPI LTDA", "15/2024; 16/2024; 17/2024;", "ANA; BRUNO;",
        "BRUNO; CARLA;", "DIEGO", "15/03/2024", "BOTA BRANCA", "LUVA NITRILICA", "1.234,50",
        "98,00"})
    EXPECT_THAT(t, HasSubstr(esperado));
  // Items by the material's name.
  EXPECT_LT(t.find("BOTA BRANCA"), t.find("LUVA NITRILICA"));
  // The copies asked for in Recibo have to reach the print job itself.
  EXPECT_EQ(RecordedPrintJobs().back().Copies, 2);
}

// Each name or order in the lists ends in a semicolon, so a text without any proves that the lists
// are empty, while the labels and the items still print.
TEST_F(ReciboNota, ANoteWithoutOrdersPrintsEmptyLists) {
  const std::string t = Recibo();
  EXPECT_THAT(t, HasSubstr("O.C.:"));
  EXPECT_THAT(t, HasSubstr("Autorizante Compra:"));
  EXPECT_THAT(t, Not(HasSubstr(";")));
  EXPECT_THAT(t, HasSubstr("LUVA NITRILICA"));
}

}  // namespace
}  // namespace vorta
