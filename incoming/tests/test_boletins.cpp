// The occurrence reports of returns a return note answers for: which are
// offered, and the products total that linking and unlinking move.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "frame/C_PesquisaGlobal5.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/U_Nota_Entrada_Novo.h"
#include "incoming/tests/IncomingTest.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Fields.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Keys.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

class BoletinsTest : public IncomingTest {
 protected:
  using Detalhe = TF_Nota_Entrada_Detalhe_Novo;

  BoletinsTest() {
    for (const char* sql : {
             "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET SOLICITAR_BOLETIM_OCORRENCIA = 1 WHERE "
             "SEQUENCIAL_CATEGORIA_ENTRADA = 2",
             // 70 and 71 open for the customer; 72 used by a note; 73 excluded by its
             // operation; 74 without items; 75 of another customer.
             "INSERT INTO VORTA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, "
             "SEQUENCIAL_PEDIDO, CODIGO_CLIENTE, CODIGO_EMPRESA, NOTA_ENTRADA, OPERACAO, DATA) "
             "VALUES (70, 1, 60, 1, 0, 'I', 45360), (71, 2, 60, 1, 0, 'P', 45361), "
             "(72, 3, 60, 1, 1, 'I', 45362), (73, 4, 60, 1, 0, 'R', 45363), "
             "(74, 5, 60, 1, 0, 'I', 45364), (75, 6, 61, 1, 0, 'I', 45365)",
             "INSERT INTO VORTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM (ID_BOLETIM_OCORRENCIA_DEV_ITEM, "
             "ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PRODUTO, CODIGO_UNIDADE_MEDIDA, PESO, "
             "QUANTIDADE, VALOR_UNITARIO) VALUES (1, 70, 700, 'KG', 10, 3, 12.5), "
             "(2, 70, 701, 'UN', 4, 2, 3.333), (3, 71, 700, NULL, 4, 1, 12.5), "
             "(4, 72, 700, 'KG', 1, 1, 1), (5, 73, 700, 'KG', 1, 1, 1)",
         })
      db.exec(sql);
    InsereNota({1, 101, "A", kHoje, kAcougue, 1, kDevolucao});
  }

  void NaNota(const std::function<void(Detalhe&)>& acao) {
    AbreLista();
    ASSERT_TRUE(lista->Q_Nota_Entrada->Locate("NOTA_ENTRADA", Variant(101)));
    ui.onModal<Detalhe>([&](Detalhe& d) {
      ASSERT_TRUE(d.gbBoletimOcorrencia->Visible());
      acao(d);
      SaiSemGravar(d, d.Nota());
    });
    lista->B_Altera->userClick();
  }
  // The search offers `oferecidos` reports; `bo` is chosen.
  void Escolhe(int oferecidos, int bo) {
    ui.onModal<TF_PesquisaGlobal5>([=](TF_PesquisaGlobal5& p) {
      EXPECT_EQ(p.Query->RecordCount(), oferecidos);
      ASSERT_TRUE(p.Query->Locate("Número", Variant(bo)));
      p.DBGrid1DblClick(p.DBGrid1);
    });
  }
  static double Produtos(Detalhe& d) { return d.Nota()->FieldByName("TOTAL_PRODUTOS")->AsFloat(); }
};

TEST_F(BoletinsTest, LinkingAddsTheReportsValueAndUnlinkingTakesItBack) {
  NaNota([&](Detalhe& d) {
    // 10 kg at 12.50 and 2 units at 3.333: 125.00 + 6.67.
    Escolhe(3, 70);
    d.SpeedButton8->userClick();
    EXPECT_DOUBLE_EQ(Produtos(d), 131.67);
    EXPECT_DOUBLE_EQ(d.Nota()->FieldByName("VALOR_TOTAL")->AsFloat(), 131.67);
    Escolhe(2, 71);
    d.SpeedButton8->userClick();
    EXPECT_DOUBLE_EQ(Produtos(d), 181.67);
    EXPECT_EQ(d.Q_BO->RecordCount(), 2);
    ASSERT_TRUE(d.Q_BO->Locate("ID_BOLETIM_OCORRENCIA_DEV", Variant(71)));
    ui.expectDlg(mtConfirmation, "Deseja excluir o registro selecionado?").reply(mrYes);
    d.SpeedButton9->userClick();
    EXPECT_DOUBLE_EQ(Produtos(d), 131.67);
    EXPECT_EQ(d.Q_BO->RecordCount(), 1);
  });
  // The category prints no return note: a linked report counts as used.
  EXPECT_EQ(db.count("VORTA_VEN.BOLETIM_OCORRENCIA_DEV",
                     "ID_BOLETIM_OCORRENCIA_DEV = 70 AND SEQUENCIAL_NOTA_ENTRADA = 1 AND "
                     "NOTA_ENTRADA = 1"),
            1);
  EXPECT_EQ(db.count("VORTA_VEN.BOLETIM_OCORRENCIA_DEV",
                     "ID_BOLETIM_OCORRENCIA_DEV = 71 AND SEQUENCIAL_NOTA_ENTRADA IS NULL AND "
                     "NOTA_ENTRADA = 0"),
            1);
}

TEST_F(BoletinsTest, AReportWithoutItemsIsRefusedAndChangesNothing) {
  NaNota([&](Detalhe& d) {
    Escolhe(3, 74);
    ui.expectDlg(mtWarning,
                 "Não foram encontrados itens para este B.O. selecionado ! Favor verificar este "
                 "B.O. ");
    d.SpeedButton8->userClick();
    EXPECT_EQ(d.Q_BO->RecordCount(), 0);
  });
  EXPECT_EQ(db.count("VORTA_VEN.BOLETIM_OCORRENCIA_DEV", "SEQUENCIAL_NOTA_ENTRADA = 1"), 0);
}

// The grid's menu keys link and unlink as the group's buttons do; values
// whose float sum is not a cent come back as cents.
TEST_F(BoletinsTest, TheGridsMenuLinksAndUnlinksAndTheTotalsStayInCents) {
  db.exec(
      "UPDATE VORTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM SET VALOR_UNITARIO = 0.1, PESO = 1 WHERE "
      "ID_BOLETIM_OCORRENCIA_DEV_ITEM = 1");
  db.exec(
      "DELETE FROM VORTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM WHERE ID_BOLETIM_OCORRENCIA_DEV_ITEM = 2");
  db.exec(
      "UPDATE VORTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM SET VALOR_UNITARIO = 0.2, PESO = 1 WHERE "
      "ID_BOLETIM_OCORRENCIA_DEV_ITEM = 3");
  NaNota([&](Detalhe& d) {
    d.grd_BoletimOcorrencia->userClick();
    Escolhe(3, 70);
    d.pressKey(VK_INSERT);
    Escolhe(2, 71);
    d.pressKey(VK_INSERT);
    EXPECT_EQ(d.Q_BO->RecordCount(), 2);
    EXPECT_EQ(d.Nota()->FieldByName("TOTAL_PRODUTOS")->AsFloat(), 0.3);
    ASSERT_TRUE(d.Q_BO->Locate("ID_BOLETIM_OCORRENCIA_DEV", Variant(70)));
    ui.expectDlg(mtConfirmation, "Deseja excluir o registro selecionado?").reply(mrYes);
    d.grd_BoletimOcorrencia->userClick();
    d.pressKey(VK_DELETE, ssCtrl);
    EXPECT_EQ(d.Q_BO->RecordCount(), 1);
    EXPECT_EQ(d.Nota()->FieldByName("TOTAL_PRODUTOS")->AsFloat(), 0.2);
  });
}

// The first report saves the note before it points to it: when that save is
// refused, the report stays open and the note keeps its own totals.
TEST_F(BoletinsTest, AFirstReportWhoseNoteCannotBeSavedLeavesTheTotalsAsTheyWere) {
  db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET TOTAL_PRODUTOS = 40, VALOR_TOTAL = 40");
  NaNota([&](Detalhe& d) {
    // The clerk's right to the category is taken away while the note is open.
    db.exec(
        "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET UTILIZA_PERMISSAO_USUARIO = 1 WHERE "
        "SEQUENCIAL_CATEGORIA_ENTRADA = 2");
    Escolhe(3, 70);
    ui.expectDlg(mtError,
                 "Usuário não possui permissão para a Categoria escolhida! Por favor, verifique!");
    d.SpeedButton8->userClick();
    EXPECT_EQ(d.Q_BO->RecordCount(), 0);
    EXPECT_EQ(Produtos(d), 40);
    EXPECT_EQ(d.Nota()->FieldByName("VALOR_TOTAL")->AsFloat(), 40);
  });
  EXPECT_EQ(db.count("VORTA_VEN.BOLETIM_OCORRENCIA_DEV", "SEQUENCIAL_NOTA_ENTRADA = 1"), 0);
}

}  // namespace
