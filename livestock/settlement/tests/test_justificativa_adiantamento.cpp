// Leaving a settlement while the order still has an advance it did not
// take: the clerk goes back to it, or justifies leaving it in at least
// three characters, logged against the settlement.
#include <gtest/gtest.h>

#include <string>

#include "livestock/settlement/U_ItemFaturamentoDetalheJustificativaAdiantamento.h"
#include "livestock/settlement/tests/SettlementTest.h"

namespace vorta {
namespace {

using JustificativaAdiantamento = SettlementTest;

TEST_F(JustificativaAdiantamento, LeavingAnAdvanceOutIsJustifiedInThreeCharactersAtLeast) {
  db.exec(
      "INSERT INTO VORTA_PEC.ADIANTAMENTO_COMPRA_GADO (ID_ADIANTAMENTO_COMPRA_GADO, "
      "ID_ORDEM_COMPRA_GADO, VALOR, TIPO, DATA_PAGAMENTO) VALUES (70, 1, 500, 'COMPRA', "
      "TO_DATE('14/03/2024', 'DD/MM/YYYY'))");
  const std::string pergunta =
      "Atenção!\r\nExistem adiantamentos pendentes que não foram incluídos no acerto. Deseja "
      "continuar?";
  using Dialogo = TF_ItemFaturamentoDetalheJustificativaAdiantamento;
  NoDetalhe(kOrdem, [&](TF_FaturamentoDetalhe& d) {
    NovoAcerto(d, [&](TF_ItemFaturamentoDetalhe& i) {
      // No: back to the settlement.
      ui.expectBox(pergunta).reply(IDNO);
      i.B_Sair->userClick();
      ASSERT_TRUE(i.Visible());
      // Yes, but the justification given up: still there.
      ui.expectBox(pergunta).reply(IDYES);
      ui.onModal<Dialogo>([](Dialogo& j) { j.B_Sair->userClick(); });
      i.B_Sair->userClick();
      ASSERT_TRUE(i.Visible());
      EXPECT_EQ(db.count("VORTA_PEC.LOG_ADIANTAMENTO"), 0);
      // Two characters are refused; three are logged and let the clerk go.
      ui.expectBox(pergunta).reply(IDYES);
      ui.onModal<Dialogo>([&](Dialogo& j) {
        j.edtJustificativa->typeText("ok");
        ui.expectBox("É necessário informar uma justificativa contendo ao menos 3 caracteres.");
        j.b_Confirmar->userClick();
        EXPECT_TRUE(j.Visible());
        j.edtJustificativa->typeText("Sem");
        j.b_Confirmar->userClick();
      });
      i.B_Sair->userClick();
      EXPECT_FALSE(i.Visible());
    });
  });
  const double acerto = db.value("SELECT ID_ACERTO FROM VORTA_PEC.ACERTO").AsFloat();
  EXPECT_EQ(db.count("VORTA_PEC.LOG_ADIANTAMENTO"), 1);
  EXPECT_EQ(
      db.count("VORTA_PEC.LOG_ADIANTAMENTO", "JUSTIFICATIVA = 'Sem' AND ID_ACERTO = " +
                                                 std::to_string(static_cast<long long>(acerto))),
      1);
}

}  // namespace
}  // namespace vorta
