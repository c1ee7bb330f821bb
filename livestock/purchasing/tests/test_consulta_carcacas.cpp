// The consultation of an order's reclassified carcasses: only the changed
// carcasses of the order's batches, with their halves, total and classes.
#include <gtest/gtest.h>

#include "livestock/purchasing/U_ConsultaCarcacas.h"
#include "livestock/purchasing/tests/PurchasingTest.h"

namespace vorta {
namespace {

// Seeds two orders with batches and carcasses, opens the carcass consultation on one order at a
// time, and checks which rows its query returns and how they are displayed. The constructor
// inserts the lookup rows first, then orders, batches and carcasses, so the data is in place
// before a screen opens. Mostra runs the screen modally, closes it and hands it back, and the test
// reads the query and grid after that.
class ConsultaCarcacas : public PurchasingTest {
 protected:
  ConsultaCarcacas() {
    for (const char* sql : {
             "INSERT INTO VORTA_PEC.CLASSIFICACAO_PESAGEM (ID_CLASSIFICACAO_PESAGEM, "
             "ID_ESPECIE_GADO, DESCRICAO) VALUES (1, 1, 'Até 16@')",
             "INSERT INTO VORTA_PEC.QUALIDADE_CARCACA (ID_QUALIDADE_CARCACA, DESCRICAO) VALUES "
             "(1, 'Boa')",
             "INSERT INTO VORTA_PEC.TIPIFICACAO_GADO (ID_TIPIFICACAO_GADO, DESCRICAO, SIGLA) "
             "VALUES (1, 'Macho inteiro', 'MI')",
         })
      db.exec(sql);
    InsereOrdem({101, kHoje, "RE"});
    InsereOrdem({102, kHoje, "RE"});
    InsereLote(11, 101, 1);
    InsereLote(12, 102, 1);
    // The only fully weighed, reclassified carcass of order 101: 130.5 + 128 gives the 258,5
    // expected as its total.
    Carcaca(1, 11, 1, "130.5", "128", 1);
    Carcaca(2, 11, 2, "131", "NULL", 1);  // one half not weighed
    Carcaca(3, 11, 3, "129", "129", 0);   // not reclassified
    Carcaca(4, 12, 1, "140", "140", 1);   // another order's
  }
  // The weights are text pasted unquoted into the statement, so a caller can pass "NULL" for a
  // half not weighed. Both halves get the same carcass number.
  void Carcaca(int id, int lote, int numero, const char* peso1, const char* peso2, int modificado) {
    db.exec(
        "INSERT INTO VORTA_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE, CARCACA1, "
        "PESO1, CARCACA2, PESO2, ID_ESPECIE_GADO, ID_CLASSIFICACAO_PESAGEM, "
        "ID_QUALIDADE_CARCACA, ID_TIPIFICACAO_GADO, MODIFICADO) VALUES (" +
        std::to_string(id) + ", " + std::to_string(lote) + ", " + std::to_string(numero) + ", " +
        peso1 + ", " + std::to_string(numero) + ", " + peso2 + ", 1, 1, 1, 1, " +
        std::to_string(modificado) + ")");
  }
  TF_ConsultaCarcacas& Mostra(int ordem) {
    // The order number goes into the component name because one test opens two screens under the
    // same owner.
    auto* f =
        make<TF_ConsultaCarcacas>(&Application(), "F_ConsultaCarcacas" + std::to_string(ordem));
    f->vIdOrdemCompraGado = Variant(ordem);
    // Registered before ShowModal, which does not return until the handler has clicked B_Sair.
    ui.onModal<TF_ConsultaCarcacas>([](TF_ConsultaCarcacas& d) { d.B_Sair->userClick(); });
    f->ShowModal();
    return *f;
  }
};

TEST_F(ConsultaCarcacas, TheOrdersReclassifiedCarcassesAreShown) {
  TF_ConsultaCarcacas& f = Mostra(101);
  EXPECT_EQ(f.Caption, "Consulta Classificação das Carcaças");
  TQuery* q = f.Q_Carcacas;
  ASSERT_EQ(q->RecordCount(), 2);
  q->First();
  EXPECT_EQ(q->FieldByName("Espécie")->AsString(), "Boi Gordo");
  EXPECT_EQ(q->FieldByName("Número Carcaça1")->DisplayText(), "0001");
  EXPECT_EQ(q->FieldByName("Peso")->DisplayText(), "130,5");
  EXPECT_EQ(q->FieldByName("Total")->DisplayText(), "258,5");
  EXPECT_EQ(q->FieldByName("SIGLA")->AsString(), "MI");
  EXPECT_EQ(q->FieldByName("Classificação")->AsString(), "Até 16@");
  q->Next();
  // Carcass 2 has 131 for one half and NULL for the other, so its total is null and not 131.
  EXPECT_TRUE(q->FieldByName("Total")->IsNull());
  EXPECT_EQ(f.DBGrid1->CellStyle(0, f.DBGrid1->Columns(8)).Color, static_cast<TColor>(15983273));
  EXPECT_EQ(f.DBGrid1->Bands[1].Caption, "Carcaça 1");

  // No order 999 is inserted; the screen must still open and close, with an empty list.
  EXPECT_EQ(Mostra(999).Q_Carcacas->RecordCount(), 0);
}

}  // namespace
}  // namespace vorta
