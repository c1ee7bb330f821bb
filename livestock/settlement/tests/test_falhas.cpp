// The settlement's saves under a database that fails: a new settlement with
// its incoming note, cattle item, taxes and payment forms, its write-back
// recalculated on the pauta, and its closing are whole or not there. "Novo
// Acerto" stores the settlement, and then ties the producer's notes to it,
// before its item screen stores the lot, the note and the payment: a
// failure may leave the end of one of those steps, a settlement the detail
// lists and the clerk opens again.
#include <gtest/gtest.h>

#include "livestock/settlement/U_CalculoFaturamentoEntrada.h"
#include "livestock/settlement/U_FaturamentoEntradaAtalhos.h"
#include "livestock/settlement/U_LoginFaturamento.h"
#include "livestock/settlement/tests/SettlementTest.h"
#include "platform/ui/Keys.h"

namespace vorta {
namespace {

using Falhas = SettlementTest;

TEST_F(Falhas, ANewSettlementAndItsIncomingNoteAreWholeOrNotThere) {
  NoDetalhe(kOrdem, [&](TF_FaturamentoDetalhe& d) {
    d.edtCategoriaEntrada->typeAndLeave(std::to_string(kCategoria));
    FaultedSave save;
    save.Name = "a new cattle settlement";
    save.Steps = true;
    save.Save = [&] {
      ui.onModal<TF_ItemFaturamentoDetalhe>([](TF_ItemFaturamentoDetalhe& i) {
        i.B_Sair->userClick();
        // A failure on the way out keeps the screen, with the error shown:
        // the clerk leaves again.
        if (i.Visible()) i.B_Sair->userClick();
      });
      d.SpeedButton4->userClick();
    };
    ExpectWholeOrNothing(save);
  });
}

TEST_F(Falhas, ClosingASettlementIsWholeOrNotThere) {
  NoDetalhe(kOrdem, [&](TF_FaturamentoDetalhe& d) {
    NovoAcerto(d, [&](TF_ItemFaturamentoDetalhe& i) { i.B_Sair->userClick(); });
    FaultedSave save;
    save.Name = "closing a cattle settlement";
    save.Save = [&d] { d.B_Encerrar->userClick(); };
    ExpectWholeOrNothing(save);
  });
}

// The state's pauta and ANA, who may recalculate settlements on it.
TEST_F(Falhas, ASettlementRecalculatedOnThePautaIsWrittenBackWholeOrNotAtAll) {
  for (const char* sql : {
           "INSERT INTO VORTA_PEC.PAUTA_COMPRA_GADO (ID_PAUTA_COMPRA_GADO, UF, ID_ESPECIE_GADO, "
           "VALOR) VALUES (1, 'MG', 1, 3200)",
           "UPDATE VORTA_PEC.NOTA_FISCAL_PRODUTOR SET ALIQUOTA_ICMS = 12",
           "INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, "
           "LIBERAR_ACERTO) VALUES (6, 'ANA SUPERVISORA', 'ANA', 1)",
       })
    db.exec(sql);
  db.addUser("ANA", "dela", 8);
  NoDetalhe(kOrdem, [&](TF_FaturamentoDetalhe& d) {
    NovoAcerto(d, [&](TF_ItemFaturamentoDetalhe& i) {
      ui.onModal<TF_CalculoFaturamentoEntrada>([&](TF_CalculoFaturamentoEntrada& c) {
        FaultedSave save;
        save.Name = "a settlement's write-back on the pauta";
        save.Save = [&c] { c.SpeedButton4->userClick(); };
        ExpectWholeOrNothing(save);
        c.B_Sair->userClick();
      });
      ui.onModal<TF_LoginFaturamento>([](TF_LoginFaturamento& l) {
        l.Edit1->typeAndLeave("ANA");
        l.Edit2->typeText("dela");
        l.B_Ok->userClick();
      });
      ui.onModal<TF_FaturamentoEntradaAtalhos>([&](TF_FaturamentoEntradaAtalhos& a) {
        a.SpeedButton2->userClick();
        a.Close();
      });
      i.pressKey(VK_F12, ssShift | ssCtrl);
      i.B_Sair->userClick();
    });
  });
}

}  // namespace
}  // namespace vorta
