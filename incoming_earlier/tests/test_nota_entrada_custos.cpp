// The earlier detail screen's financial distribution, its account and cost
// object, and the equipment history, as the clerk drives them: lines
// proposed from what is left and saved by their dialog, the lines the items
// brought, the user's rights, and the assets a remark may be about.
#include <gtest/gtest.h>

#include <string>

#include "incoming_earlier/U_Nota_Entrada_Detalhe_Custo.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Historico_Equipamento.h"
#include "incoming_earlier/tests/EarlierTest.h"
#include "platform/db/Fields.h"

using namespace vorta;

namespace {

// The clerk's work on a note's financial distribution, account and equipment history is driven
// through the real form and its child dialogs. The constructor seeds one note worth 1000, a user
// with the right to delete distribution lines, and accounts that pass or fail the rules. Each test
// opens note 101, selects the page it needs and then acts, with dialogs and modal handlers
// registered before the click that opens them. Results are read from the form's own queries while
// it is open and from the database after it closes.
class NotaEntradaCustosTest : public EarlierTest {
 protected:
  using Linha = TF_Nota_Entrada_Detalhe_Custo;

  NotaEntradaCustosTest() {
    // Each empenho meets a different rule: 300 is active and financial, 310 is inactive and 320 is
    // active but not financial. Cost object 7 is linked both to employee 1 and to empenho 300.
    for (const char* sql : {
             "UPDATE VORTA.CONFIG_VORTA SET DATA_SISTEMA_CUSTO_NE = DATE '2024-03-01'",
             "INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, "
             "PERMITE_EXCLUIR_DISTRIB_FIN) VALUES (1, 'COMPRADOR', 'VORTA', 1)",
             "INSERT INTO VORTA_GER.GRUPO_EMPENHO (CODIGO_GRUPO_EMPENHO, DESCRICAO, TIPO) VALUES "
             "(1, 'DESPESAS', 'D')",
             "INSERT INTO VORTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO, "
             "TIPO_EMPENHO_FINANCEIRO, CODIGO_GRUPO_EMPENHO) VALUES (300, 'MANUTENCAO', 1, 1, 1), "
             "(310, 'ANTIGO', 0, 1, 1), (320, 'CONTABIL', 1, 0, 1)",
             "INSERT INTO VORTA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES "
             "(7, 'ABATE', 1)",
             "INSERT INTO VORTA_GER.OBJETO_CUSTO_FUNCIONARIO VALUES (7, 1)",
             "INSERT INTO VORTA_GER.EMPENHO_CONTA (CODIGO_EMPENHO, CODIGO_EMPRESA, "
             "CODIGO_OBJETO_CUSTO) VALUES (300, 1, 7)",
         })
      db.exec(sql);
    InsereNota({1, 101});
    // This total is the base of each remainder below; the lines' values are subtracted from it.
    db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET VALOR_TOTAL = 1000");
  }

  // Puts a line straight into the table, skipping the dialog, so that a test can choose its
  // origin: "A" for one the items brought, "M" for one typed by hand.
  void InsereLinha(int id, double valor, const char* origem) {
    db.exec(
        "INSERT INTO VORTA_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, "
        "SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPENHO, VALOR, ORIGEM) VALUES (:I, 1, 300, :V, :O)",
        {{"I", Variant(id)}, {"V", Variant(valor)}, {"O", Variant(origem)}});
  }
  // Reads the form's open totals query rather than the table, so a total that was not refreshed
  // after a line was saved shows up as a failure.
  double Total(TF_Nota_Entrada_Detalhe& d, const char* campo) {
    return d.Q_Total_Custo->FieldByName(campo)->AsFloat();
  }
};

// A new line proposes what is left; a line above it is taken and leaves a
// negative remainder; a note distributed to the cent takes no more.
TEST_F(NotaEntradaCustosTest, LinesTakeTheRemainderUntilNothingIsLeft) {
  NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
    d.PageControl1->SetActivePage(d.TabSheetCusto);
    EXPECT_TRUE(d.GrCusto->Visible());
    auto adiciona = [&](const char* valor, double proposto) {
      // The handler runs while the dialog is open, so it must be registered before the click
      // below. The proposed value is compared first, because typing into DBEdit4 replaces it.
      ui.onModal<Linha>([&](Linha& c) {
        EXPECT_DOUBLE_EQ(d.Q_DistribuicaoCusto->FieldByName("VALOR")->AsFloat(), proposto);
        c.DBEdit2->typeAndLeave("300");
        c.DBEdit1->typeAndLeave("7");
        c.DBEdit4->typeAndLeave(valor);
        c.B_Grava->userClick();
      });
      d.b_AdicionaCusto->userClick();
    };
    adiciona("600,00", 1000);
    EXPECT_DOUBLE_EQ(Total(d, "A_DISTRIBUIR"), 400);
    // 1000 less the first 600 leaves 400, which is what this line proposes. Typing 600 over it
    // distributes 1200 and leaves 1000 - 1200 = -200.
    adiciona("600,00", 400);
    EXPECT_DOUBLE_EQ(Total(d, "VALOR_DISTRIBUIDO"), 1200);
    EXPECT_DOUBLE_EQ(Total(d, "A_DISTRIBUIR"), -200);
    EXPECT_EQ(d.DBText_ADistribuir->Text(), "-200,00");
  });
  EXPECT_EQ(db.value("SELECT COUNT(*) FROM VORTA_MAT.NOTA_ENTRADA_CUSTO WHERE ORIGEM = 'M' AND "
                     "CODIGO_OBJETO_CUSTO = 7")
                .AsInteger(),
            2);

  // The two stored lines now hold 500 each, exactly the note's 1000. With nothing left, the button
  // must answer with the warning; no modal handler is registered for the line dialog.
  db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA_CUSTO SET VALOR = 500");
  NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
    d.PageControl1->SetActivePage(d.TabSheetCusto);
    ui.expectDlg(mtWarning, "Não há mais Saldo a ser Distribuído!!!");
    d.b_AdicionaCusto->userClick();
  });
  ui.verifyAllConsumed();
}

// Each refusal leaves the distribution as it was.
TEST_F(NotaEntradaCustosTest, LinesOfTheItemsAndUsersWithoutTheRightAreRefused) {
  InsereLinha(1, 300, "A");
  InsereLinha(2, 200, "M");
  NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
    d.PageControl1->SetActivePage(d.TabSheetCusto);
    // The buttons follow the current line of the grid, so the test moves to the line of origin "A"
    // before looking at them.
    ASSERT_TRUE(d.Q_DistribuicaoCusto->Locate("ID_NOTA_ENTRADA_CUSTO", Variant(1)));
    EXPECT_FALSE(d.b_ExcluiCusto->Enabled());
    ui.expectDlg(mtInformation,
                 "Não é permitido alterar esta Distribuição Financeira pois ela é proveniente da "
                 "distribuição do item.\r\nCaso deseje alterá-lo, verifique as configurações de "
                 "Conta Contábil e Objeto de Custo do Material!");
    d.b_ModificaCusto->userClick();

    db.exec("UPDATE VORTA_RH.FUNCIONARIO SET PERMITE_EXCLUIR_DISTRIB_FIN = 0");
    ASSERT_TRUE(d.Q_DistribuicaoCusto->Locate("ID_NOTA_ENTRADA_CUSTO", Variant(2)));
    EXPECT_TRUE(d.b_ExcluiCusto->Enabled());
    ui.expectDlg(mtInformation,
                 "Usuário não possui permissão para excluir a Distribuição Financeira !");
    d.b_ExcluiCusto->userClick();
    ui.expectDlg(mtInformation,
                 "Usuário não possui permissão para alterar a Distribuição Financeira !");
    // The same column, PERMITE_EXCLUIR_DISTRIB_FIN, also governs changing a line, with a message
    // of its own.
    d.MenuItem4->userClick();
  });
  ui.verifyAllConsumed();
  EXPECT_EQ(db.value("SELECT COUNT(*) FROM VORTA_MAT.NOTA_ENTRADA_CUSTO").AsInteger(), 2);
}

// The note's own account: an inactive or non-financial empenho is refused
// as it is left; a valid one shows its name.
TEST_F(NotaEntradaCustosTest, TheNotesAccountMustBeAnActiveFinancialEmpenho) {
  // Set before the form opens, since the accounting tab is expected to be visible from the start.
  db.exec("UPDATE VORTA.CONFIG_VORTA SET UTILIZA_OBJETO_CUSTO_ENTRADA = 1");
  NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
    EXPECT_TRUE(d.tbsContabil->TabVisible);
    d.PageControl2->SetActivePage(d.tbsContabil);
    ui.expectDlg(mtWarning, "Empenho Desativado!!");
    d.DBEdit23->typeAndLeave("310");
    ui.expectDlg(mtWarning, "Empenho não ativado para Financeiro!!");
    d.DBEdit23->typeAndLeave("320");
    // No dialog is queued for 300, so the valid account has to be accepted silently after two
    // refusals in the same field.
    d.DBEdit23->typeAndLeave("300");
    EXPECT_EQ(d.MainTable->FieldByName("DESCRICAO_EMPENHO")->AsString(), "MANUTENCAO");
    // Cost object 99 is not among the rows seeded here, and it gets the same warning as an
    // inactive one.
    ui.expectDlg(mtWarning, "Objeto de Custo não esta Ativo!!");
    d.DBEdit24->typeAndLeave("99");
  });
  ui.verifyAllConsumed();
}

// A remark is only about an asset the note's items charge; the grid's
// OBSERVACAO keeps the first 40 characters, the remark is stored whole.
TEST_F(NotaEntradaCustosTest, AHistoryRemarkIsAboutAnAssetOfTheNote) {
  // Both assets exist, but only asset 5 gets a cost row on note 1. The ids differ from the codes
  // the clerk types, 501 and 602.
  db.exec(
      "INSERT INTO VORTA_FIS.BEM (ID_BEM, CODIGO_BEM, DESCRICAO) VALUES (5, 501, 'TRATOR'), "
      "(6, 602, 'CAMINHAO')");
  db.exec(
      "INSERT INTO VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA, "
      "SEQUENCIAL_NOTA_ENTRADA, ID_BEM, VALOR) VALUES (1, 1, 5, 100)");
  // Counted in characters, not bytes.
  std::string texto, quarenta;
  // In UTF-8 each "é" takes two bytes, so the text is 60 characters in 120 bytes. Cutting at 40
  // bytes would leave 20 characters and fail the comparison with quarenta.
  for (int i = 0; i < 60; ++i) texto += "é";
  for (int i = 0; i < 40; ++i) quarenta += "é";
  NaNotaAntigaSemGravar(101, [&](TF_Nota_Entrada_Detalhe& d) {
    using Hist = TF_Nota_Entrada_Detalhe_Historico_Equipamento;
    d.PageControl1->SetActivePage(d.TabSheetEquipamento);
    ui.onModal<Hist>([&](Hist& h) {
      // Code 602 is a registered asset, so the refusal comes from its having no cost on this note;
      // the same field then accepts 501.
      ui.expectDlg(mtInformation, "Bem Inválido! Não existe lançamentos para o mesmo nesta nota !");
      h.DBEdit4->typeAndLeave("602");
      h.DBEdit4->typeAndLeave("501");
      EXPECT_EQ(h.DBText1->Text(), "TRATOR");
      h.DBMemo1->typeAndLeave(texto);
      h.B_Grava->userClick();
    });
    d.b_AdicionaHistorico->userClick();
    EXPECT_EQ(d.Q_HistoricoEquip->RecordCount(), 1);
    EXPECT_EQ(d.Q_HistoricoEquip->FieldByName("OBSERVACAO")->AsString(), quarenta);
  });
  ui.verifyAllConsumed();
  EXPECT_EQ(db.value("SELECT OBSERVACOES FROM VORTA_MAT.HISTORICO_NOTA_EQUIPAMENTO").AsString(),
            texto);
}

}  // namespace
