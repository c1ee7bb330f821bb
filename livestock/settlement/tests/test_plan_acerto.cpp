// The order's settlements keep plans that stay fast on years of purchases:
// the list opened from the order reads that order's settlements, and a
// settlement's detail its payment forms, by their keys.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "frame/tests/PlanCheck.h"
#include "livestock/settlement/U_Acerto.h"
#include "livestock/settlement/U_AcertoDetalhe.h"
#include "livestock/settlement/tests/SettlementTest.h"
#include "platform/db/Query.h"

namespace vorta {
namespace {

class PlanoAcertoOrdem : public SettlementTest {
 protected:
  std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
};

TEST_F(PlanoAcertoOrdem, TheOrdersSettlementsAndTheirFormsAreReadByTheOrder) {
  db.exec(
      "INSERT INTO VORTA_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, ID_PROPRIEDADE_RURAL, "
      "SITUACAO_ACERTO, ENCERRADO, CANCELADO, VALOR_LIQUIDO, DATA) VALUES (7, 1, 10, 'C', 1, 0, "
      "1000, TO_DATE('15/03/2024', 'DD/MM/YYYY'))");
  int acertos = 0;
  SemVarreduras(db.connection(), grandes, {}, [&] {
    F_Acerto = make<TF_Acerto>(&Application(), "F_Acerto");
    F_Acerto->FIdOrdemCompraGado = kOrdem;
    ui.onModal<TF_Acerto>([&](TF_Acerto& a) {
      acertos = a.MainTable->RecordCount();
      ui.onModal<TF_AcertoDetalhe>([&](TF_AcertoDetalhe& d) { d.B_Sair->userClick(); });
      a.B_Altera->userClick();
      a.B_Sair->userClick();
    });
    F_Acerto->ShowModal();
  });
  EXPECT_EQ(acertos, 1);
}

}  // namespace
}  // namespace vorta
