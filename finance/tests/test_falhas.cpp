// The payables' saves under a database that fails: a title's change is
// whole or not there, and its instalments are written each with its cost
// rows, so that a failure leaves the instalments before it, each whole.
#include <gtest/gtest.h>

#include "finance/payables/U_GerarParcelasContasPagar.h"
#include "finance/tests/FinanceTest.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

class Falhas : public FinanceTest {
 protected:
  Falhas() {
    InsereTitulo(10, 100, "NF123-1/3");
    db.exec("UPDATE VORTA_FIN.TITULO_PAGAR SET DATA_VENCIMENTO_ORIGINAL = DATE '2025-01-10'");
    InsereCusto(1, 10, 60, 4100);
    InsereCusto(2, 10, 40, 4200);
  }
};

TEST_F(Falhas, ATitlesChangeIsSavedWholeOrNotAtAll) {
  NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
    d.DBEdit4->typeAndLeave("NF124-1/3");
    FaultedSave save;
    save.Name = "a payable title";
    save.Save = [&d] { d.B_Grava->userClick(); };
    ExpectWholeOrNothing(save);
    SaiSemGravar(d);
  });
}

TEST_F(Falhas, InstalmentsAreWrittenEachWithItsCostRows) {
  NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
    ui.onModal<TF_GerarParcelasContasPagar>([&](TF_GerarParcelasContasPagar& g) {
      g.Edit_Parcelas->typeAndLeave("2");
      g.RG_Vencimento->userSelect("Projeção Dias");
      if (g.Edit_Dias->Visible()) g.Edit_Dias->typeAndLeave("30");
      FaultedSave save;
      save.Name = "a payable title's instalments";
      save.Steps = true;
      save.Success = "Parcelas geradas com sucesso !";
      save.Invariants = {R"sql(
SELECT T.NUMERO_TITULO FROM VORTA_FIN.TITULO_PAGAR T
 WHERE T.SEQUENCIAL_TITULO_PAGAR <> 10
   AND NOT EXISTS (SELECT 1 FROM VORTA_FIN.CUSTO_TITULO_PAGAR C
                    WHERE C.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR))sql"};
      save.Save = [&] {
        ui.expectDlg(mtConfirmation, "Confirma a criação das parcelas?").reply(mrYes);
        ui.expectDlg(mtInformation, "Parcelas geradas com sucesso !");
        g.B_OK->userClick();
      };
      ExpectWholeOrNothing(save);
      g.B_Sair->userClick();
    });
    d.b_parcela->userClick();
  });
}

}  // namespace
