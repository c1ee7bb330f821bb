// The divergences' write-off of the earlier detail screen keeps plans that
// stay fast on years of notes: the request, its lock, the direct write-off,
// the closed-period check and the conference's composed items read only the
// note's rows.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "frame/tests/PlanCheck.h"
#include "incoming_earlier/tests/EarlierTest.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {
namespace {

class IncomingEarlierWorkflowPlan : public EarlierTest {
 protected:
  IncomingEarlierWorkflowPlan() {
    InsereNota({1, 101, "V"});
    ItemConferido(1, 100);
    InsereNota({2, 102, "F"});
    ItemConferido(2, 100);
    InsereNota({3, 103, "V"});
    ItemConferido(3, 100);
    db.exec("INSERT INTO VORTA_MAT.NOTA_ENTRADA_PARAMETROS (CODIGO_EMPRESA) VALUES (1)");
    ValidacaoEncontra({{"A", "NF"}});
  }
  std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
};

TEST_F(IncomingEarlierWorkflowPlan, TheWriteOffAndItsChecksSeekTheNotesRows) {
  SemVarreduras(db.connection(), grandes, {}, [&] {
    NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
      d.PageControl1->userSelect(d.TabSheetConferencia);
      JustificaBaixa("conferido");
      d.b_baixar->userClick();
    });
    db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA_PARAMETROS SET FORMA_BAIXAR_DIVERGENCIA = 1");
    NaNotaAntigaSemGravar(103, [&](TF_Nota_Entrada_Detalhe& d) {
      JustificaBaixa("conferido");
      d.b_baixar->userClick();
      d.b_reabrir->userClick();
    });
    NaNotaAntigaSemGravar(102, [&](TF_Nota_Entrada_Detalhe& d) {
      d.b_conferir_nota->userClick();
      d.b_conferir_nota->userClick();
    });
  });
  EXPECT_EQ(db.count("VORTA_MAT.APROVACAO_DIVERGENCIA_WORKFLOW", "SITUACAO = 'P'"), 1);
}

}  // namespace
}  // namespace vorta
