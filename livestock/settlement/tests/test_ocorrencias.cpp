// The occurrences of a settlement, typed on the "Ocorrências" tab of its
// item screen: the catalogue search of a row.
#include <gtest/gtest.h>

#include "frame/C_PesquisaGlobal5.h"
#include "livestock/settlement/tests/SettlementTest.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Query.h"
#include "platform/ui/Keys.h"

namespace vorta {
namespace {

using Ocorrencias = SettlementTest;

// F3 searches the catalogue only in the code column of a row being edited;
// the chosen code goes in and the clerk goes on to the remark.
TEST_F(Ocorrencias, TheCatalogueSearchOpensOnlyInTheCodeColumnOfARowBeingEdited) {
  db.exec(
      "INSERT INTO VORTA_PEC.OCORRENCIA (CODIGO_OCORRENCIA, DESCRICAO, TIPO) VALUES (5, "
      "'DESCONTO DE FRETE', 'D')");
  F_PesquisaGlobal5 = make<TF_PesquisaGlobal5>(&Application(), "F_PesquisaGlobal5");
  ScopeExit semPesquisa([] { F_PesquisaGlobal5 = nullptr; });
  NoDetalhe(kOrdem, [&](TF_FaturamentoDetalhe& d) {
    NovoAcerto(d, [](TF_ItemFaturamentoDetalhe& i) { i.B_Sair->userClick(); });
    ui.onModal<TF_ItemFaturamentoDetalhe>([&](TF_ItemFaturamentoDetalhe& i) {
      i.PageControl1->userSelect(i.TabSheet3);
      TDBGrid* g = i.DBGrid4;
      TQuery* linhas = i.Q_OcorrenciaAcerto;
      // No row being edited: nothing opens (a search the test does not
      // answer would fail it).
      g->SetFocus();
      g->userSelectColumn(1);
      i.pressKey(VK_F3);
      i.SpeedButton7->userClick();
      ASSERT_EQ(linhas->State(), dsInsert);
      g->userSelectColumn(0);
      i.pressKey(VK_F3);  // in "Data"
      g->userSelectColumn(1);
      ui.onModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& p) {
        p.DBGrid1->userClickRow(1);
        p.B_OK->userClick();
      });
      i.pressKey(VK_F3);
      EXPECT_DOUBLE_EQ(linhas->FieldByName("CODIGO_OCORRENCIA")->AsFloat(), 5);
      EXPECT_EQ(g->Columns(g->SelectedIndex())->Title.Caption, "Observação");
      linhas->Cancel();
      i.B_Sair->userClick();
    });
    d.SpeedButton5->userClick();
  });
}

}  // namespace
}  // namespace vorta
