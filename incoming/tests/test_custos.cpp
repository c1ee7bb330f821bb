// The note's financial distribution: lines proposed from the remainder and
// saved by their dialog, the cost-system date, the lines the items brought,
// the user's rights, the checks of a line; and the item's own distribution
// compared with the item.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "frame/C_PesquisaGlobal.h"
#include "frame/C_PesquisaGlobal2.h"
#include "incoming/U_Nota_Entrada_Detalhe_Custo_Novo.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/tests/IncomingTest.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Fields.h"

using namespace vorta;

namespace {

// Seeds a small chart of accounts, empenhos, cost objects and one note worth 1000, then works on
// the note's distribution through its detail dialog. NaNota opens the note and runs the steps of a
// test; where a line's own dialog is involved, a modal handler is registered before the call that
// opens it, since that call returns only after the handler has closed the dialog. The line dialog
// and the detail dialog share the current row of Q_DistribuicaoCusto, so an edit made in one is
// checked in the other. What was really saved is read from the database after the note has closed.
class CustosTest : public IncomingTest {
 protected:
  using Detalhe = TF_Nota_Entrada_Detalhe_Novo;
  using Dialogo = TF_Nota_Entrada_Detalhe_Custo_Novo;

  CustosTest() {
    // The account's key and its number differ: key 31 is account 300 and key 32 is account 301,
    // both children of account 3. Empenho 300 meets its account through the number. Account 300
    // has a cost centre and 301 has none. Only cost object 7 is granted to employee 1 and linked
    // to the empenhos; object 8 exists so that it can be refused.
    for (const char* sql : {
             "UPDATE VORTA.CONFIG_VORTA SET DATA_SISTEMA_CUSTO_NE = DATE '2024-03-01'",
             "INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, "
             "PERMITE_EXCLUIR_DISTRIB_FIN) VALUES (1, 'COMPRADOR', 'VORTA', 1)",
             "INSERT INTO VORTA_GER.GRUPO_EMPENHO (CODIGO_GRUPO_EMPENHO, DESCRICAO, TIPO) VALUES "
             "(1, 'DESPESAS', 'D'), (2, 'RECEITAS', 'R')",
             "INSERT INTO VORTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO, "
             "TIPO_EMPENHO_FINANCEIRO, CODIGO_GRUPO_EMPENHO) VALUES (300, 'MANUTENCAO', 1, 1, 1), "
             "(400, 'VENDAS', 1, 1, 2)",
             "INSERT INTO VORTA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES "
             "(7, 'ABATE', 1), (8, 'DESOSSA', 1)",
             "INSERT INTO VORTA_GER.OBJETO_CUSTO_FUNCIONARIO VALUES (7, 1)",
             "INSERT INTO VORTA_GER.EMPENHO_CONTA (CODIGO_EMPENHO, CODIGO_EMPRESA, "
             "CODIGO_OBJETO_CUSTO) VALUES (300, 1, 7), (400, 1, 7)",
             "INSERT INTO VORTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, "
             "DESCRICAO, POSSUI_CENTRO_CUSTO, ID_CONTA_PAI, ATIVA) VALUES (30, 1, 3, 'DESPESAS', "
             "0, NULL, 1), (31, 1, 300, 'MANUTENCAO', 1, 30, 1), (32, 1, 301, 'LIMPEZA', 0, 30, 1)",
         })
      db.exec(sql);
    InsereNota({1, 101});
    // Without a WHERE this reaches only note 1, the one note present so far. A note that a test
    // inserts later needs its own total.
    db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET VALOR_TOTAL = 1000");
  }

  // Inserts straight into the table for note 1, past every check of the dialog. Account and cost
  // object stay null. Origin "M" is what a line entered in the dialog gets, and "A" marks a line
  // that was generated.
  void Linha(int id, double valor, const char* origem = "M", int empenho = 300) {
    db.exec(
        "INSERT INTO VORTA_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, "
        "SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPENHO, VALOR, ORIGEM) VALUES (:I, 1, :E, :V, :O)",
        {{"I", Variant(id)},
         {"E", Variant(empenho)},
         {"V", Variant(valor)},
         {"O", Variant(origem)}});
  }
  // Counts the lines of all notes, so it stands for note 1 only while no other note has lines.
  int Linhas() {
    return static_cast<int>(
        db.value("SELECT COUNT(*) FROM VORTA_MAT.NOTA_ENTRADA_CUSTO").AsFloat());
  }
};

TEST_F(CustosTest, ANewLineProposesTheRemainderAndAFullyDistributedNoteTakesNoMore) {
  NaNota(101, [&](Detalhe& d) {
    // The remainder is the note's total less what is distributed: 1000 - 0 = 1000 here, and 1000 -
    // 1000 = 0 after the line below is saved.
    EXPECT_EQ(d.Q_Total_Custo->FieldByName("VALOR_DISTRIBUIDO")->AsFloat(), 0);
    EXPECT_EQ(d.Q_Total_Custo->FieldByName("A_DISTRIBUIR")->AsFloat(), 1000);
    ui.onModal<Dialogo>([&](Dialogo& c) {
      // The proposed value is already in the row when the dialog opens, and the test saves it
      // untouched.
      EXPECT_EQ(d.Q_DistribuicaoCusto->FieldByName("VALOR")->AsFloat(), 1000);
      c.DBEdit2->typeAndLeave("300");
      EXPECT_EQ(d.Q_DistribuicaoCusto->FieldByName("DESCRICAO_EMPENHO")->AsString(), "MANUTENCAO");
      c.DBEdit1->typeAndLeave("7");
      c.B_Grava->userClick();
    });
    d.b_AdicionaCustoClick(nullptr);
    EXPECT_EQ(d.Q_Total_Custo->FieldByName("A_DISTRIBUIR")->AsFloat(), 0);
    ui.expectDlg(mtWarning, "Não há mais Saldo a ser Distribuído!!!");
    // With a remainder of 0 the warning is followed by EAbort, so no line dialog opens and no
    // handler is needed for it.
    EXPECT_THROW(d.b_AdicionaCustoClick(nullptr), EAbort);
  });
  auto r = db.exec(
      "SELECT CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR, ORIGEM, CODIGO_CONTA_CONTABIL FROM "
      "VORTA_MAT.NOTA_ENTRADA_CUSTO WHERE SEQUENCIAL_NOTA_ENTRADA = 1");
  ASSERT_EQ(r.Rows.size(), 1u);
  EXPECT_EQ(r.Rows[0][0].AsInteger(), 300);
  EXPECT_EQ(r.Rows[0][1].AsInteger(), 7);
  EXPECT_EQ(r.Rows[0][2].AsFloat(), 1000);
  EXPECT_EQ(r.Rows[0][3].AsString(), "M");
  // the empenho's account, derived from its number
  EXPECT_EQ(r.Rows[0][4].AsInteger(), 31);
}

TEST_F(CustosTest, AnApportionmentTableCreatesLinesThatAddUpToTheNoteInCents) {
  db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET VALOR_TOTAL = 1000.01");
  db.exec("INSERT INTO VORTA_GER.TABELA_RATEIO (ID_TABELA_RATEIO, DESCRICAO) VALUES (1, 'ABATE')");
  // The first two lines each get 333.30, from 333.303333. With 333.40 for the third the sum is
  // 1000.00, one cent short of the note.
  db.exec(
      "INSERT INTO VORTA_GER.TABELA_RATEIO_ITEM (ID_TABELA_RATEIO_ITEM, ID_TABELA_RATEIO, "
      "CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, PERCENTUAL) VALUES (1, 1, 300, 7, 33.33), "
      "(2, 1, 300, 8, 33.33), (3, 1, 300, 7, 33.34)");
  NaNota(101, [&](Detalhe& d) {
    // Edit2 holds the table's id, and its exit handler looks up the description. The question
    // asked before the lines are created names the table by that same text.
    d.Edit2->SetText("1");
    d.Edit2Exit(nullptr);
    EXPECT_EQ(d.Label39->Caption, "ABATE");
    ui.expectDlg(mtConfirmation,
                 "Deseja incluir a Distribuição Financeira com base na Tabela "
                 "ABATE?")
        .reply(mrYes);
    d.SpeedButton3Click(nullptr);
    EXPECT_EQ(d.Q_DistribuicaoCusto->RecordCount(), 3);
    EXPECT_EQ(d.Q_Total_Custo->FieldByName("A_DISTRIBUIR")->AsFloat(), 0);
  });
  // In cents the lines are 33330 + 33330 + 33341 = 100001, the whole note.
  EXPECT_EQ(db.value("SELECT SUM(VALOR * 100) FROM VORTA_MAT.NOTA_ENTRADA_CUSTO").AsFloat(),
            100001);
  // 33,34% of 1000,01 is 333,40; the last line also takes the cent the others lost
  EXPECT_EQ(db.value("SELECT MAX(VALOR) FROM VORTA_MAT.NOTA_ENTRADA_CUSTO").AsFloat(), 333.41);
}

TEST_F(CustosTest, ANoteEnteredBeforeTheCostSystemTakesNoLine) {
  // The cost system now starts one day after the note's entry on 15 March, so both ways of
  // creating lines, by hand and from a table, must stop.
  db.exec("UPDATE VORTA.CONFIG_VORTA SET DATA_SISTEMA_CUSTO_NE = DATE '2024-03-16'");
  NaNota(101, [&](Detalhe& d) {
    ui.expectDlg(mtWarning, "Data de Entrada menor que a Data do Sistema de Custo!!!");
    EXPECT_THROW(d.b_AdicionaCustoClick(nullptr), EAbort);
    d.Edit2->SetText("1");
    ui.expectDlg(mtWarning, "Data de Entrada menor que a Data do Sistema de Custo!!!");
    EXPECT_THROW(d.SpeedButton3Click(nullptr), EAbort);
  });
  EXPECT_EQ(Linhas(), 0);
}

// A freight note entered from the cost system's date on takes, as the
// clerk enters its financial tab, its share of the lines of the notes it
// carries; one entered before the date shows no distribution at all.
TEST_F(CustosTest, TheFinancialTabGivesAFreightNoteItsShareFromTheCostSystemsDate) {
  // Note 1's single line covers its whole value and note 2 carries only note 1, so the full 80 of
  // the freight note falls on one generated line.
  Linha(50, 1000);
  InsereNota({2, 102});
  db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET VALOR_TOTAL = 80 WHERE SEQUENCIAL_NOTA_ENTRADA = 2");
  db.exec(
      "INSERT INTO VORTA_MAT.FRETE_NOTA_ENTRADA (SEQUENCIAL_FRETE_NOTA_ENTRADA, "
      "SEQUENCIAL_NOTA_FRETE, SEQUENCIAL_NOTA_ENTRADA) VALUES (1, 2, 1)");
  // Gives the count and the sum as one text, such as "1:80". NVL turns the null sum of no rows
  // into 0, which makes that case "0:0".
  const std::string geradas =
      "SELECT COUNT(*) || ':' || NVL(SUM(VALOR), 0) FROM VORTA_MAT.NOTA_ENTRADA_CUSTO "
      "WHERE SEQUENCIAL_NOTA_ENTRADA = 2 AND ORIGEM = 'A'";
  struct Caso {
    const char* dataCusto;
    bool distribui;
    const char* linhas;
  };
  // The case that must generate nothing runs first, while the note has no lines yet. A start date
  // equal to the entry date already counts as within the cost system.
  for (const Caso& c :
       {Caso{"DATE '2024-03-16'", false, "0:0"}, Caso{"DATE '2024-03-15'", true, "1:80"}}) {
    SCOPED_TRACE(c.dataCusto);
    db.exec(std::string("UPDATE VORTA.CONFIG_VORTA SET DATA_SISTEMA_CUSTO_NE = ") + c.dataCusto);
    NaNota(102, [&](Detalhe& d) {
      // The share is created by entering the tab, so the tab is selected as a user would do it
      // before the result is checked.
      d.PageControl1->userSelect(d.TabSheetCusto);
      EXPECT_EQ(d.GrCusto->Visible(), c.distribui);
    });
    EXPECT_EQ(db.value(geradas).AsString(), c.linhas);
    FechaLista();
  }
}

TEST_F(CustosTest, LinesTheItemsBroughtCannotBeChangedNorDeleted) {
  // One generated line and one entered by hand, so that moving between them must switch the delete
  // controls off and on again.
  Linha(1, 400, "A");
  Linha(2, 100);
  NaNota(101, [&](Detalhe& d) {
    d.PageControl1->SetActivePage(d.TabSheetCusto);
    TQuery* linhas = d.Q_DistribuicaoCusto;
    ASSERT_EQ(linhas->RecordCount(), 2);
    // Moving between the lines gives delete (button and menu) only to the
    // line entered here.
    linhas->Last();
    EXPECT_TRUE(d.b_ExcluiCusto->Enabled());
    EXPECT_TRUE(d.MenuItem5->Enabled);
    linhas->First();
    ASSERT_EQ(linhas->FieldByName("ORIGEM")->AsString(), "A");
    EXPECT_FALSE(d.b_ExcluiCusto->Enabled());
    EXPECT_FALSE(d.MenuItem5->Enabled);
    // Nor does a delete reach it with the button left enabled: no question,
    // nothing deleted.
    d.b_ExcluiCusto->SetEnabled(true);
    // Neither call has a dialog announced before it: for a generated line the delete ends
    // silently, without even the confirmation.
    d.MenuItem5->Click();
    d.b_ExcluiCustoClick(nullptr);
    ui.expectDlg(mtInformation,
                 "Não é permitido alterar esta Distribuição Financeira pois ela "
                 "é proveniente da distribuição do item.")
        .containing();
    // Changing differs from deleting here: it explains the refusal and raises EAbort.
    EXPECT_THROW(d.b_ModificaCustoClick(nullptr), EAbort);
  });
  EXPECT_EQ(Linhas(), 2);
  // The total count alone would not tell which line survived, so the generated one is counted by
  // itself.
  EXPECT_EQ(
      db.value("SELECT COUNT(*) FROM VORTA_MAT.NOTA_ENTRADA_CUSTO WHERE ORIGEM = 'A'").AsInteger(),
      1);
}

TEST_F(CustosTest, AUserWithoutTheRightNeitherChangesNorDeletesALine) {
  // This single flag governs both changing and deleting. The line added next has origin "M", so
  // the refusals below come from the user's right and not from the line's origin.
  db.exec("UPDATE VORTA_RH.FUNCIONARIO SET PERMITE_EXCLUIR_DISTRIB_FIN = 0");
  Linha(1, 400);
  NaNota(101, [&](Detalhe& d) {
    ui.expectDlg(mtInformation,
                 "Usuário não possui permissão para alterar a Distribuição Financeira !");
    EXPECT_THROW(d.b_ModificaCustoClick(nullptr), EAbort);
    ui.expectDlg(mtInformation,
                 "Usuário não possui permissão para excluir a Distribuição Financeira !");
    EXPECT_THROW(d.b_ExcluiCustoClick(nullptr), EAbort);
  });
  EXPECT_EQ(Linhas(), 1);
}

TEST_F(CustosTest, ALineIsRefusedWithTheMessageOfItsFault) {
  struct Caso {
    const char* nome;
    std::function<void(TQuery&)> linha;
    std::string mensagem;
  };
  // Each line breaks one rule of the seeded data: object 8 is not linked to empenho 300, empenho
  // 400 is in a group of type 'R', no account 999 exists, and account 3 is the parent of 300 and
  // 301.
  const std::vector<Caso> casos = {
      {"cost object not of the empenho",
       [](TQuery& q) {
         q.FieldByName("CODIGO_EMPENHO")->SetValue(Variant(300));
         q.FieldByName("CODIGO_OBJETO_CUSTO")->SetValue(Variant(8));
       },
       "Objeto Custo e Empenho não cadastrados ou não permitido para o usuário!"},
      {"empenho of a revenue group",
       [](TQuery& q) { q.FieldByName("CODIGO_EMPENHO")->SetValue(Variant(400)); },
       "O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !"},
      {"unknown account", [](TQuery& q) { q.FieldByName("CONTA")->SetValue(Variant(999)); },
       "Conta Contábil inválida !"},
      {"account with children", [](TQuery& q) { q.FieldByName("CONTA")->SetValue(Variant(3)); },
       "Conta Contábil não é do último nível !"},
  };
  NaNota(101, [&](Detalhe& d) {
    TQuery& q = *d.Q_DistribuicaoCusto;
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.nome);
      q.Append();
      c.linha(q);
      // Compares pointers, not text. It holds for the first case because c refers to the element
      // inside casos; that case is reported as a warning and the others as errors.
      ui.expectDlg(c.nome == casos[0].nome ? mtWarning : mtError, c.mensagem);
      EXPECT_THROW(q.Post(), EAbort);
      // The refused Post leaves the new row in edit, so it must be dropped before the next case
      // appends its own.
      q.Cancel();
    }
  });
  EXPECT_EQ(Linhas(), 0);
}

TEST_F(CustosTest, UnifiedChartAccountsDecideTheCostObject) {
  db.exec("UPDATE VORTA.CONFIG_VORTA SET PLANO_CONTAS_UNIFICADO = 1");
  // Permits cost object 7 for account key 31, which is account 300. With exactly one object
  // permitted there is nothing to choose, so the dialog fills it in and disables its search
  // button.
  db.exec("INSERT INTO VORTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO VALUES (31, 7)");
  // Empenho 301 gives account 301 an empenho of the same number, which the second half of the test
  // needs.
  db.exec(
      "INSERT INTO VORTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO, TIPO_EMPENHO_FINANCEIRO, "
      "CODIGO_GRUPO_EMPENHO) VALUES (301, 'LIMPEZA', 1, 1, 1)");
  NaNota(101, [&](Detalhe& d) {
    // Account 300 permits exactly one object: a new line takes it, locked.
    ui.onModal<Dialogo>([&](Dialogo& c) {
      c.DBEdit2->typeAndLeave("300");
      EXPECT_EQ(d.Q_DistribuicaoCusto->FieldByName("CODIGO_OBJETO_CUSTO")->AsInteger(), 7);
      EXPECT_FALSE(c.b_ObjetoCusto->Enabled());
      // Overrides the proposed 1000, so 400 of the note stays undistributed.
      c.DBEdit4->typeAndLeave("600");
      c.B_Grava->userClick();
    });
    d.b_AdicionaCustoClick(nullptr);
    // Account 301 has no cost centre: a cost object is refused.
    TQuery& q = *d.Q_DistribuicaoCusto;
    // Works on the dataset without the dialog, which shows that the rule is enforced on Post and
    // not only by the dialog's fields.
    q.Append();
    q.FieldByName("CODIGO_EMPENHO")->SetValue(Variant(301));
    q.FieldByName("CODIGO_OBJETO_CUSTO")->SetValue(Variant(7));
    ui.expectDlg(mtError,
                 "Objeto de Custo não Permitido! A Conta Contábil 301 não requer Objeto "
                 "de Custo! Verifique o Cadastro de Plano de Contas !");
    EXPECT_THROW(q.Post(), EAbort);
    q.Cancel();
  });
  // Has no WHERE, which is enough because the count below confirms that the refused line was not
  // saved and only one exists.
  EXPECT_EQ(db.value("SELECT CODIGO_OBJETO_CUSTO FROM VORTA_MAT.NOTA_ENTRADA_CUSTO").AsInteger(),
            7);
  EXPECT_EQ(Linhas(), 1);
}

// Unified chart: changing a line keeps its cost object while its empenho
// stays; another empenho's account decides it afresh.
TEST_F(CustosTest, AChangedLineKeepsItsCostObjectUntilItsEmpenhoChanges) {
  db.exec("UPDATE VORTA.CONFIG_VORTA SET PLANO_CONTAS_UNIFICADO = 1");
  db.exec("INSERT INTO VORTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO VALUES (31, 7)");
  db.exec(
      "INSERT INTO VORTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO, TIPO_EMPENHO_FINANCEIRO, "
      "CODIGO_GRUPO_EMPENHO) VALUES (301, 'LIMPEZA', 1, 1, 1)");
  Linha(1, 400);
  // Object 8 is deliberately not the one that account 300 permits. If the dialog derived the
  // object again, the 8 would turn into 7 and the change would show.
  db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA_CUSTO SET CODIGO_OBJETO_CUSTO = 8");
  NaNota(101, [&](Detalhe& d) {
    d.PageControl1->SetActivePage(d.TabSheetCusto);
    TQuery& linha = *d.Q_DistribuicaoCusto;
    ui.onModal<Dialogo>([&](Dialogo& c) {
      // account 300 permits only object 7, but the line's empenho did not change
      EXPECT_EQ(linha.FieldByName("CODIGO_OBJETO_CUSTO")->AsInteger(), 8);
      // Typing the same empenho and leaving the field runs its exit without a real change, so the
      // stored object must survive it.
      c.DBEdit2->typeAndLeave("300");
      EXPECT_EQ(linha.FieldByName("CODIGO_OBJETO_CUSTO")->AsInteger(), 8);
      // account 301 asks for no cost centre
      c.DBEdit2->typeAndLeave("301");
      EXPECT_TRUE(linha.FieldByName("CODIGO_OBJETO_CUSTO")->IsNull());
      EXPECT_EQ(linha.FieldByName("CONTA")->AsInteger(), 301);
      EXPECT_EQ(linha.FieldByName("DESCRICAO_EMPENHO")->AsString(), "LIMPEZA");
      // Dropping the edit first lets the dialog close without asking whether to save the changed
      // line.
      linha.Cancel();
      c.B_Sair->userClick();
    });
    d.b_ModificaCusto->userClick();
  });
}

// Unified chart: a note that relates other incoming notes charges only the
// accounts their lines charge; one that relates outgoing notes only, the
// stock expense account of its items' material group.
TEST_F(CustosTest, ANotesReferencesRestrictTheAccountsItsLinesCharge) {
  db.exec("UPDATE VORTA.CONFIG_VORTA SET PLANO_CONTAS_UNIFICADO = 1");
  for (const char* sql : {
           "INSERT INTO VORTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO, "
           "TIPO_EMPENHO_FINANCEIRO, CODIGO_GRUPO_EMPENHO) VALUES (301, 'LIMPEZA', 1, 1, 1)",
           "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, "
           "CODIGO_FAMILIA, "
           "CODIGO_GRUPO) VALUES (10, 'DETERGENTE', 'UN', 4, 2)",
           "INSERT INTO VORTA_MAT.GRUPO (CODIGO_FAMILIA, CODIGO_GRUPO, DESCRICAO) VALUES "
           "(4, 2, 'HIGIENE')",
           "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, "
           "SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, QUANTIDADE) VALUES (1, 1, 10, 1)",
       })
    db.exec(sql);
  InsereNota({2, 102});
  struct Caso {
    const char* nome;
    const char* referencia;  // the related document, as NOTA_ENTRADA_DOCUMENTOS columns
    int contaRelacionada;    // the account the related note's line, or the group, charges
    bool aceita;
  };
  // The tested line always charges empenho 301, so it is accepted when the related account is key
  // 32 (account 301) and refused when it is key 31 (account 300). Without a reference nothing
  // restricts it.
  const Caso casos[] = {
      {"no references", nullptr, 0, true},
      {"incoming note charging 301", "NOTA_ENTRADA_RELACIONADA, 2", 32, true},
      {"incoming note charging 300 only", "NOTA_ENTRADA_RELACIONADA, 2", 31, false},
      {"outgoing note, group charging 301", "NOTA_SAIDA_RELACIONADA, 900", 32, true},
      {"outgoing note, group charging 300", "NOTA_SAIDA_RELACIONADA, 900", 31, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // All three tables are emptied for each case, since a reference or an account left from the
    // previous one would change which accounts are allowed.
    db.exec("DELETE FROM VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS");
    db.exec("DELETE FROM VORTA_MAT.NOTA_ENTRADA_CUSTO");
    db.exec("DELETE FROM VORTA_MAT.GRUPO_CONTA_CONTABIL");
    if (c.referencia) {
      const std::string r = c.referencia;
      // The text before the comma is the column and the rest is its value:
      // "NOTA_SAIDA_RELACIONADA, 900" fills that column with 900.
      const std::string coluna = r.substr(0, r.find(','));
      db.exec(
          "INSERT INTO VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS, "
          "SEQUENCIAL_NOTA_ENTRADA, " +
          coluna + ") VALUES (1, 1" + r.substr(r.find(',')) + ")");
      // Both possible sources are filled every time, and the one that the case does not relate
      // gets key 31. If an incoming reference were judged by the material group, or an outgoing
      // one by note 2's line, the accepted cases would be refused.
      db.exec(
          "INSERT INTO VORTA_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, "
          "SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPENHO, CODIGO_CONTA_CONTABIL, VALOR, ORIGEM) VALUES "
          "(90, 2, 300, :C, 10, 'M')",
          {{"C", Variant(coluna == "NOTA_ENTRADA_RELACIONADA" ? c.contaRelacionada : 31)}});
      db.exec(
          "INSERT INTO VORTA_MAT.GRUPO_CONTA_CONTABIL (CODIGO_EMPRESA, CODIGO_FAMILIA, "
          "CODIGO_GRUPO, CONTA_DESPESA_ESTOQUE) VALUES (1, 4, 2, :C)",
          {{"C", Variant(coluna == "NOTA_SAIDA_RELACIONADA" ? c.contaRelacionada : 31)}});
    }
    NaNota(101, [&](Detalhe& d) {
      d.PageControl1->SetActivePage(d.TabSheetCusto);
      TQuery& q = *d.Q_DistribuicaoCusto;
      q.Append();
      // The empenho is the only field set; the account that is checked against the references
      // follows from it.
      q.FieldByName("CODIGO_EMPENHO")->SetValue(Variant(301));
      if (!c.aceita) {
        ui.expectDlg(mtError,
                     "Conta Contábil inválida, não pertencente á empresa ou não visível no "
                     "Módulo Financeiro! É necessário configurá-la no cadastro de Plano de "
                     "Contas! ");
        EXPECT_THROW(q.Post(), EAbort);
        q.Cancel();
      } else {
        q.Post();
        EXPECT_EQ(q.State(), dsBrowse);
        // The accepted line is only pending in the dataset, so it is discarded here and never
        // reaches the table.
        q.CancelUpdates();
      }
    });
    FechaLista();
  }
}

// A note relating an incoming note whose line charges account 300: the
// dialog derives, and its searches offer, only what the reference allows.
class CustosReferenciasTest : public CustosTest {
 protected:
  // The base constructor has already run, so the EMPENHO_CONTA row updated here exists. Note 2 is
  // the incoming note that Relaciona ties to note 1.
  CustosReferenciasTest() {
    for (const char* sql : {
             // outside the unified chart the company charges 300 with cost object 7 to 301
             "UPDATE VORTA_GER.EMPENHO_CONTA SET CODIGO_CONTA_CONTABIL = 32 WHERE "
             "CODIGO_EMPENHO = 300",
             "INSERT INTO VORTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO, "
             "TIPO_EMPENHO_FINANCEIRO, CODIGO_GRUPO_EMPENHO) VALUES (301, 'LIMPEZA', 1, 1, 1)",
             "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET RELACIONAR_DOCUMENTOS = 1",
         })
      db.exec(sql);
    InsereNota({2, 102});
  }
  // Clears references and lines first, so a test can switch between both states as often as it
  // likes. With true, note 1 relates note 2, whose only line charges key 31, which is account 300.
  void Relaciona(bool relaciona) {
    db.exec("DELETE FROM VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS");
    db.exec("DELETE FROM VORTA_MAT.NOTA_ENTRADA_CUSTO");
    if (!relaciona) return;
    db.exec(
        "INSERT INTO VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS, "
        "SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA_RELACIONADA, TIPO) VALUES (1, 1, 2, 'E')");
    db.exec(
        "INSERT INTO VORTA_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, "
        "SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPENHO, CODIGO_CONTA_CONTABIL, VALOR, ORIGEM) VALUES "
        "(90, 2, 300, 31, 10, 'M')");
  }
  // Opens a new line's dialog on note 101 and runs `acao` in it; the line
  // is dropped afterwards.
  void NaLinha(const std::function<void(Dialogo&, TQuery&)>& acao) {
    NaNota(101, [&](Detalhe& d) {
      d.PageControl1->SetActivePage(d.TabSheetCusto);
      ui.onModal<Dialogo>([&](Dialogo& c) {
        acao(c, *d.Q_DistribuicaoCusto);
        // Cancelled inside the handler, while the dialog is still open, so that leaving it finds
        // no changed line to save.
        d.Q_DistribuicaoCusto->Cancel();
        c.B_Sair->userClick();
      });
      d.b_AdicionaCustoClick(nullptr);
    });
    FechaLista();
  }
  // What the search offers in `coluna`, in its order.
  void Oferece(const char* coluna, std::vector<int>& oferecidos) {
    // Only registers the handler, so it must be called before the click that opens the search. The
    // column name is copied because the handler runs after this method has returned; the vector
    // belongs to the caller and must still exist then.
    ui.onModal<TF_PesquisaGlobal2>([&, coluna](TF_PesquisaGlobal2& p) {
      TDataSet* linhas = p.DBGrid1->DataSet();
      // Rows are numbered from 1, so the last one is RecordCount itself.
      for (int recNo = 1; recNo <= linhas->RecordCount(); ++recNo)
        oferecidos.push_back(
            linhas->RowValue(recNo, linhas->FieldByName(coluna)->Index()).AsInteger());
      // Closes the search without a choice, which leaves the line as it was.
      p.SetModalResult(mrCancel);
    });
  }
};

TEST_F(CustosReferenciasTest, TheEmpenhosAccountIsDerivedOnlyAmongThoseTheReferencesAllow) {
  const struct {
    bool relaciona;
    // Unrelated, the company's setting for empenho 300 with object 7 gives account 301. Related,
    // only account 300 is allowed, so that setting is passed over and the account with the
    // empenho's own number is taken.
    int conta;  // the account the line takes once its cost object is left
  } casos[] = {{false, 301}, {true, 300}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.relaciona ? "related note charging 300" : "no related document");
    Relaciona(c.relaciona);
    NaLinha([&](Dialogo& dlg, TQuery& linha) {
      dlg.DBEdit2->typeAndLeave("300");
      dlg.DBEdit1->typeAndLeave("7");
      EXPECT_EQ(linha.FieldByName("CONTA")->AsInteger(), c.conta);
    });
  }
}

TEST_F(CustosReferenciasTest, TheEmpenhoAndAccountSearchesOfferOnlyWhatTheReferencesAllow) {
  const struct {
    bool relaciona;
    std::vector<int> empenhos;  // unified chart: empenhos numbering an account
    // Account 3 is missing from both lists because it has children, and empenho 400 from the other
    // because no account has that number.
    std::vector<int> contas;    // the account search outside it
  } casos[] = {{false, {300, 301}, {300, 301}}, {true, {300}, {300}}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.relaciona ? "related note charging 300" : "no related document");
    Relaciona(c.relaciona);
    std::vector<int> empenhos, contas;
    // The setting is switched before each opening of the note: the empenho search is tested with
    // the unified chart, the account search without it.
    db.exec("UPDATE VORTA.CONFIG_VORTA SET PLANO_CONTAS_UNIFICADO = 1");
    NaLinha([&](Dialogo& dlg, TQuery&) {
      Oferece("Conta Contábil", empenhos);
      dlg.b_empenho->userClick();
    });
    db.exec("UPDATE VORTA.CONFIG_VORTA SET PLANO_CONTAS_UNIFICADO = 0");
    NaLinha([&](Dialogo& dlg, TQuery&) {
      Oferece("Conta", contas);
      dlg.b_ContaContabil->userClick();
    });
    // Only the empenhos are sorted before comparing. The accounts are compared as they came, so
    // their ascending order is part of the test.
    std::sort(empenhos.begin(), empenhos.end());
    EXPECT_EQ(empenhos, c.empenhos);
    EXPECT_EQ(contas, c.contas);
  }
}

// A closed note's line opens for viewing only: no field, no save.
TEST_F(CustosTest, AClosedNotesLineOpensWithEveryFieldAndBothSavesDisabled) {
  db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET SITUACAO = 'F'");
  Linha(1, 400);
  AbreLista();
  // The list leaves closed notes out until this box is ticked and the search is run again; without
  // both steps note 101 could not be opened.
  lista->CkbFechadas->SetChecked(true);
  lista->btnLocaliza->userClick();
  NaNota(101, [&](Detalhe& d) {
    d.PageControl1->SetActivePage(d.TabSheetCusto);
    ASSERT_TRUE(d.b_ModificaCusto->Enabled());
    // The checks sit in a handler that runs only if the dialog opens, so the flag proves that they
    // were reached.
    bool abriu = false;
    ui.onModal<Dialogo>([&](Dialogo& c) {
      abriu = true;
      // the frame locks an edit by making it read-only
      for (TDBEdit* campo : {c.DBEdit2, c.DBEdit1, c.DBEdit4})
        EXPECT_TRUE(campo->ReadOnly) << campo->Name();
      EXPECT_FALSE(c.b_empenho->Enabled());
      EXPECT_FALSE(c.b_ObjetoCusto->Enabled());
      EXPECT_FALSE(c.B_Grava->Enabled());
      EXPECT_FALSE(c.B_Novo->Enabled());
      // Ends any edit on the line, so that the exit button closes the dialog without a question.
      d.Q_DistribuicaoCusto->Cancel();
      c.B_Sair->userClick();
    });
    d.b_ModificaCusto->userClick();
    EXPECT_TRUE(abriu);
  });
}

// A booked, cancelled or denied note's line keeps its value and empenho
// locked, and an account typed on it is not saved on the way out.
TEST_F(CustosTest, ABookedNotesLineIsNotSavedEvenWhenLeftWithAChange) {
  Linha(1, 400);
  const struct {
    const char* situacao;
    const char* descricao;
  } casos[] = {{"F", "fechada"}, {"C", "cancelada"}, {"R", "denegada"}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.situacao);
    // A text parameter carries the state. All notes are updated, and this fixture has only note 1.
    db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET SITUACAO = :S",
            {{"S", Variant(std::string(caso.situacao))}});
    AbreLista();
    for (TCheckBox* c : {lista->CkbFechadas, lista->CkbCanceladas, lista->CkbDenegadas})
      c->SetChecked(true);
    lista->btnLocaliza->userClick();
    NaNota(101, [&](Detalhe& d) {
      d.PageControl1->SetActivePage(d.TabSheetCusto);
      ui.onModal<Dialogo>([&](Dialogo& c) {
        for (TDBEdit* campo : {c.DBEdit2, c.DBEdit1, c.DBEdit4})
          EXPECT_TRUE(campo->ReadOnly) << campo->Name();
        EXPECT_FALSE(c.B_Grava->Enabled());
        EXPECT_FALSE(c.Grava1->Enabled);
        // The account field still takes typing although the other three are read-only, so this is
        // how a closed note's line can come to hold a change.
        c.DBEdit3->typeAndLeave("301");
        // First exit: answering yes attempts the save, which is refused with the note's number and
        // state. Second exit: answering no discards the change and lets the dialog go.
        ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrYes);
        ui.expectDlg(mtError, std::string("Operação não permitida! A Nota de Entrada 101 está ") +
                                  caso.descricao + ", portanto não pode ser alterada.");
        c.B_Sair->userClick();
        // The refused save must keep the dialog open. If it had closed, the second click below
        // would act on a dialog already left.
        ASSERT_TRUE(c.Visible());
        ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
        c.B_Sair->userClick();
      });
      d.b_ModificaCusto->userClick();
    });
    FechaLista();
  }
  // Three passes, one for each state, and the line still has its original 400.
  EXPECT_EQ(Linhas(), 1);
  EXPECT_EQ(db.value("SELECT VALOR FROM VORTA_MAT.NOTA_ENTRADA_CUSTO").AsFloat(), 400);
}

TEST_F(CustosTest, TheNotesOwnEmpenhoAndCostObjectMustBeActive) {
  // Deactivates one empenho and one cost object and leaves 300 and 7 active, so each exit handler
  // can be seen with a value it must refuse.
  db.exec("UPDATE VORTA_GER.EMPENHO SET ATIVO = 0 WHERE CODIGO_EMPENHO = 400");
  db.exec("UPDATE VORTA_GER.OBJETO_CUSTO SET ATIVO = 0 WHERE CODIGO_OBJETO_CUSTO = 8");
  NaNota(101, [&](Detalhe& d) {
    TQuery* n = d.Nota();
    n->FieldByName("CODIGO_EMPENHO")->SetValue(Variant(400));
    ui.expectDlg(mtWarning, "Empenho Desativado!!");
    EXPECT_THROW(d.DBEdit23Exit(nullptr), EAbort);
    n->FieldByName("CODIGO_EMPENHO")->SetValue(Variant(300));
    // The same handler with an active empenho raises nothing and fills in the description.
    d.DBEdit23Exit(nullptr);
    EXPECT_EQ(n->FieldByName("DESCRICAO_EMPENHO")->AsString(), "MANUTENCAO");
    n->FieldByName("CODIGO_OBJETO_CUSTO")->SetValue(Variant(8));
    ui.expectDlg(mtWarning, "Objeto de Custo não esta Ativo!!");
    EXPECT_THROW(d.DBEdit24Exit(nullptr), EAbort);
    // With the unified chart the account's one permitted object is taken.
    db.exec("INSERT INTO VORTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO VALUES (31, 7)");
    // Called directly with the empenho's number. It replaces the inactive object 8, left in the
    // field by the refused exit, with 7 and disables the object's search button.
    d.verifica_conta_contabil(Variant(300));
    EXPECT_EQ(n->FieldByName("CODIGO_OBJETO_CUSTO")->AsInteger(), 7);
    EXPECT_FALSE(d.b_objeto_custo->Enabled());
  });
}

// The "Contábil" tab with the unified chart: the empenho search offers the
// accounts of the company, a choice brings the one cost object its account
// permits, and a typed empenho that is no longer active is refused.
TEST_F(CustosTest, TheContabilTabsEmpenhoIsPickedOrTypedAndBringsItsCostObject) {
  db.exec(
      "UPDATE VORTA.CONFIG_VORTA SET PLANO_CONTAS_UNIFICADO = 1, "
      "UTILIZA_OBJETO_CUSTO_ENTRADA = 1");
  db.exec("INSERT INTO VORTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO VALUES (31, 7)");
  // Inserted with ATIVO = 0, so 301 has an account of its number and is kept out of the search
  // only by being inactive.
  db.exec(
      "INSERT INTO VORTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO, TIPO_EMPENHO_FINANCEIRO, "
      "CODIGO_GRUPO_EMPENHO) VALUES (301, 'LIMPEZA', 0, 1, 1)");
  NaNota(101, [&](Detalhe& d) {
    d.PageControl2->userSelect(d.tbsContabil);
    ui.onModal<TF_PesquisaGlobal>([](TF_PesquisaGlobal& p) {
      // 400 numbers no account; 301 is inactive
      EXPECT_EQ(p.Query->RecordCount(), 1);
      ASSERT_TRUE(p.Query->Locate("Código", Variant(300)));
      p.B_OK->userClick();
    });
    d.b_empenho->userClick();
    TQuery* n = d.Nota();
    EXPECT_EQ(n->FieldByName("CODIGO_EMPENHO")->AsInteger(), 300);
    EXPECT_EQ(n->FieldByName("DESCRICAO_EMPENHO")->AsString(), "MANUTENCAO");
    // The choice alone brought the cost object: account 300 permits just object 7, so its search
    // button is disabled as well.
    EXPECT_EQ(n->FieldByName("CODIGO_OBJETO_CUSTO")->AsInteger(), 7);
    EXPECT_FALSE(d.b_objeto_custo->Enabled());
    // Here the inactive empenho is reported as a deactivated account, and its description is
    // filled in despite the warning.
    ui.expectDlg(mtWarning, "Conta Contábil Desativada!!");
    d.DBEdit23->typeAndLeave("301");
    EXPECT_EQ(n->FieldByName("DESCRICAO_EMPENHO")->AsString(), "LIMPEZA");
  });
}

// The item's own distribution is compared with the item to the cent.
TEST_F(CustosTest, AnItemsDistributionIsComparedToTheCentAndItsServiceOrderQuantity) {
  db.exec("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET EXIGE_OS_MNT_APLICACAO_DIRETA = 1");
  db.exec(
      "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA) VALUES (10, "
      "'PECA', 'UN')");
  db.exec(
      "INSERT INTO VORTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) "
      "VALUES (1, 1, 'CENTRAL')");
  db.exec(
      "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
      "CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, VALOR_MERCADORIA, VALOR_TOTAL, "
      "QUANTIDADE_CONVERSAO) VALUES (1, 1, 10, 1, 10, 10, 2)");
  // This row names its item by note, material and warehouse. Its value of 10 and quantity of 2
  // match the item at the start, so each change below breaks one agreement at a time.
  db.exec(
      "INSERT INTO VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA, "
      "SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, VALOR, "
      "QUANTIDADE_OS_MANUTENCAO) VALUES (1, 1, 10, 1, 10, 2)");
  NaNota(101, [&](Detalhe& d) {
    TQuery& item = *d.Q_Item_Entrada;
    ASSERT_FALSE(item.IsEmpty());
    // The item is altered only in the open edit, which the Cancel at the end drops; the stored
    // item keeps its 10 and 2.
    item.Edit();
    // 10,004 reads 10,00: it agrees.
    item.FieldByName("VALOR_TOTAL")->SetValue(Variant(10.004));
    EXPECT_TRUE(d.Verifica_RateioItem());
    // 10,006 reads 10,01: a warning that does not block.
    item.FieldByName("VALOR_TOTAL")->SetValue(Variant(10.006));
    ui.expectDlg(mtWarning,
                 "O total do rateio custo ( 10,00 ) não confere com o \r\nvalor "
                 "da nota ( 10,01 ) !");
    EXPECT_TRUE(d.Verifica_RateioItem());
    // Amounts agree, the service-order quantity does not: the category
    // requires service orders, so the item is refused.
    item.FieldByName("VALOR_TOTAL")->SetValue(Variant(10));
    item.FieldByName("QUANTIDADE_CONVERSAO")->SetValue(Variant(3));
    ui.expectDlg(mtError,
                 "A quantidade ( 2 ) da ordem de serviço na distribuição não confere com "
                 "a \r\nquantidade do item ( 3 ) ! Por Favor verifique!");
    // The return value is what separates the two outcomes: true lets the item pass even after a
    // warning, false holds it back.
    EXPECT_FALSE(d.Verifica_RateioItem());
    item.Cancel();
  });
}

}  // namespace
