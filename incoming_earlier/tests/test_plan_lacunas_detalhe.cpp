// The earlier detail's issuer magnifier keeps a plan that stays fast on a
// plant's suppliers and entities.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "frame/C_PesquisaGlobal5.h"
#include "frame/tests/PlanCheck.h"
#include "incoming_earlier/tests/EarlierTest.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {
namespace {

class IncomingEarlierLupaEmitentePlan : public EarlierTest {
 protected:
  IncomingEarlierLupaEmitentePlan() { InsereNota({1, 101}); }
  std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
};

TEST_F(IncomingEarlierLupaEmitentePlan, TheIssuerSearchReadsNoLargeTableWhole) {
  SemVarreduras(db.connection(), grandes, {}, [&] {
    NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
      ui.onModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& p) {
        p.Word_Search->typeText("EMBALAGENS");
        p.B_Localiza->userClick();
        p.B_OK->userClick();
      });
      d.b_fornecedor->userClick();
    });
  });
  ui.verifyAllConsumed();
}

}  // namespace
}  // namespace vorta
