// Settling receivable titles: the amounts prepared from the company's flags,
// a one-title settlement through its values' detail, a bank movement of
// several titles, and the refusals that keep everything as it was.
#include <gtest/gtest.h>

#include <string>

#include "finance/recebimento/U_Recebimento_Titulo.h"
#include "finance/recebimento/U_Recebimento_Titulo_Banco.h"
#include "finance/recebimento/U_Recebimento_Titulo_Banco_Detalhe.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/tests/FinanceTest.h"
#include "frame/Rotinas.h"
#include "frame/tests/PlanCheck.h"
#include "platform/core/DateTime.h"
#include "platform/db/Fields.h"

using namespace vorta;

namespace {

// Seeds what a settlement needs, from clients and settlement types to bank account, accounts and
// company parameters, but no titles: a test adds its own with Titulo(), then opens the form with
// Tela() and picks titles and type with Escolhe(). Pressing b_baixar opens a modal dialog, so a
// test registers with ui.onModal what the clerk does there before it clicks, and afterwards checks
// the tables. Parameters that a test changes are written before that click.
class Recebimento : public FinanceTest {
 protected:
  Recebimento() {
    // Type 1 is cash with a free choice of account. Type 2 is the bank, tied to account 900 and
    // history 10, with both closed to changes. Type 3 has a TIPO the form refuses. Surcharge 1 is
    // the fine and goes to account key 802, surcharge 2 is the interest and goes to 801; the clerk
    // types their numbers instead, 3102 and 3101.
    for (const char* sql : {
             "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL) VALUES (70, 'ACOUGUE "
             "CENTRAL LTDA')",
             "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL) VALUES (71, 'MERCADO "
             "DO BAIRRO')",
             "INSERT INTO VORTA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, RECEBER, "
             "SEQUENCIAL_CONTA_CORRENTE, PERMITE_ALTERAR_CONTA, CODIGO_HISTORICO_BANCARIO, "
             "PERMITE_ALTERAR_HISTORICO) VALUES (1, 'DINHEIRO', 'D', 1, NULL, 1, NULL, 1)",
             "INSERT INTO VORTA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, RECEBER, "
             "SEQUENCIAL_CONTA_CORRENTE, PERMITE_ALTERAR_CONTA, CODIGO_HISTORICO_BANCARIO, "
             "PERMITE_ALTERAR_HISTORICO) VALUES (2, 'BANCO ITAU', 'B', 1, 900, 0, 10, 0)",
             "INSERT INTO VORTA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, RECEBER) "
             "VALUES (3, 'PERMUTA', 'X', 1)",
             "INSERT INTO VORTA_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA, "
             "NOME) VALUES (5, 341, '0012', 'CENTRO')",
             "INSERT INTO VORTA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, "
             "SEQUENCIAL_AGENCIA, CODIGO_EMPRESA, NUMERO_CONTA, NOME, ATIVA) VALUES (900, 341, 5, "
             "1, '12345', 'MOVIMENTO ITAU', 'S')",
             "INSERT INTO VORTA_FIN.ESPECIE_MOVIMENTO (CODIGO_ESPECIE_MOVIMENTO, DESCRICAO, TIPO) "
             "VALUES ('DEP', 'DEPOSITO', 'C')",
             "INSERT INTO VORTA_FIN.HISTORICO_BANCARIO (CODIGO_HISTORICO_BANCARIO, DESCRICAO, "
             "CODIGO_ESPECIE_MOVIMENTO, PERMITE_ALTERAR_ESPECIE) VALUES (10, 'RECEBIMENTO DE "
             "TITULOS', 'DEP', 0)",
             "UPDATE VORTA_FIS.EMPRESA SET CODIGO_HISTORICO_RECEBIMENTO = 10",
             "INSERT INTO VORTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, "
             "DESCRICAO) VALUES (801, 1, 3101, 'JUROS RECEBIDOS')",
             "INSERT INTO VORTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, "
             "DESCRICAO) VALUES (802, 1, 3102, 'MULTAS RECEBIDAS')",
             "UPDATE VORTA_FIN.PARAMETROS SET REC_ACRESCIMO1 = 802, REC_ACRESCIMO2 = 801, "
             "REC_ACRESCIMO1_MULTA = 1, REC_ACRESCIMO2_MORA = 1, "
             "REC_ACRESCIMO1_PERMITE_CONTA = 1, REC_ACRESCIMO1_PERMITE_VALOR = 1, "
             "REC_ACRESCIMO2_PERMITE_CONTA = 1, REC_ACRESCIMO2_PERMITE_VALOR = 1",
         })
      db.exec(sql);
  }

  // A title of company 1, due `vencimento` days from today.
  void Titulo(int chave, double valor, int cliente, double vencimento, double multa = 0,
              double mora = 0) {
    // A negative `vencimento` makes the title overdue, and the issue date 40 days back stays
    // before the due date for the values used here. MULTA and MORA_DIARIA are percentages, the
    // second one a day. Collection species 4 is what the refusal test later forbids to type 1.
    db.exec(
        "INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, VALOR, "
        "CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, CODIGO_ESPECIE, "
        "SEQUENCIAL_ESPECIE_TITULO, DATA_EMISSAO, DATA_VENCIMENTO, MULTA, MORA_DIARIA, "
        "ID_ESPECIE_COBRANCA) VALUES (:C, :N, :V, 1, 1, :K, 'DUP', 1, :E, :D, :M, :R, 4)",
        {{"C", Variant(chave)},
         {"N", Variant("NF" + std::to_string(chave))},
         {"V", Variant(valor)},
         {"K", Variant(cliente)},
         {"E", Variant(TDateTime(kHoje - 40))},
         {"D", Variant(TDateTime(kHoje + vencimento))},
         {"M", Variant(multa)},
         {"R", Variant(mora)}});
  }

  // The form is built on the rows present at this moment, so titles and parameters are normally
  // written before the call.
  TF_Recebimento_Titulo& Tela() {
    auto* f = make<TF_Recebimento_Titulo>(&Application(), "F_Recebimento_Titulo");
    f->Show();
    return *f;
  }

  // Picks titles by key, one after the other, and chooses the type.
  void Escolhe(TF_Recebimento_Titulo& f, std::initializer_list<int> chaves, int tipo) {
    // Leaving Edit1 is what adds the title to the open list, so several keys gather there one at a
    // time. The type goes in last, when the titles to be settled are already listed.
    for (int c : chaves) f.Edit1->typeAndLeave(std::to_string(c));
    f.Edit3->typeAndLeave(std::to_string(tipo));
  }

  double Coluna(const std::string& sql) { return db.value(sql).AsFloat(); }
};

TEST_F(Recebimento, ACashSettlementTakesTheFineAndInterestAndWritesTheTitleOff) {
  // 10 days overdue: 2% fine and 0.1% a day of interest on 500.00.
  Titulo(10, 500, 70, -10, 2, 0.1);
  TF_Recebimento_Titulo& f = Tela();
  Escolhe(f, {10}, 1);
  ASSERT_EQ(f.Q_Titulo_Aberto->RecordCount(), 1);
  // The fine is 2% of 500, that is 10, and the interest 0.1% of 500 for 10 days, that is 5, so the
  // updated value is 515.
  EXPECT_DOUBLE_EQ(f.Q_Titulo_Aberto->FieldByName("VALOR_ATUALIZADO")->AsFloat(), 515);
  ui.onModal<TF_Recebimento_Titulo_Banco_Detalhe>([&](TF_Recebimento_Titulo_Banco_Detalhe& d) {
    // The dialog edits the current row of the form's own Q_Recebimento_Titulo, so what is typed in
    // it can be read there at once. Gross stays at 500 while the surcharges are kept apart from
    // it.
    TDataSet* w = f.Q_Recebimento_Titulo;
    EXPECT_DOUBLE_EQ(w->FieldByName("ACRESCIMO1")->AsFloat(), 10);  // the fine
    EXPECT_DOUBLE_EQ(w->FieldByName("ACRESCIMO2")->AsFloat(), 5);   // the interest
    EXPECT_DOUBLE_EQ(w->FieldByName("VALOR_BRUTO")->AsFloat(), 500);
    EXPECT_EQ(d.Label_CA1->Caption, "MULTAS RECEBIDAS");
    d.DBEdit7->typeAndLeave("12");
    // The clerk raises the fine from 10 to 12 and the net follows on leaving the field: 500 + 12 +
    // 5 = 517.
    EXPECT_DOUBLE_EQ(w->FieldByName("VALOR_LIQUIDO")->AsFloat(), 517);
    d.B_Grava->userClick();
  });
  f.b_baixar->userClick();
  EXPECT_EQ(db.count("VORTA_FIN.RECEBIMENTO_FATURA",
                     "SEQUENCIAL_TITULO_RECEBER = 10 AND VALOR_LIQUIDO = 517 AND ACRESCIMO1 = 12 "
                     "AND CONTA_ACRESCIMO1 = 802 AND CONTA_ACRESCIMO2 = 801 AND USUARIO = USER "
                     "AND DATA_CRIACAO IS NOT NULL"),
            1);
  // The title takes the gross of 500 as received, not the net of 517: the fine and the interest
  // live in the settlement row and are not part of the title's own amount.
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER",
                     "SEQUENCIAL_TITULO_RECEBER = 10 AND DATA_BAIXA IS NOT NULL AND "
                     "CODIGO_TIPO_BAIXA = 1 AND VALOR_RECEBIDO = 500"),
            1);
  EXPECT_EQ(f.Q_Titulo_Aberto->RecordCount(), 0);  // no longer open
}

TEST_F(Recebimento, LeavingTheDetailRecordsNothing) {
  Titulo(10, 500, 70, 5);
  TF_Recebimento_Titulo& f = Tela();
  Escolhe(f, {10}, 1);
  // Nothing was typed, so leaving must ask no question, and no reply is set up for one. The
  // settlement row is already prepared at this point, and it must not reach the table.
  ui.onModal<TF_Recebimento_Titulo_Banco_Detalhe>(
      [](TF_Recebimento_Titulo_Banco_Detalhe& d) { d.B_Sair->userClick(); });
  f.b_baixarClick(nullptr);
  EXPECT_EQ(db.count("VORTA_FIN.RECEBIMENTO_FATURA"), 0);
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER", "DATA_BAIXA IS NULL"), 1);
}

TEST_F(Recebimento, ASurchargeWithoutItsAccountIsRefused) {
  Titulo(10, 500, 70, 5);
  // Surcharge 2 loses its account in the parameters, while the fixture still lets the clerk type
  // its value. That is the one way here to have an amount with nowhere to be booked.
  db.exec("UPDATE VORTA_FIN.PARAMETROS SET REC_ACRESCIMO2 = NULL");
  TF_Recebimento_Titulo& f = Tela();
  Escolhe(f, {10}, 1);
  ui.onModal<TF_Recebimento_Titulo_Banco_Detalhe>([&](TF_Recebimento_Titulo_Banco_Detalhe& d) {
    d.DBEdit8->typeAndLeave("3");
    ui.expectDlg(mtError, "Falta Conta Acréscimo 2 !");
    d.B_Grava->userClick();
    // A refusal keeps the dialog open with its values, so the clerk can correct them. Back at zero
    // the surcharge needs no account, the same button saves, and the net is again the 500 of the
    // title.
    EXPECT_TRUE(d.Visible());
    d.DBEdit8->typeAndLeave("0");
    d.B_Grava->userClick();
  });
  f.b_baixar->userClick();
  EXPECT_EQ(db.count("VORTA_FIN.RECEBIMENTO_FATURA", "VALOR_LIQUIDO = 500"), 1);
}

// The refusals are tried in the order a clerk meets them: the key, the type, then the two checks
// made on pressing b_baixar. No handler for the detail dialog is registered, because none of these
// may get far enough to open it.
TEST_F(Recebimento, RefusalsBeforeAnythingIsPrepared) {
  Titulo(10, 500, 70, 5);
  TF_Recebimento_Titulo& f = Tela();
  // A key of no open title.
  ui.expectDlg(mtError, "Título receber inexistente nesta empresa ou já liquidado !");
  f.Edit1->typeAndLeave("99");
  // A type of another kind.
  f.Edit1->typeAndLeave("10");
  ui.expectDlg(mtInformation,
               "Tipo de baixa inválida !\rSó serão permitidas os tipos de baixa 'Cheque "
               "Pré-Datado', 'Banco', 'Cancelamento', 'Desconto Folha', 'Conversão' e 'A Vista'.");
  // Type 3 exists in the table but its TIPO is none of those the message lists, and the settle
  // button stays disabled until an accepted type is typed.
  f.Edit3->typeAndLeave("3");
  EXPECT_FALSE(f.b_baixar->Enabled());
  // A collection species the type may not settle, the lone title included.
  db.exec(
      "INSERT INTO VORTA_FIN.TIPO_BAIXA_ESPECIE_COBRANCA (CODIGO_TIPO_BAIXA, ID_ESPECIE_COBRANCA) "
      "VALUES (1, 4)");
  // A row in TIPO_BAIXA_ESPECIE_COBRANCA forbids the pair instead of allowing it: without rows
  // type 1 is free, with (1, 4) it is refused for titles of species 4. The type itself is
  // accepted, and the refusal comes on settling and names the title.
  f.Edit3->typeAndLeave("1");
  ui.expectDlg(mtInformation,
               "O tipo de baixa selecionado não é permitido para a espécie de cobrança do(s) "
               "título(s): NF10!");
  f.b_baixar->userClick();
  // A company without financial parameters.
  db.exec("DELETE FROM VORTA_FIN.TIPO_BAIXA_ESPECIE_COBRANCA");
  // The forbidden pair was removed just before, so the message now has to come from the missing
  // parameters and not from the species check.
  db.exec("DELETE FROM VORTA_FIN.PARAMETROS");
  ui.expectDlg(mtWarning, "Atenção! É preciso configurar a tabela de parâmetros financeiros!");
  f.b_baixar->userClick();
  EXPECT_EQ(db.count("VORTA_FIN.RECEBIMENTO_FATURA"), 0);
}

// Adds three open titles and a ready-made bank settlement. Titles 10 and 11, of 300 and 200,
// belong to client 70 and make the movement of 500; title 12 belongs to client 71 and has to stay
// open, which is how a test sees that the search kept other clients out.
class RecebimentoBanco : public Recebimento {
 protected:
  RecebimentoBanco() {
    Titulo(10, 300, 70, 5);
    Titulo(11, 200, 70, 8);
    Titulo(12, 100, 71, 8);
  }
  // Two titles of client 70 settled through the bank type.
  void Baixa(TF_Recebimento_Titulo& f,
             const std::function<void(TF_Recebimento_Titulo_Banco&)>& ok) {
    // The search is by client with month 0, so both due dates qualify. The second row is clicked
    // with Ctrl so that it joins the first instead of replacing it. The callback must close the
    // dialog, with B_OK or B_Cancela, as the click on b_baixar is waiting for that.
    f.ComboBox1->userSelect("Cliente");
    f.Edit2->typeAndLeave("70");
    f.Edit_Mes->typeAndLeave("0");
    f.Edit3->typeAndLeave("2");
    f.DBGrid3DBTableView1->userClickRow(0);
    f.DBGrid3DBTableView1->userClickRow(1, ssCtrl);
    ui.onModal<TF_Recebimento_Titulo_Banco>([&](TF_Recebimento_Titulo_Banco& b) { ok(b); });
    f.b_baixar->userClick();
  }
};

TEST_F(RecebimentoBanco, OneMovementOfTheNetTotalSettlesEveryTitle) {
  TF_Recebimento_Titulo& f = Tela();
  Baixa(f, [&](TF_Recebimento_Titulo_Banco& b) {
    // Account and species are not typed by anyone: the account comes from type 2, which does not
    // allow changing it, and the species DEP from history 10. The document starts as DIVERSOS, and
    // the total is 300 + 200.
    EXPECT_EQ(b.Edit3->Text(), "12345");  // the type's account, fixed
    EXPECT_TRUE(b.Edit3->ReadOnly);
    EXPECT_EQ(b.Edit6->Text(), "DEP");
    EXPECT_EQ(b.Edit7->Text(), "DIVERSOS");
    EXPECT_EQ(b.Label9->Caption, "500,00");
    b.B_OK->userClick();
  });
  EXPECT_EQ(db.count("VORTA_FIN.MOVIMENTO_BANCARIO",
                     "VALOR = 500 AND SEQUENCIAL_CONTA_CORRENTE = 900 AND ORIGEM = 'R' AND "
                     "DOCUMENTO = 'DIVERSOS' AND CODIGO_ESPECIE_MOVIMENTO = 'DEP' AND "
                     "CODIGO_HISTORICO = 10 AND CODIGO_EMPRESA = 1"),
            1);
  // One movement, but a settlement row for each title. Title 12 is still open in the table; the
  // form's list is empty because it shows client 70.
  EXPECT_EQ(db.count("VORTA_FIN.RECEBIMENTO_TITULO",
                     "CODIGO_TIPO_BAIXA = 2 AND USUARIO = USER AND DATA_CRIACAO IS NOT NULL"),
            2);
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER", "DATA_BAIXA IS NOT NULL"), 2);
  EXPECT_EQ(f.Q_Titulo_Aberto->RecordCount(), 0);
}

TEST_F(RecebimentoBanco, DroppingATitleLowersTheMovement) {
  TF_Recebimento_Titulo& f = Tela();
  Baixa(f, [&](TF_Recebimento_Titulo_Banco& b) {
    // The cursor is put on title 10, so the row dropped is the one of 300 and the total falls from
    // 500 to 200. The movement is written from what is left when B_OK is pressed, not from what
    // was selected at the start.
    f.Q_Recebimento_Titulo->First();
    ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
    b.b_exclui->userClick();
    EXPECT_EQ(b.Label9->Caption, "200,00");
    b.B_OK->userClick();
  });
  EXPECT_EQ(db.count("VORTA_FIN.MOVIMENTO_BANCARIO", "VALOR = 200"), 1);
  EXPECT_EQ(db.count("VORTA_FIN.RECEBIMENTO_TITULO"), 1);
  // The two open titles are 10, dropped from the dialog, and 12, which was not part of it.
  // Dropping a title returns it untouched.
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER", "DATA_BAIXA IS NULL"), 2);
}

TEST_F(RecebimentoBanco, MissingDataKeepsTheDialogOpen) {
  TF_Recebimento_Titulo& f = Tela();
  Baixa(f, [&](TF_Recebimento_Titulo_Banco& b) {
    // Emptying the date is enough to make the data incomplete. The refusal leaves the dialog up,
    // so the test has to close it with B_Cancela for the click on b_baixar to return.
    b.DateEdit1->typeText("");
    ui.expectDlg(mtError, "Falta Dados !");
    b.B_OK->userClick();
    EXPECT_TRUE(b.Visible());
    b.B_Cancela->userClick();
  });
  EXPECT_EQ(db.count("VORTA_FIN.MOVIMENTO_BANCARIO"), 0);
  EXPECT_EQ(db.count("VORTA_FIN.RECEBIMENTO_TITULO"), 0);
}

TEST_F(RecebimentoBanco, TheBankSettlementIsWholeOrNothing) {
  TF_Recebimento_Titulo& f = Tela();
  FaultedSave save;
  save.Name = "bank settlement";
  save.Save = [&] {
    // The whole of Baixa() is inside Save, because the dialog handler has to be registered again
    // for a new attempt and the titles selected again. On a refused save the dialog stays visible
    // and must be cancelled, otherwise the run would not end.
    Baixa(f, [](TF_Recebimento_Titulo_Banco& b) {
      b.B_OK->userClick();
      if (b.Visible()) b.B_Cancela->userClick();  // refused: the clerk gives up
    });
  };
  ExpectWholeOrNothing(save);
}

TEST_F(Recebimento, TheCashSettlementIsWholeOrNothing) {
  Titulo(10, 500, 70, -10, 2, 0.1);
  // The title is overdue so that the row being saved carries a fine and interest too. The form and
  // the choice of title stay outside Save; what is repeated is the settlement itself.
  TF_Recebimento_Titulo& f = Tela();
  Escolhe(f, {10}, 1);
  FaultedSave save;
  save.Name = "cash settlement";
  save.Save = [&] {
    ui.onModal<TF_Recebimento_Titulo_Banco_Detalhe>([&](TF_Recebimento_Titulo_Banco_Detalhe& d) {
      d.B_Grava->userClick();
      // A save that failed keeps the detail open; the clerk gives up.
      if (d.Visible()) {
        // The question about unsaved data is expected in this branch alone. A save that works
        // closes the detail and asks nothing, so a reply set up beforehand would be left over.
        ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
        d.B_Sair->userClick();
      }
    });
    f.b_baixar->userClick();
  };
  ExpectWholeOrNothing(save);
}

// With a plant's years of titles, picking, searching by client and settling
// seek their rows.
TEST_F(RecebimentoBanco, SearchingAndSettlingSeekTheirRows) {
  // Statistics of a large plant are loaded first, since a database may well choose a full scan for
  // the few rows of a test. The form is built inside the measured block, so its opening queries
  // are covered along with the search by key, the search by client and the settlement.
  std::set<std::string> grandes = CarregaEstatisticasDePlanta(db.connection());
  SemVarreduras(db.connection(), grandes, {}, [&] {
    TF_Recebimento_Titulo& f = Tela();
    f.Edit1->typeAndLeave("12");
    Baixa(f, [](TF_Recebimento_Titulo_Banco& b) { b.B_OK->userClick(); });
  });
  EXPECT_EQ(db.count("VORTA_FIN.RECEBIMENTO_TITULO"), 2);
}

}  // namespace

namespace {

// "&Detalhes" shows the open title under the cursor in the receivables
// list, only to be looked at; it waits for titles to show and for the
// pending tab.
TEST_F(Recebimento, DetailsShowTheOpenTitleInTheReceivablesListReadOnly) {
  // Two titles are open so that the receivables list, which must show one, proves to be restricted
  // to the title under the cursor and not to be merely short.
  Titulo(10, 300, 70, 5);
  Titulo(11, 200, 70, 5);
  // The clerk's own titles: the list shows only those to a user who may not see all.
  db.exec("UPDATE VORTA_FIN.TITULO_RECEBER SET USUARIO_CRIACAO = USER");
  TF_Recebimento_Titulo& f = Tela();
  // The button follows two conditions at once: there is a title in the list, and the pending tab
  // is in front. The tab is changed away and back to show that the second one does not lose the
  // first.
  EXPECT_FALSE(f.b_detalhes->Enabled());
  f.Edit1->typeAndLeave("11");
  ASSERT_TRUE(f.b_detalhes->Enabled());
  f.PageControl1->userSelect(f.TabSheet2);
  EXPECT_FALSE(f.b_detalhes->Enabled());
  f.PageControl1->userSelect(f.TabSheet1);
  ASSERT_TRUE(f.b_detalhes->Enabled());
  int vistos = 0;
  // The final true keeps the handler in place for a second opening, since the list is opened once
  // by the button and once by a double click on the row. The counter proves that both did.
  ui.onModal<TF_Titulo_Receber_Novo>(
      [&](TF_Titulo_Receber_Novo& l) {
        ++vistos;
        EXPECT_EQ(l.Q_Titulo_Receber->RecordCount(), 1);
        EXPECT_EQ(l.Q_Titulo_Receber->FieldByName("CHAVE")->AsInteger(), 11);
        EXPECT_FALSE(l.B_Altera->Enabled());
        EXPECT_FALSE(l.B_Novo->Enabled());
        EXPECT_TRUE(l.B_Sair->Enabled());
        l.B_Sair->userClick();
      },
      true);
  f.b_detalhes->userClick();
  f.DBGrid3DBTableView1->userDblClickRow(0);
  EXPECT_EQ(vistos, 2);
  // Looking at the details must leave the form as it was, with the picked title still listed.
  EXPECT_EQ(f.Q_Titulo_Aberto->RecordCount(), 1);
}

}  // namespace

namespace {

// The titles of a client by the month they fall due (0 for every month), a
// title picked twice listed once, and the local company chosen as the
// company too.
TEST_F(Recebimento, TheSearchPanelFindsWhatTheClerkAsks) {
  Titulo(10, 300, 70, 5);   // 20/03/2024
  Titulo(11, 200, 70, 20);  // 04/04/2024
  Titulo(12, 100, 71, 5);
  TF_Recebimento_Titulo& f = Tela();
  f.ComboBox1->userSelect("Cliente");
  f.Edit2->typeAndLeave("70");
  EXPECT_EQ(f.Label2->Caption, "ACOUGUE CENTRAL LTDA");
  // Month 3 keeps title 10, due on 20/03/2024, and leaves out title 11, due on 04/04/2024. Month 0
  // then brings both back, while title 12 stays out because its client is 71.
  f.Edit_Mes->typeAndLeave("3");
  EXPECT_EQ(f.Q_Titulo_Aberto->RecordCount(), 1);
  EXPECT_EQ(f.Q_Titulo_Aberto->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat(), 10);
  f.Edit_Mes->typeAndLeave("0");
  EXPECT_EQ(f.Q_Titulo_Aberto->RecordCount(), 2);

  // Going back to the search by key starts a new list: the two titles of client 70 are gone, and
  // title 12 typed twice gives a single row. A second row would settle the same title twice.
  f.ComboBox1->userSelect("Chave");
  for (const char* chave : {"12", "12"}) f.Edit1->typeAndLeave(chave);
  EXPECT_EQ(f.Q_Titulo_Aberto->RecordCount(), 1);

  db.exec("INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (2, 'FILIAL')");
  // The company was inserted with the form already open, so Q_Local is closed and opened again to
  // offer it. Choosing it as the local company must carry its code 2 over to the company box.
  f.Q_Local->Close();
  f.Q_Local->Open();
  f.DBLookupComboBox1->userSelect("(02) FILIAL");
  EXPECT_EQ(ValorOuZero(f.DBLookupComboBox3->KeyValue()), 2);
}

}  // namespace

namespace {

// The values' detail computes the net from the gross, or the gross from the
// net, to the cent; the first surcharge or discount without its account is
// the one reported.
TEST_F(Recebimento, TheDetailComputesNetOrGrossAndAsksForTheFirstMissingAccount) {
  Titulo(10, 100, 70, 5);
  // Both surcharges start at zero and without an account, so the amounts and the missing accounts
  // below come from what the clerk types. Discount 1 is opened for typing; discount 2 is not.
  db.exec(
      "UPDATE VORTA_FIN.PARAMETROS SET REC_DESCONTO1_PERMITE_CONTA = 1, "
      "REC_DESCONTO1_PERMITE_VALOR = 1, REC_ACRESCIMO1_MULTA = 0, REC_ACRESCIMO2_MORA = 0, "
      "REC_ACRESCIMO1 = NULL, REC_ACRESCIMO2 = NULL");
  TF_Recebimento_Titulo& f = Tela();
  Escolhe(f, {10}, 1);
  ui.onModal<TF_Recebimento_Titulo_Banco_Detalhe>([&](TF_Recebimento_Titulo_Banco_Detalhe& d) {
    TDataSet* w = f.Q_Recebimento_Titulo;
    EXPECT_FALSE(d.DBEdit10->Enabled());  // the company does not allow discount 2
    d.DBEdit1->typeAndLeave("100,00");
    d.DBEdit7->typeAndLeave("2,00");
    d.DBEdit8->typeAndLeave("0,50");
    d.DBEdit9->typeAndLeave("1,00");
    // Surcharges add to the gross and discounts come off it: 100 + 2.00 + 0.50 - 1.00 = 101.50.
    // The comparison is made on text with two decimals, which keeps binary rounding of the sum out
    // of it.
    EXPECT_EQ(FormatFloat("0.00", w->FieldByName("VALOR_LIQUIDO")->AsFloat()), "101,50");
    // The switch turns the sum round: the net can now be typed and the gross is computed. From
    // 90.00 the surcharges come off and the discount goes back on, 90 - 2.00 - 0.50 + 1.00 =
    // 88.50.
    d.Radio_Liquido->userClick();
    EXPECT_TRUE(d.DBEdit6->Enabled());
    EXPECT_FALSE(d.DBEdit1->Enabled());
    d.DBEdit6->typeAndLeave("90,00");
    EXPECT_EQ(FormatFloat("0.00", w->FieldByName("VALOR_BRUTO")->AsFloat()), "88,50");
    // Three accounts are missing, but one message comes at a time, in the order surcharge 1,
    // surcharge 2, discount 1. Filling in the account just named must bring up the next one, and
    // the fourth attempt saves.
    ui.expectDlg(mtError, "Falta Conta Acréscimo 1 !");
    d.B_Grava->userClick();
    d.DBEdit11->typeAndLeave("3102");
    ui.expectDlg(mtError, "Falta Conta Acréscimo 2 !");
    d.B_Grava->userClick();
    d.DBEdit12->typeAndLeave("3101");
    ui.expectDlg(mtError, "Falta Conta Desconto 1 !");
    d.B_Grava->userClick();
    d.DBEdit13->typeAndLeave("3101");
    d.B_Grava->userClick();
  });
  f.b_baixar->userClick();
  EXPECT_EQ(db.count("VORTA_FIN.RECEBIMENTO_FATURA",
                     "SEQUENCIAL_TITULO_RECEBER = 10 AND VALOR_LIQUIDO = 90 AND VALOR_BRUTO = 88.5 "
                     "AND CONTA_ACRESCIMO1 = 802 AND CONTA_DESCONTO1 = 801"),
            1);
}

}  // namespace

namespace {

// Numbered by sequence, the movement offers its future key as the document
// and keeps that key whatever document is typed; a document already used
// for the account and species is refused.
TEST_F(RecebimentoBanco, ASequenceNumberedMovementKeepsItsKeyAndRefusesAUsedDocument) {
  // The switch and the earlier movement are written before the form opens. That movement has
  // account 900, species DEP and document DEP-77, the same account and species the dialog
  // proposes, so typing DEP-77 there makes a true duplicate.
  db.exec("UPDATE VORTA.CONFIG_VORTA SET GERA_DOC_SEQUENCIAL_BANCARIO = 1");
  db.exec(
      "INSERT INTO VORTA_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, "
      "SEQUENCIAL_CONTA_CORRENTE, DOCUMENTO, CODIGO_ESPECIE_MOVIMENTO, VALOR, DATA) VALUES "
      "(9001, 900, 'DEP-77', 'DEP', 10, 45366)");
  TF_Recebimento_Titulo& f = Tela();
  std::string proposto;
  Baixa(f, [&](TF_Recebimento_Titulo_Banco& b) {
    // With the switch on, the proposed document is the key the movement will receive, so it is
    // kept for the conditions below, where it is compared as a number.
    proposto = b.Edit7->Text();
    EXPECT_NE(proposto, "DIVERSOS");
    ui.expectDlg(mtError,
                 "ATENÇÃO: Já existe este nº de documento para esta espécie e conta bancária !");
    // The used document is refused on leaving the field, before B_OK. DEP-78 is free and is
    // recorded, and the movement and its two settlement rows must still carry the proposed key,
    // not one taken from the typed text.
    b.Edit7->typeAndLeave("DEP-77");
    b.Edit7->typeAndLeave("DEP-78");
    b.B_OK->userClick();
  });
  EXPECT_EQ(db.count("VORTA_FIN.MOVIMENTO_BANCARIO",
                     "DOCUMENTO = 'DEP-78' AND SEQUENCIAL_MOVIMENTO_BANCARIO = " + proposto),
            1);
  EXPECT_EQ(db.count("VORTA_FIN.RECEBIMENTO_TITULO", "SEQUENCIAL_MOVIMENTO_BANCARIO = " + proposto),
            2);
}

}  // namespace

namespace {

// The early-payment discount is offered up to its date and no later; the
// abatement whatever the base date. Either comes off the net the row is
// prepared with, so leaving the detail untouched asks nothing.
TEST_F(Recebimento, TheDiscountHoldsUntilItsDateAndTheAbatementAlways) {
  // DESCONTO is a percentage and ABATIMENTO an amount: on 200 they give 10 and 3. The parameters
  // send both to discount 1, so that one field shows 13 when they hold together. The discount's
  // last day is kHoje.
  Titulo(10, 200, 70, 5);
  db.exec("UPDATE VORTA_FIN.TITULO_RECEBER SET DESCONTO = 5, ABATIMENTO = 3, DATA_DESCONTO = :D",
          {{"D", Variant(TDateTime(kHoje))}});
  db.exec(
      "UPDATE VORTA_FIN.PARAMETROS SET REC_DESCONTO1_DESCONTO_ATE = 1, "
      "REC_DESCONTO1_ABATIMENTO = 1");
  // On the last day itself the discount still holds, 10 + 3 = 13. A day later it has gone and the
  // abatement of 3 remains. Each pass builds its own form and frees it, so nothing prepared for
  // one base date is carried to the next.
  for (auto [dias, desconto] : {std::pair{0, 13.0}, std::pair{1, 3.0}}) {
    TF_Recebimento_Titulo& f = Tela();
    f.DataBase->typeAndLeave(DateToStr(TDateTime(kHoje + dias)));
    Escolhe(f, {10}, 1);
    // The values start at -1 so that a detail that did not open fails the checks instead of
    // passing as zero. They are taken before leaving, and leaving has no reply set up because it
    // must ask nothing.
    double preparado = -1, bruto = -1, liquido = -1;
    ui.onModal<TF_Recebimento_Titulo_Banco_Detalhe>([&](TF_Recebimento_Titulo_Banco_Detalhe& d) {
      preparado = f.Q_Recebimento_Titulo->FieldByName("DESCONTO1")->AsFloat();
      bruto = f.Q_Recebimento_Titulo->FieldByName("VALOR_BRUTO")->AsFloat();
      liquido = f.Q_Recebimento_Titulo->FieldByName("VALOR_LIQUIDO")->AsFloat();
      d.B_Sair->userClick();
    });
    f.b_baixar->userClick();
    EXPECT_DOUBLE_EQ(preparado, desconto) << dias;
    // The net must already be reduced when the row is prepared: with a gross of 200 it is 187 on
    // the last day and 197 after it.
    EXPECT_DOUBLE_EQ(liquido, bruto - desconto) << dias;
    f.Free();
  }
  EXPECT_EQ(db.count("VORTA_FIN.RECEBIMENTO_FATURA"), 0);
}

}  // namespace

namespace {

// In a goods return "Grava" of the title-values detail keeps what the clerk
// typed, as it says, though the return's transaction stays the return's.
TEST_F(Recebimento, InAReturnTheValuesTheClerkSavedAreTheOnesRecorded) {
  Titulo(10, 500, 70, -10, 2, 0.1);
  TF_Recebimento_Titulo& f = Tela();
  // The flag is set before the title is picked, so the whole settlement runs as part of a return.
  f.devolucao = true;
  Escolhe(f, {10}, 1);
  ui.onModal<TF_Recebimento_Titulo_Banco_Detalhe>([&](TF_Recebimento_Titulo_Banco_Detalhe& d) {
    // The prepared fine is 10, which would give a net of 515. Typing 12 makes it 517, so the row
    // below tells the clerk's values from the prepared ones.
    d.DBEdit7->typeAndLeave("12");
    d.B_Grava->userClick();
  });
  f.b_baixar->userClick();
  EXPECT_EQ(db.count("VORTA_FIN.RECEBIMENTO_FATURA",
                     "SEQUENCIAL_TITULO_RECEBER = 10 AND VALOR_LIQUIDO = 517 AND ACRESCIMO1 = 12"),
            1);
}

}  // namespace
