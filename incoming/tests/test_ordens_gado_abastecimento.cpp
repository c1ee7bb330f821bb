// The cattle purchase orders and fuel supply orders a note covers: which
// are offered, and that linking and letting go are written at once.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "frame/C_PesquisaGlobal5.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/U_Nota_Entrada_Novo.h"
#include "incoming/tests/IncomingTest.h"
#include "platform/db/Fields.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

// Drives the entry note's detail screen to tie cattle and fuel orders to note 101 and to let them
// go. The constructor seeds orders that may and may not be offered, a helper opens the note and
// leaves without saving it, and another answers the order search. Handlers for a dialog are queued
// before the click that opens it. Because the header is never saved, a link found in the database
// after leaving was written by the button itself.
class OrdensGadoAbastecimentoTest : public IncomingTest {
 protected:
  using Detalhe = TF_Nota_Entrada_Detalhe_Novo;

  OrdensGadoAbastecimentoTest() {
    for (const char* sql : {
             "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET EXIGE_ORDEM_COMPRA_ANIMAIS = 1, "
             "EXIGE_ORDEM_ABASTECIMENTO = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1",
             "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME) VALUES (170, "
             "170, 'JOSE DO GADO')",
             "INSERT INTO VORTA_PEC.PECUARISTA (ID_PECUARISTA, ID_ENTIDADE) VALUES (17, 170)",
             "INSERT INTO VORTA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, "
             "DESCRICAO) VALUES (1, 170, 'FAZENDA BOA VISTA')",
             // 31 offered; 32 worth nothing; 33 already on the note.
             "INSERT INTO VORTA_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, "
             "ID_PROPRIEDADE_RURAL, VALOR_TOTAL, DATA_EMISSAO) VALUES (31, 1, 5000, 45360), "
             "(32, 1, 0, 45361), (33, 1, 800, 45362)",
             "INSERT INTO VORTA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO (ID_NOTA_ENTRADA_ORD_COMP_GADO, "
             "SEQUENCIAL_NOTA_ENTRADA, ID_ORDEM_COMPRA_GADO) VALUES (900, 1, 33)",
             // Fuel orders of the carrier: 1 open, 2 cancelled, 3 covered by note 2; 4 of
             // another supplier.
             "INSERT INTO VORTA_FIS.CTE_VIAGEM_ABASTECIMENTO (ID_CTE_VIAGEM_ABASTECIMENTO, "
             "ID_CTE_VIAGEM, CODIGO_ORDEM_ABASTECIMENTO, CODIGO_FORNECEDOR, DATA_CANCELAMENTO, "
             "SEQUENCIAL_NOTA_ENTRADA) VALUES (41, 7, 1, 50, NULL, NULL), (42, 7, 2, 50, 45360, "
             "NULL), (43, 7, 3, 50, NULL, 2), (44, 7, 4, 51, NULL, NULL)",
         })
      db.exec(sql);
    // The link row 900 above already names note sequence 1, so the note has to take that sequence;
    // 101 is the number the list finds it by.
    InsereNota({1, 101});
  }

  // ASSERT_TRUE returns from this helper alone: if note 101 is not in the list, `acao` never runs,
  // and the checks after the call still do.
  void NaNota(const std::function<void(Detalhe&)>& acao) {
    AbreLista();
    ASSERT_TRUE(lista->Q_Nota_Entrada->Locate("NOTA_ENTRADA", Variant(101)));
    // Registered before the click on B_Altera, since the detail runs modally inside that click.
    ui.onModal<Detalhe>([&](Detalhe& d) {
      acao(d);
      SaiSemGravar(d, d.Nota());
    });
    lista->B_Altera->userClick();
  }
  // The search offers `oferecidos` rows; the first is chosen.
  void Escolhe(int oferecidos) {
    // Must be called before the button that opens the search, as it only queues the handler. The
    // count is checked before the choice, so an order wrongly offered fails here even if the first
    // row is the right one.
    ui.onModal<TF_PesquisaGlobal5>([oferecidos](TF_PesquisaGlobal5& p) {
      EXPECT_EQ(p.Query->RecordCount(), oferecidos);
      p.Query->First();
      p.DBGrid1DblClick(p.DBGrid1);
    });
  }
};

TEST_F(OrdensGadoAbastecimentoTest, ACattleOrderIsLinkedAtOnceAndLetGoAtOnce) {
  NaNota([&](Detalhe& d) {
    // Of the three cattle orders, 32 is worth 0 and 33 is already linked, which leaves only 31.
    Escolhe(1);
    d.btnAdicionaOc->userClick();
    // Order 33 from the seed plus the newly linked 31.
    EXPECT_EQ(d.qryOrdCompAnimais->RecordCount(), 2);
    EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO",
                       "SEQUENCIAL_NOTA_ENTRADA = 1 AND ID_ORDEM_COMPRA_GADO = 31"),
              1);
    // The older link is the one removed, so that the new one remains to be checked after the
    // screen closes.
    ASSERT_TRUE(d.qryOrdCompAnimais->Locate("ID_ORDEM_COMPRA_GADO", Variant(33)));
    ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
    d.btnExcluiOc->userClick();
  });
  // One link at the start, one added and one removed leave one, and it must be that of order 31.
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO"), 1);
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO", "ID_ORDEM_COMPRA_GADO = 31"), 1);
}

TEST_F(OrdensGadoAbastecimentoTest,
       OnlyTheSuppliersOpenFuelOrdersAreOfferedAndTheOrderStaysWhenLetGo) {
  NaNota([&](Detalhe& d) {
    // Order 42 is cancelled, 43 belongs to note 2 and 44 to supplier 51, so 41 is the one row
    // offered.
    Escolhe(1);
    d.btnAdicionaOrdemAbastecimento->userClick();
    EXPECT_EQ(d.Q_OrdemAbastecimento->RecordCount(), 1);
    // A fuel order carries its note in its own row, with no link table as for cattle orders.
    // Letting go must therefore empty this column and keep the row.
    EXPECT_EQ(db.value("SELECT SEQUENCIAL_NOTA_ENTRADA FROM VORTA_FIS.CTE_VIAGEM_ABASTECIMENTO "
                       "WHERE ID_CTE_VIAGEM_ABASTECIMENTO = 41")
                  .AsInteger(),
              1);
    ui.expectDlg(mtConfirmation, "Deseja remover a Ordem de Abastecimento selecionada?")
        .reply(mrYes);
    d.btnExcluiOrdemAbastecimento->userClick();
    EXPECT_EQ(d.Q_OrdemAbastecimento->RecordCount(), 0);
  });
  EXPECT_EQ(db.count("VORTA_FIS.CTE_VIAGEM_ABASTECIMENTO"), 4);
  // Orders 41, 42 and 44 have no note; 43 still has note 2.
  EXPECT_EQ(db.count("VORTA_FIS.CTE_VIAGEM_ABASTECIMENTO", "SEQUENCIAL_NOTA_ENTRADA IS NULL"), 3);
}

// The search gives the order's number; the number ties only the supplier's
// open order, never another supplier's order of the same number, one
// cancelled or one another note covers.
TEST_F(OrdensGadoAbastecimentoTest, AFuelOrderNumberTiesOnlyTheSuppliersOpenOrder) {
  // All three share number 1 with order 41, and each fails one condition: 45 is of supplier 51, 46
  // is on note 2 and 47 is cancelled.
  db.exec(
      "INSERT INTO VORTA_FIS.CTE_VIAGEM_ABASTECIMENTO (ID_CTE_VIAGEM_ABASTECIMENTO, "
      "ID_CTE_VIAGEM, CODIGO_ORDEM_ABASTECIMENTO, CODIGO_FORNECEDOR, DATA_CANCELAMENTO, "
      "SEQUENCIAL_NOTA_ENTRADA) VALUES (45, 8, 1, 51, NULL, NULL), (46, 8, 1, 50, NULL, 2), "
      "(47, 8, 1, 50, 45360, NULL)");
  NaNota([&](Detalhe& d) {
    Escolhe(1);
    d.btnAdicionaOrdemAbastecimento->userClick();
  });
  // Each order reads as id:note, with 0 for no note, in id order. Only 41 gains note 1, while 46
  // keeps note 2.
  EXPECT_EQ(db.value("SELECT GROUP_CONCAT(ID_CTE_VIAGEM_ABASTECIMENTO || ':' || "
                     "NVL(SEQUENCIAL_NOTA_ENTRADA, 0), ' ') FROM (SELECT * FROM "
                     "VORTA_FIS.CTE_VIAGEM_ABASTECIMENTO WHERE CODIGO_ORDEM_ABASTECIMENTO = 1 "
                     "ORDER BY ID_CTE_VIAGEM_ABASTECIMENTO)")
                .AsString(),
            "41:1 45:0 46:2 47:0");
}

}  // namespace
