// The financial rule of a return on the detail screen: the group shows the
// stored letter as its item and stores the letter of the item chosen.
#include <gtest/gtest.h>

#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/U_Nota_Entrada_Novo.h"
#include "incoming/tests/IncomingTest.h"
#include "platform/db/Fields.h"
#include "platform/ui/DBCtrls.h"

using namespace vorta;

namespace {

class RegraFinanceiraDevolucaoTest : public IncomingTest {
 protected:
  RegraFinanceiraDevolucaoTest() {
    for (const char* sql : {
             "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET SOLICITAR_BOLETIM_OCORRENCIA = 1 WHERE "
             "SEQUENCIAL_CATEGORIA_ENTRADA = 2",
             "UPDATE VORTA.CONFIG_VORTA SET INICIO_NOVA_DEV_FINANCEIRA = DATE '2024-01-01'",
         })
      db.exec(sql);
    InsereNota(
        {1, 101, "A", kHoje, kAcougue, 1, kDevolucao, {{"REGRA_FINANCEIRA_DEVOLUCAO", "'R'"}}});
  }
};

TEST_F(RegraFinanceiraDevolucaoTest, TheRuleIsStoredAsItsLetter) {
  AbreLista();
  ASSERT_TRUE(lista->Q_Nota_Entrada->Locate("NOTA_ENTRADA", Variant(101)));
  ui.onModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& d) {
    ASSERT_TRUE(d.GRB_RegraFinanceira->Visible());
    EXPECT_EQ(d.cxDB_RegraFinanceira->ItemIndex(), 0);  // "Reembolso"
    d.cxDB_RegraFinanceira->userSelect("Compensação");
    d.DBDateEdit1->userClick();
    EXPECT_EQ(d.Nota()->FieldByName("REGRA_FINANCEIRA_DEVOLUCAO")->AsString(), "C");
    SaiSemGravar(d, d.Nota());
  });
  lista->B_Altera->userClick();
  ui.verifyAllConsumed();
}

}  // namespace
