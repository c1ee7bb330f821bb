// Closing an order's detail brings the list back on that order with what the
// database now holds for it: the order alone read again while it stays on
// its slaughter day, the whole list once it has moved to another day.
#include <gtest/gtest.h>

#include <vector>

#include "livestock/purchasing/U_OrdemCompra.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "livestock/purchasing/tests/PurchasingTest.h"
#include "platform/db/Query.h"
#include "platform/ui/Planner.h"

namespace vorta {
namespace {

class ReleituraDaOrdem : public PurchasingTest {
 protected:
  ReleituraDaOrdem() {
    InsereOrdem({101, kHoje, "PE"});
    InsereOrdem({102, kHoje, "PE"});
    InsereOrdem({103, kHoje, "PE"});
    InsereOrdem({104, kHoje + 1, "PE"});
    AbreLista();
  }
  double Campo(const char* nome) { return lista->MainTable->FieldByName(nome)->AsFloat(); }
  std::vector<int> Posicoes() {
    std::vector<int> p;
    for (const TPlannerItem& item : lista->DBPlanner2->Items()) p.push_back(item.ItemPos);
    return p;
  }
};

// What the list counts and joins for the order changes while its detail is
// open, and another clerk adds an order to the window: the order shows its
// new figures at its place; the other order comes with the next search.
TEST_F(ReleituraDaOrdem, TheOrderIsReadAgainAtItsPlace) {
  NaOrdem(102, [&](TF_OrdemCompraDetalhe& d) {
    db.exec(
        "INSERT INTO VORTA_PEC.PESAGEM_GADO (ID_PESAGEM_GADO, ID_ORDEM_COMPRA_GADO) VALUES "
        "(1, 102)");
    InsereOrdem({105, kHoje + 2, "PE"});
    d.DBEditQuantidadeCaminhao->typeAndLeave("2");
    d.B_Grava->userClick();
  });
  EXPECT_EQ(Campo("Número Ordem Compra"), 102);
  EXPECT_EQ(Campo("Quantidade Caminhão"), 2);
  EXPECT_EQ(Campo("Viagens"), 1);
  EXPECT_FALSE(lista->MainTable->UpdatesPending());
  EXPECT_EQ(OrdensListadas(), (std::vector<int>{101, 102, 103, 104}));
  EXPECT_EQ(Posicoes(), (std::vector<int>{0, 1, 2, 0}));
  lista->B_Localiza->userClick();
  EXPECT_EQ(OrdensListadas(), (std::vector<int>{101, 102, 103, 104, 105}));
}

// Left without saving, the order shows what is stored, read on its own
// also when the detail leaves its row being edited.
TEST_F(ReleituraDaOrdem, AnOrderLeftUnsavedShowsWhatIsStored) {
  NaOrdem(102, [&](TF_OrdemCompraDetalhe& d) {
    InsereOrdem({105, kHoje + 2, "PE"});
    d.DBEditQuantidadeCaminhao->typeAndLeave("7");
    SaiSemGravar(d);
  });
  EXPECT_EQ(Campo("Quantidade Caminhão"), 0);
  NaOrdem(102, [&](TF_OrdemCompraDetalhe& d) {
    EXPECT_TRUE(d.MainTable->Editing());
    d.B_Sair->userClick();
  });
  EXPECT_EQ(Campo("Número Ordem Compra"), 102);
  EXPECT_EQ(lista->MainTable->State(), dsBrowse);
  EXPECT_EQ(OrdensListadas(), (std::vector<int>{101, 102, 103, 104}));
}

// Moved to the next day, the order stands among that day's orders by its
// number, and the day it left closes up.
TEST_F(ReleituraDaOrdem, AnOrderMovedToAnotherDayTakesItsPlaceThere) {
  NaOrdem(102, [&](TF_OrdemCompraDetalhe& d) {
    d.DBDateAbate->typeAndLeave("16/03/2024");
    d.B_Grava->userClick();
  });
  EXPECT_EQ(Campo("Número Ordem Compra"), 102);
  EXPECT_EQ(OrdensListadas(), (std::vector<int>{101, 103, 102, 104}));
  EXPECT_EQ(Posicoes(), (std::vector<int>{0, 1, 0, 1}));
}

}  // namespace
}  // namespace vorta
