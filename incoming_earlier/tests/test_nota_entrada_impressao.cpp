// The incoming-note forms printed for the earlier list read its current row
// and show there the number a first print gives the note.
#include <gmock/gmock.h>

#include "incoming_earlier/tests/EarlierTest.h"
#include "layouts/entradas/U_Impressao_Nota_Entrada_Amastel.h"
#include "platform/report/Printer.h"
#include "platform/report/RDprint.h"

namespace vorta {
namespace {

class NotaEntradaImpressaoTest : public EarlierTest {};

TEST_F(NotaEntradaImpressaoTest, AFirstPrintNumbersTheListsCurrentNote) {
  class Impressora : public PrintDialogs {
   public:
    // Answers with a default choice, so the print goes on without a user.
    PrinterChoice ChoosePrinter(const PrintSetupRequest&) override { return {}; }
  } impressora;
  PrintDialogs& antes = CurrentPrintDialogs();
  SetPrintDialogs(&impressora);
  InsereNota({1, 101, "A"});
  db.exec(
      "INSERT INTO VORTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL) VALUES (0, "
      "'O MESMO')");
  // The last number used is 41, so the first print must give 42.
  db.exec(
      "INSERT INTO VORTA_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SERIE, SEQUENCIA_NOTA) VALUES "
      "(1, '1', 41)");
  db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET CODIGO_CLIENTE = 60, USO_INTERNO = NULL");
  AbreAntiga();
  TRDprint rd;
  Impressao_Nota_Entrada_Amastel(antiga, &rd, 1);
  // `impressora` is local to the test, so the former dialogs return before it is destroyed.
  SetPrintDialogs(&antes);
  EXPECT_EQ(antiga->Q_Nota_Entrada->FieldByName("NOTA_ENTRADA")->AsInteger(), 42);
  // The new number must not leave the list's row with an edit still to be applied.
  EXPECT_FALSE(antiga->Q_Nota_Entrada->UpdatesPending());
  EXPECT_EQ(db.value("SELECT NOTA_ENTRADA || USO_INTERNO FROM VORTA_MAT.NOTA_ENTRADA").AsString(),
            "42I");
  EXPECT_THAT(rd.Texto(), ::testing::HasSubstr("ACOUGUE CENTRAL"));
}

}  // namespace
}  // namespace vorta
