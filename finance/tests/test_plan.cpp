// The payables keep plans that stay fast on years of titles: every screen
// reaches a title through the list opened on that title alone, and the
// detail reads and writes the title's costs by the title.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "finance/tests/FinanceTest.h"
#include "frame/tests/PlanCheck.h"
#include "platform/db/Query.h"
#include "platform/ui/Forms.h"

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

// The list opens on every title of the clerk's, years of them on a plant:
// it reads them in due-date order through an index, so that its first
// screenful comes without sorting them all.
TEST_F(PlanoPagar, TheListOpenedOnEveryTitleReadsThemInDueDateOrder) {
  InsereTitulo(10, 300);
  std::vector<std::string> lidas;
  {
    StatementRecorder gravador(db.connection());
    auto* f = make<TF_Titulo_Pagar>(&Application(), "F_Titulo_Pagar");
    f->Show();
    EXPECT_FALSE(f->Q_TituloPagar->IsEmpty());
    lidas = gravador.Statements();
    f->Free();
  }
  int lista = 0;
  for (const std::string& sql : lidas) {
    if (sql.find("ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_PAGAR") == std::string::npos)
      continue;
    ++lista;
    const std::string plano = QueryPlanText(db.connection(), sql);
    EXPECT_EQ(plano.find("TEMP B-TREE FOR ORDER BY"), std::string::npos) << plano;
  }
  EXPECT_GT(lista, 0);
}

}  // namespace
}  // namespace vorta
