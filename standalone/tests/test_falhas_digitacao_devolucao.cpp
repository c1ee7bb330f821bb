// The re-invoicing order of a return under a database that fails at each of
// its statements: the returned items brought in with the order's header and
// its link to the return, and the order's save with the shipment it goes
// on, are whole or stop at the end of a piece of work the clerk takes up
// again.
#include <gtest/gtest.h>

#include "standalone/tests/DevolucaoTest.h"

namespace vorta {
namespace {

using FalhasDigitacaoDevolucao = DevolucaoTest;

TEST_F(FalhasDigitacaoDevolucao, TheItemsAndTheSaveAreWholeOrNotAtAll) {
  Refatura([&](TF_DevolucaoDigitacaoPedido& f) {
    Cabecalho(f);
    FaultedSave adiciona;
    adiciona.Name = "a return's items brought into its re-invoicing order";
    adiciona.Save = [&] { f.b_adiciona->userClick(); };
    ExpectWholeOrNothing(adiciona);
    f.b_adiciona->userClick();
    FaultedSave grava;
    grava.Name = "a return's re-invoicing order saved onto its shipment";
    // Saved, then closed onto its shipment: a failure in the closing leaves
    // the order saved and the screen open, to be saved and closed again.
    grava.Steps = true;
    // The shipment's number comes from its sequence, which a failed attempt
    // spends.
    grava.IgnoredColumns = {"VORTA_VEN.ROMANEIO.SEQUENCIAL_ROMANEIO",
                            "VORTA_VEN.PEDIDO.SEQUENCIAL_ROMANEIO"};
    grava.Save = [&] { f.B_Grava->userClick(); };
    ExpectWholeOrNothing(grava);
    grava.Save();
  });
}

}  // namespace
}  // namespace vorta
