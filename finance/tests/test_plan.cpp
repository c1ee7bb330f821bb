// The payables keep plans that stay fast on years of titles: every screen
// reaches a title through the list opened on that title alone, and the
// detail reads and writes the title's costs by the title.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "finance/tests/FinanceTest.h"
#include "frame/tests/PlanCheck.h"
#include "platform/db/Query.h"

namespace vorta {
namespace {

class PlanoPagar : public FinanceTest {
 protected:
  std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
};

TEST_F(PlanoPagar, ATitleOpensAndIsSavedByItsKey) {
  InsereTitulo(10, 300);
  InsereCusto(1, 10, 300);
  std::string numero;
  SemVarreduras(db.connection(), grandes, {}, [&] {
    NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
      numero = d.Titulo()->FieldByName("NUMERO_TITULO")->AsString();
      d.Titulo()->Edit();
      d.Titulo()->FieldByName("OBSERVACAO")->SetAsString("conferido");
      d.B_Grava->userClick();
    });
  });
  EXPECT_EQ(numero, "NF100-1/3");
  EXPECT_EQ(Quantos("VORTA_FIN.TITULO_PAGAR", "OBSERVACAO = 'conferido'"), 1);
}

}  // namespace
}  // namespace vorta
