// The sales-order saves under a database that fails: an item typed on the
// order is whole or not there at all, whichever statement fails; closing
// the order saves it first and validates and closes it in a block of its
// own, so a failure leaves it saved and still open, to be closed again.
#include <string>

#include "orders/tests/PedidoItemFixture.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

using Falhas = PedidoItemTest;

TEST_F(Falhas, AnOrdersItemIsSavedWholeOrNotAtAll) {
  NoItem([&](TF_DigitacaoPedidoDetalheProduto& f) {
    f.edtProduto->typeAndLeave("100");
    f.edtQuantidade->typeAndLeave("12,5");
    FaultedSave save;
    save.Name = "a sales order's item";
    save.Save = [&f] { f.B_Grava->userClick(); };
    ExpectWholeOrNothing(save);
  });
}

TEST_F(Falhas, ClosingAnOrderLeavesItSavedAndOpenOrClosed) {
  Item(1, 1, 10, 27, "P");
  NoDetalhe([&](TF_DigitacaoPedidoDetalhe& d) {
    d.PageControl1->userSelect(d.tabEntrega);
    d.DBEdit12->typeText("PC-2");
    FaultedSave save;
    save.Name = "closing a sales order";
    save.Steps = true;
    save.Save = [&d] { d.B_FecharPedido->userClick(); };
    ExpectWholeOrNothing(save);
  });
}

}  // namespace
