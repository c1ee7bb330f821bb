// The cattle purchase orders and the fuel-supply orders a note of the
// earlier detail screen covers.
#include <gtest/gtest.h>

#include "frame/C_PesquisaGlobal5.h"
#include "incoming_earlier/tests/EarlierTest.h"
#include "platform/db/Fields.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

class NotaEntradaOrdensGadoTest : public EarlierTest {
 protected:
  NotaEntradaOrdensGadoTest() {
    for (const char* sql : {
             "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET EXIGE_ORDEM_COMPRA_ANIMAIS = 1, "
             "EXIGE_ORDEM_ABASTECIMENTO = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1",
             "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME) VALUES (170, "
             "170, 'JOSE DO GADO')",
             "INSERT INTO VORTA_PEC.PECUARISTA (ID_PECUARISTA, ID_ENTIDADE) VALUES (17, 170)",
             "INSERT INTO VORTA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, "
             "DESCRICAO) VALUES (1, 170, 'FAZENDA BOA VISTA')",
             // 31 offered; 32 worth nothing.
             "INSERT INTO VORTA_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, "
             "ID_PROPRIEDADE_RURAL, VALOR_TOTAL, DATA_EMISSAO) VALUES (31, 1, 5000, 45360), "
             "(32, 1, 0, 45361)",
             // Fuel orders of the supplier: 1 open, 2 cancelled; 4 of another supplier.
             "INSERT INTO VORTA_FIS.CTE_VIAGEM_ABASTECIMENTO (ID_CTE_VIAGEM_ABASTECIMENTO, "
             "ID_CTE_VIAGEM, CODIGO_ORDEM_ABASTECIMENTO, CODIGO_FORNECEDOR, DATA_CANCELAMENTO, "
             "SEQUENCIAL_NOTA_ENTRADA) VALUES (41, 7, 1, 50, NULL, NULL), (42, 7, 2, 50, 45360, "
             "NULL), (44, 7, 4, 51, NULL, NULL)",
         })
      db.exec(sql);
    InsereNota({1, 101});
  }
  // The search offers `oferecidos` rows; the first is chosen.
  void Escolhe(int oferecidos) {
    ui.onModal<TF_PesquisaGlobal5>([=](TF_PesquisaGlobal5& p) {
      EXPECT_EQ(p.Query->RecordCount(), oferecidos);
      p.B_OK->userClick();
    });
  }
};

// The first cattle order goes on a note its category would refuse without
// one; removing it asks first.
TEST_F(NotaEntradaOrdensGadoTest, CattleOrdersAreLinkedToTheStoredNote) {
  NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
    ASSERT_TRUE(d.grbOrdCompAnimais->Visible());
    Escolhe(1);
    d.btnAdicionaOc->userClick();
    ASSERT_EQ(d.qryOrdCompAnimais->RecordCount(), 1);
    EXPECT_EQ(d.qryOrdCompAnimais->FieldByName("PECUARISTA")->AsString(), "JOSE DO GADO");
    EXPECT_EQ(d.qryOrdCompAnimais->FieldByName("VALOR_TOTAL")->DisplayText(), "5.000,00");
    EXPECT_TRUE(d.valida_ordem_compra_animais);
    // The order is on the note now: nothing more to offer.
    Escolhe(0);
    d.btnAdicionaOc->userClick();
    ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrNo);
    d.btnExcluiOc->userClick();
    EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO"), 1);
    ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
    d.btnExcluiOc->userClick();
  });
  ui.verifyAllConsumed();
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO"), 0);
}

// A supply order is billed by the note and freed again; an empty list frees
// none.
TEST_F(NotaEntradaOrdensGadoTest, SupplyOrdersAreBilledAndFreed) {
  NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
    ASSERT_TRUE(d.gbOrdemAbastecimento->Visible());
    ui.expectDlg(mtConfirmation, "Deseja remover a Ordem de Abastecimento selecionada?")
        .reply(mrYes);
    d.btnExcluiOrdemAbastecimento->userClick();
    // The save before a supply order still asks for a cattle order: this
    // case is about supply orders alone.
    db.exec("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET EXIGE_ORDEM_COMPRA_ANIMAIS = 0");
    Escolhe(1);
    d.btnAdicionaOrdemAbastecimento->userClick();
    ASSERT_EQ(d.Q_OrdemAbastecimento->RecordCount(), 1);
    EXPECT_EQ(d.Q_OrdemAbastecimento->FieldByName("CODIGO_ORDEM_ABASTECIMENTO")->DisplayText(),
              "00001");
    EXPECT_EQ(db.count("VORTA_FIS.CTE_VIAGEM_ABASTECIMENTO", "SEQUENCIAL_NOTA_ENTRADA = 1"), 1);
    ui.expectDlg(mtConfirmation, "Deseja remover a Ordem de Abastecimento selecionada?")
        .reply(mrYes);
    d.btnExcluiOrdemAbastecimento->userClick();
    EXPECT_EQ(d.Q_OrdemAbastecimento->RecordCount(), 0);
  });
  ui.verifyAllConsumed();
  EXPECT_EQ(db.count("VORTA_FIS.CTE_VIAGEM_ABASTECIMENTO", "SEQUENCIAL_NOTA_ENTRADA IS NULL"), 3);
}

// Under a database that fails at each statement, a cattle order's link and
// its removal, and a supply order's billing and freeing, are whole or not
// there.
TEST_F(NotaEntradaOrdensGadoTest, TheOrdersLinksAreWholeOrNotAtAll) {
  NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
    FaultedSave liga;
    liga.Name = "a cattle order linked to an earlier incoming note";
    liga.Steps = true;  // the note is stored first
    liga.Save = [&] {
      ui.onModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& p) {
        p.B_OK->userClick();
        if (p.Visible()) p.B_Cancela->userClick();  // the search itself failed
      });
      d.btnAdicionaOc->userClick();
    };
    ExpectWholeOrNothing(liga);
    liga.Save();
    FaultedSave solta;
    solta.Name = "a cattle order let go from an earlier incoming note";
    solta.Save = [&] {
      ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
      d.btnExcluiOc->userClick();
    };
    ExpectWholeOrNothing(solta);
    db.exec("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET EXIGE_ORDEM_COMPRA_ANIMAIS = 0");
    FaultedSave fatura;
    fatura.Name = "a supply order billed by an earlier incoming note";
    fatura.Steps = true;  // the note is stored first
    fatura.Save = [&] {
      ui.onModal<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& p) {
        p.B_OK->userClick();
        if (p.Visible()) p.B_Cancela->userClick();
      });
      d.btnAdicionaOrdemAbastecimento->userClick();
    };
    ExpectWholeOrNothing(fatura);
    fatura.Save();
    FaultedSave libera;
    libera.Name = "a supply order freed from an earlier incoming note";
    libera.Save = [&] {
      ui.expectDlg(mtConfirmation, "Deseja remover a Ordem de Abastecimento selecionada?")
          .reply(mrYes);
      d.btnExcluiOrdemAbastecimento->userClick();
    };
    ExpectWholeOrNothing(libera);
  });
}

}  // namespace
