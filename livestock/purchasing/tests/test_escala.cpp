// The slaughter schedule of a day, opened from the order detail's batches:
// adding the order's first batch at the end of its line's day, deleting a
// batch without pens, moving a batch in the day, and what locks the day.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "livestock/purchasing/U_OrdemCompraAlteraEscalaAbate.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "livestock/purchasing/tests/PurchasingTest.h"
#include "platform/db/Query.h"

namespace vorta {
namespace {

// Fixture for tests that reach the schedule the way a user does: list, order detail, batches page,
// button. Tests insert their rows first, then do their clicks and checks inside the callback given
// to NaEscala, while the dialog is open.
class EscalaAbate : public PurchasingTest {
 protected:
  // Opens the schedule from order `numero`'s batches page and runs `acao`.
  void NaEscala(int numero, const std::function<void(TF_OrdemCompraAlteraEscalaAbate&)>& acao) {
    // A second call within one test goes on with the list already open.
    if (!lista) AbreLista();
    NaOrdem(numero, [&](TF_OrdemCompraDetalhe& d) {
      d.PageControl2->userSelect(d.TabSheet12);
      bool aberta = false;
      // Registered before the click, because the click opens the dialog and returns only after it
      // has closed.
      ui.onModal<TF_OrdemCompraAlteraEscalaAbate>([&](TF_OrdemCompraAlteraEscalaAbate& e) {
        aberta = true;
        acao(e);
      });
      d.SpeedButton39->userClick();
      // If the dialog never opened, acao and all its expectations would be skipped in silence; the
      // flag turns that into a failure.
      EXPECT_TRUE(aberta);
      SaiSemGravar(d);
    });
  }
  // A pen of a reception of the order with `heads` of species 1 in the batch.
  void Aloca(int lote, int ordem, int cabecas) {
    // One id serves the reception, its item and the pen row: batch 12 gives 120 in all three.
    // Calling this twice for the same batch would repeat the ids.
    const int id = lote * 10;
    db.exec(
        "INSERT INTO VORTA_PEC.RECEBIMENTO_GADO (ID_RECEBIMENTO_GADO, ID_ORDEM_COMPRA_GADO) "
        "VALUES (:R, :O)",
        {{"R", Variant(id)}, {"O", Variant(ordem)}});
    db.exec(
        "INSERT INTO VORTA_PEC.ITEM_RECEBIMENTO_GADO (ID_ITEM_RECEBIMENTO_GADO, "
        "ID_RECEBIMENTO_GADO, ID_ESPECIE_GADO) VALUES (:R, :R, 1)",
        {{"R", Variant(id)}});
    db.exec(
        "INSERT INTO VORTA_PEC.LOTE_ABATE_CURRAL (ID_LOTE_ABATE_CURRAL, ID_LOTE_ABATE, "
        "ID_ITEM_RECEBIMENTO_GADO, NUMERO_CURRAL, QUANTIDADE) VALUES (:R, :L, :R, 'C1', :Q)",
        {{"R", Variant(id)}, {"L", Variant(lote)}, {"Q", Variant(cabecas)}});
  }
  // The places of batches 11, 12 and 13, listed by batch id and not by place: {2, 1, 3} means
  // batch 12 comes first in the day. The three batches must exist.
  std::vector<int> Sequencias() {
    std::vector<int> s;
    for (int lote : {11, 12, 13})
      s.push_back(static_cast<int>(
          db.value("SELECT SEQUENCIA FROM VORTA_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = :L",
                   {{"L", Variant(lote)}})
              .AsFloat()));
    return s;
  }
};

// The order's first batch takes the day's next place on its own line (the
// other line's batches do not count); a second one is refused by the detail.
TEST_F(EscalaAbate, TheOrdersFirstBatchTakesTheNextPlaceOfItsLinesDay) {
  InsereOrdem({101});
  InsereOrdem({102});
  InsereOrdem({103, kHoje, "PE", kBubalinos});
  InsereLote(21, 102, 3);
  // Place 7 lies on the other line. Batch 21 holds place 3 on the order's own line, so the new
  // batch must get 3 + 1 = 4, and not 8.
  InsereLote(31, 103, 7);
  NaEscala(101, [&](TF_OrdemCompraAlteraEscalaAbate& e) {
    EXPECT_EQ(e.Caption, "Altera Escala de Abate");
    // Only batch 21 is listed; batch 31 belongs to the same day but to the other line.
    EXPECT_EQ(e.MainTable->RecordCount(), 1);
    EXPECT_FALSE(e.DBLookupComboBox1->Enabled());
    EXPECT_FALSE(e.RuzaviDateTimeEdit1->Enabled());
    e.B_Novo->userClick();
    EXPECT_EQ(db.count("VORTA_PEC.LOTE_ABATE",
                       "ID_ORDEM_COMPRA_GADO = 101 AND SEQUENCIA = 4 AND DATA = 45366"),
              1);
    EXPECT_EQ(e.MainTable->RecordCount(), 2);
    ui.expectBox(
        "Já existe um Lote Abate lançado para esta Ordem de Compra\rCaso deseje incluir um novo "
        "lote, somente será possível após o Recebimento do Gado, através do programa \"Altera "
        "Escala do Abate\"");
    e.B_Novo->userClick();
    EXPECT_EQ(db.count("VORTA_PEC.LOTE_ABATE", "ID_ORDEM_COMPRA_GADO = 101"), 1);
    e.B_Sair->userClick();
  });
}

// A received order adds its batches elsewhere; an empty day opens at 1.
TEST_F(EscalaAbate, AReceivedOrderAddsNoBatchAndAnEmptyDayOpensAtOne) {
  InsereOrdem({101});
  InsereOrdem({102});
  NaEscala(101, [&](TF_OrdemCompraAlteraEscalaAbate& e) {
    EXPECT_EQ(e.MainTable->RecordCount(), 0);
    // With no batch in the day there is nothing to move, so both move buttons start disabled.
    EXPECT_FALSE(e.SpeedButton1->Enabled());
    EXPECT_FALSE(e.SpeedButton3->Enabled());
    e.B_Novo->userClick();
    EXPECT_EQ(db.count("VORTA_PEC.LOTE_ABATE", "ID_ORDEM_COMPRA_GADO = 101 AND SEQUENCIA = 1"), 1);
    e.B_Sair->userClick();
  });
  // What makes the order received is a reception with an item. It is inserted after the first
  // visit, and order 102 has no batch of its own, so the refusal below can come only from the
  // reception.
  db.exec(
      "INSERT INTO VORTA_PEC.RECEBIMENTO_GADO (ID_RECEBIMENTO_GADO, ID_ORDEM_COMPRA_GADO) "
      "VALUES (5, 102)");
  db.exec(
      "INSERT INTO VORTA_PEC.ITEM_RECEBIMENTO_GADO (ID_ITEM_RECEBIMENTO_GADO, "
      "ID_RECEBIMENTO_GADO, ID_ESPECIE_GADO) VALUES (5, 5, 1)");
  NaEscala(102, [&](TF_OrdemCompraAlteraEscalaAbate& e) {
    ui.expectBox(
        "Esta Ordem de Compra já foi recebida.\rCaso deseje incluir um novo lote, faça através do "
        "programa \"Altera Escala do Abate\"");
    e.B_Novo->userClick();
    e.B_Sair->userClick();
  });
  EXPECT_EQ(db.count("VORTA_PEC.LOTE_ABATE", "ID_ORDEM_COMPRA_GADO = 102"), 0);
}

// A batch with pens stays and says why; one without goes without a question.
TEST_F(EscalaAbate, OnlyABatchWithoutPensIsDeleted) {
  InsereOrdem({101});
  InsereOrdem({102});
  InsereLote(11, 101, 1);
  InsereLote(12, 102, 2);
  // The pens go to order 102's batch while the schedule is opened from order 101: the dialog lists
  // the whole line's day, and the rule on pens holds for any batch in it.
  Aloca(12, 102, 15);
  NaEscala(101, [&](TF_OrdemCompraAlteraEscalaAbate& e) {
    EXPECT_EQ(e.MainTable->FieldByName("QUANTIDADE_PREVISTA_TOTAL")->AsFloat(), 15);
    ASSERT_TRUE(e.MainTable->Locate("ID_LOTE_ABATE", Variant(12)));
    ui.expectBox(
        "O Lote não pode ser excluído.\rVerifique na Escala do Abate a Alocação de Currais");
    e.B_Exclui->userClick();
    EXPECT_EQ(db.count("VORTA_PEC.LOTE_ABATE", "ID_LOTE_ABATE = 12"), 1);
    ASSERT_TRUE(e.MainTable->Locate("ID_LOTE_ABATE", Variant(11)));
    e.B_Exclui->userClick();
    EXPECT_EQ(db.count("VORTA_PEC.LOTE_ABATE", "ID_LOTE_ABATE = 11"), 0);
    EXPECT_EQ(e.MainTable->RecordCount(), 1);
    e.B_Sair->userClick();
  });
}

// Moving a batch earlier or later trades places with its neighbour and the
// batch stays selected.
TEST_F(EscalaAbate, AMovedBatchTradesPlacesAndStaysSelected) {
  InsereOrdem({101});
  // Batches 11, 12 and 13 take places 1, 2 and 3.
  for (int lote : {11, 12, 13}) InsereLote(lote, 101, lote - 10);
  NaEscala(101, [&](TF_OrdemCompraAlteraEscalaAbate& e) {
    ASSERT_TRUE(e.MainTable->Locate("ID_LOTE_ABATE", Variant(12)));
    e.SpeedButton3->userClick();
    // Batch 12 went from place 2 to 1 and batch 11 from 1 to 2; batch 13 is untouched.
    EXPECT_EQ(Sequencias(), (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(e.MainTable->FieldByName("ID_LOTE_ABATE")->AsFloat(), 12);
    // The first click brings back {1, 2, 3}, the second trades batch 12 with 13. This works only
    // if the selection follows the batch: were it to stay on the first place, the second click
    // would move batch 11.
    e.SpeedButton1->userClick();
    e.SpeedButton1->userClick();
    EXPECT_EQ(Sequencias(), (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(e.MainTable->FieldByName("ID_LOTE_ABATE")->AsFloat(), 12);
    e.B_Sair->userClick();
  });
}

// What the company's closing of the day and the outside system's export
// leave enabled.
struct Trava {
  // The name becomes part of the test's name. The statements in ajustes run on top of the common
  // rows; move is the expected state of both move buttons, novo that of adding and deleting.
  const char* nome;
  std::vector<const char*> ajustes;
  bool move, novo;
};

// Closing the day locks moving only together with a weighed carcass, and one of batch 31, on the
// other line, is enough; adding and deleting stay open. An export locks all four buttons, but only
// when the user INAC exists and the export's date is the schedule's day: 45366 locks, 45365 does
// not.
const Trava kTravas[] = {
    {"aberta", {}, true, true},
    {"fechada sem abate",
     {"UPDATE VORTA_PEC.PARAMETROS SET FECHAMENTO_ESCALA_ABATE = 1"},
     true,
     true},
    {"fechada com abate de outra linha",
     {"UPDATE VORTA_PEC.PARAMETROS SET FECHAMENTO_ESCALA_ABATE = 1",
      "INSERT INTO VORTA_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE) VALUES (1, 31)"},
     false,
     true},
    {"sem fechamento com abate",
     {"INSERT INTO VORTA_PEC.CARCACA_PESAGEM (ID_CARCACA_PESAGEM, ID_LOTE_ABATE) VALUES (1, 31)"},
     true,
     true},
    {"exportada",
     {"INSERT INTO VORTA.USUARIO (USERNAME, USER_ID, SENHA_SALT, SENHA_HASH) VALUES ('INAC', 9, "
      "'x', 'x')",
      "INSERT INTO INAC.HISTORICO_EXPORTACAO_ESCALA (ID_HISTORICO_EXPORTACAO_ESCALA, DATA_ABATE, "
      "CODIGO_EMPRESA) VALUES (1, 45366, 1)"},
     false,
     false},
    {"exportada sem o usuario",
     {"INSERT INTO INAC.HISTORICO_EXPORTACAO_ESCALA (ID_HISTORICO_EXPORTACAO_ESCALA, DATA_ABATE, "
      "CODIGO_EMPRESA) VALUES (1, 45366, 1)"},
     true,
     true},
    {"outro dia exportado",
     {"INSERT INTO VORTA.USUARIO (USERNAME, USER_ID, SENHA_SALT, SENHA_HASH) VALUES ('INAC', 9, "
      "'x', 'x')",
      "INSERT INTO INAC.HISTORICO_EXPORTACAO_ESCALA (ID_HISTORICO_EXPORTACAO_ESCALA, DATA_ABATE, "
      "CODIGO_EMPRESA) VALUES (1, 45365, 1)"},
     true,
     true},
};

// Joins the schedule helpers with GetParam, so each case runs as a test of its own on fresh
// fixture state.
class TravaEscala : public EscalaAbate, public ::testing::WithParamInterface<Trava> {};

TEST_P(TravaEscala, TheDaysClosingAndExportLockTheSchedule) {
  InsereOrdem({101});
  InsereOrdem({103, kHoje, "PE", kBubalinos});
  InsereLote(11, 101, 1);
  // Both batches can hold place 1 because they are on different lines. Batch 31 is the one the
  // weighing rows of the cases refer to.
  InsereLote(31, 103, 1);
  // Run before the schedule opens, since the buttons are checked as the dialog first shows them.
  for (const char* sql : GetParam().ajustes) db.exec(sql);
  NaEscala(101, [&](TF_OrdemCompraAlteraEscalaAbate& e) {
    // Batch 11 is alone on its line, yet the open case expects both move buttons enabled: they
    // answer to the locks, not to whether a neighbour exists.
    EXPECT_EQ(e.SpeedButton1->Enabled(), GetParam().move);
    EXPECT_EQ(e.SpeedButton3->Enabled(), GetParam().move);
    EXPECT_EQ(e.B_Novo->Enabled(), GetParam().novo);
    EXPECT_EQ(e.B_Exclui->Enabled(), GetParam().novo);
    e.B_Sair->userClick();
  });
}

// GoogleTest accepts no spaces in test names, so only letters and digits are kept: "fechada sem
// abate" becomes "fechadasemabate". Names in the table must still differ from each other after
// that.
INSTANTIATE_TEST_SUITE_P(Escala, TravaEscala, ::testing::ValuesIn(kTravas), [](const auto& info) {
  std::string n;
  for (char c : std::string(info.param.nome))
    if (std::isalnum(static_cast<unsigned char>(c))) n += c;
  return n;
});

}  // namespace
}  // namespace vorta
