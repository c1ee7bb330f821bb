// The earlier incoming-note screens keep plans that stay fast on years of
// purchases: with the planner seeing a plant's notes, the list, its filter
// and a note opened on the detail read only the rows they name.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "frame/tests/PlanCheck.h"
#include "incoming_earlier/tests/EarlierTest.h"

namespace vorta {
namespace {

class IncomingEarlierPlan : public EarlierTest {
 protected:
  IncomingEarlierPlan() { InsereNota({1, 101}); }
  void SemVarreduras(const std::function<void()>& work) {
    vorta::SemVarreduras(db.connection(), grandes, {}, work);
  }
  std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
};

TEST_F(IncomingEarlierPlan, TheListAndANoteSeekTheirRows) {
  SemVarreduras([&] {
    AbreAntiga();
    antiga->CkbFechadas->userClick();
    antiga->b_executa->userClick();
    ui.onModal<TF_Nota_Entrada_Detalhe>(
        [&](TF_Nota_Entrada_Detalhe& d) { SaiSemGravar(d, d.MainTable); });
    antiga->B_Altera->userClick();
  });
  EXPECT_EQ(Listados(), std::vector<int>{101});
}

// Closing and reopening a note, its taxes tab and its titles read the
// note's own rows.
TEST_F(IncomingEarlierPlan, ClosingTaxesAndTitlesSeekTheNotesRows) {
  ItemConferido(1, 100);
  SemVarreduras([&] {
    NaNotaAntiga(101, [&](TF_Nota_Entrada_Detalhe& d) {
      d.PageControl1->userSelect(d.TabSheetImpostos);
      d.PageControl1->userSelect(d.TabSheetCusto);
      d.b_conferir_nota->userClick();
      d.b_conferir_nota->userClick();
      SaiSemGravar(d, d.MainTable);
    });
  });
  EXPECT_EQ(db.value("SELECT SITUACAO FROM VORTA_MAT.NOTA_ENTRADA").AsString(), "A");
}

}  // namespace
}  // namespace vorta
