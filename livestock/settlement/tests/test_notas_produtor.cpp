// The producer's-note search of a settlement: while it is open the note
// numbers show in the country's document mask, and the search dialog, which
// the other screens share, gets its own handling back afterwards.
#include <gtest/gtest.h>

#include "frame/C_PesquisaGlobal5.h"
#include "livestock/settlement/tests/SettlementTest.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Query.h"

namespace vorta {
namespace {

using NotasProdutor = SettlementTest;

TEST_F(NotasProdutor, TheNoteSearchMasksItsNumbersAndLeavesTheDialogAsItWas) {
  db.exec(
      "INSERT INTO VORTA_MAT.NOTA_ENTRADA_PARAMETROS (CODIGO_EMPRESA, MASCARA_NUMERO_DOCUMENTO) "
      "VALUES (1, '0000-00000000')");
  F_PesquisaGlobal5 = make<TF_PesquisaGlobal5>(&Application(), "F_PesquisaGlobal5");
  ScopeExit semPesquisa([] { F_PesquisaGlobal5 = nullptr; });
  NoDetalhe(kOrdem, [&](TF_FaturamentoDetalhe& d) {
    AcertoPessoaJuridica(d);
    db.exec("UPDATE VORTA.CONFIG_VORTA SET CODIGO_PAIS_EMPRESA = 5860");
    bool buscou = false;
    ui.onModal<TF_ItemFaturamentoDetalhe>([&](TF_ItemFaturamentoDetalhe& i) {
      ui.onModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
        buscou = true;
        EXPECT_EQ(p.Query->FieldByName("Nota              ")->DisplayFormat, "0000-00000000");
        p.B_Cancela->userClick();
      });
      i.PageControl2->userSelect(i.TabSheet6);
      i.SpeedButton18->userClick();
      i.B_Sair->userClick();
    });
    d.SpeedButton5->userClick();
    EXPECT_TRUE(buscou);
    // The item screen is gone; the entry categories' search runs as the
    // dialog's own.
    bool categorias = false;
    ui.onModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& p) {
      categorias = true;
      p.B_Cancela->userClick();
    });
    d.spbCategoriaEntrada->userClick();
    EXPECT_TRUE(categorias);
  });
  EXPECT_TRUE(takeErrors().empty());
}

}  // namespace
}  // namespace vorta
