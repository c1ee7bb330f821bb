// The cattle purchase order's saves under a database that fails: the order
// with its items and a batch put on the slaughter schedule are whole or not
// there at all, whichever statement fails.
#include <gtest/gtest.h>

#include <functional>

#include "livestock/purchasing/U_OrdemCompraAlteraEscalaAbate.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "livestock/purchasing/tests/PurchasingTest.h"
#include "platform/db/Query.h"

namespace vorta {
namespace {

class Falhas : public PurchasingTest {
 protected:
  Falhas() {
    InsereOrdem({101});
    InsereItem(1, 101, 1, 10, 18, 300);
    InsereItem(2, 101, 2, 5, 12, 250);
  }
};

TEST_F(Falhas, AnOrderIsSavedWithItsChangesOrNotAtAll) {
  AbreLista();
  NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
    d.DBEditQuantidadeCaminhao->typeAndLeave("2");
    d.DBMemoTransporte->typeAndLeave("Carregar na segunda cedo");
    FaultedSave save;
    save.Name = "a cattle purchase order";
    save.Save = [&d] { d.B_Grava->userClick(); };
    ExpectWholeOrNothing(save);
    SaiSemGravar(d);
  });
}

TEST_F(Falhas, ABatchPutOnTheScheduleIsWholeOrNotThere) {
  AbreLista();
  NaOrdem(101, [&](TF_OrdemCompraDetalhe& d) {
    d.PageControl2->userSelect(d.TabSheet12);
    ui.onModal<TF_OrdemCompraAlteraEscalaAbate>([&](TF_OrdemCompraAlteraEscalaAbate& e) {
      FaultedSave save;
      save.Name = "a cattle order's batch on the slaughter schedule";
      save.Save = [&e] { e.B_Novo->userClick(); };
      ExpectWholeOrNothing(save);
      e.B_Sair->userClick();
    });
    d.SpeedButton39->userClick();
    SaiSemGravar(d);
  });
}

}  // namespace
}  // namespace vorta
