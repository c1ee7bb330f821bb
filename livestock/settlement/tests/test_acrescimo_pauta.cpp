// The pauta surcharges of a day as the calculation's "Insere Acréscimo
// para a Pauta" opens them: the list shows the chosen day only, and a new
// surcharge belongs to the day in the field.
#include <gtest/gtest.h>

#include <string>

#include "livestock/settlement/U_AcrescimoPauta.h"
#include "livestock/settlement/U_AcrescimoPautaDetalhe.h"
#include "livestock/settlement/tests/SettlementTest.h"
#include "platform/core/ScopeExit.h"

namespace vorta {
namespace {

using AcrescimoPauta = SettlementTest;

TEST_F(AcrescimoPauta, TheListShowsItsDayAndANewSurchargeTakesIt) {
  db.exec(
      "INSERT INTO VORTA_PEC.ACRESCIMO_PAUTA (ID_ACRESCIMO_PAUTA, ID_ESPECIE_GADO, DATA, "
      "VALOR_ACRESCIMO) VALUES (100, 1, TO_DATE('14/03/2024', 'DD/MM/YYYY'), 30)");
  auto* lista = make<TF_AcrescimoPauta>(&Application(), "F_AcrescimoPauta");
  ScopeExit libera([lista] { lista->Free(); });
  ui.onModal<TF_AcrescimoPauta>([&](TF_AcrescimoPauta& l) {
    EXPECT_EQ(l.cxDateEdit1->Text(), "15/03/2024");
    EXPECT_TRUE(l.MainTable->IsEmpty());
    l.cxDateEdit1->typeAndLeave("14/03/2024");
    ASSERT_EQ(l.MainTable->RecordCount(), 1);
    EXPECT_EQ(l.MainTable->FieldByName("VALOR_ACRESCIMO")->DisplayText(), "30,00");
    l.cxDateEdit1->typeAndLeave("16/03/2024");
    EXPECT_TRUE(l.MainTable->IsEmpty());
    ui.onModal<TF_AcrescimoPautaDetalhe>([](TF_AcrescimoPautaDetalhe& d) {
      d.DBEdit1->typeAndLeave("1");
      d.DBEdit2->typeAndLeave("12,5");
      d.B_Grava->userClick();
    });
    l.B_Novo->userClick();
    EXPECT_EQ(l.MainTable->RecordCount(), 1);
    l.B_Sair->userClick();
  });
  lista->ShowModal();
  EXPECT_EQ(db.count("VORTA_PEC.ACRESCIMO_PAUTA",
                     "ID_ESPECIE_GADO = 1 AND VALOR_ACRESCIMO = 12.5 AND DATA = "
                     "TO_DATE('16/03/2024', 'DD/MM/YYYY')"),
            1);
  EXPECT_EQ(db.count("VORTA_PEC.ACRESCIMO_PAUTA"), 2);
}

}  // namespace
}  // namespace vorta
