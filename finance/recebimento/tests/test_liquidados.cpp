// Reviewing recorded settlements: cancelling one title of a bank movement
// lowers the movement, cancelling the whole movement or a one-title
// settlement gives every title back to the open ones, and only a user
// allowed to cancel may.
#include <gtest/gtest.h>

#include <string>

#include "finance/recebimento/U_Recebimento_Titulo.h"
#include "finance/recebimento/U_Recebimento_Titulo_Banco_Detalhe.h"
#include "finance/tests/FinanceTest.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/U_Preview.h"
#include "platform/core/DateTime.h"
#include "platform/db/Database.h"
#include "platform/db/Fields.h"
#include "platform/report/Preview.h"
#include "platform/report/TextDump.h"

using namespace vorta;

namespace {

// Seeds one day of recorded settlements and drives the second tab of the settlement form over
// them. The constructor writes the rows before a test builds the form; Tela() opens the tab on
// that day, NoMovimento() puts the cursor on the bank movement, and the tests then press the
// form's buttons and count rows in the tables. Movement 500 holds titles 10, 11 and 12 at 100
// each, and title 13 is settled alone, so the counts and totals expected below change if these
// rows do.
class Liquidados : public FinanceTest {
 protected:
  Liquidados() {
    // Day 45366 is 15/03/2024, the day Tela() asks for. The movement's VALOR of 300 has to equal
    // the sum of the three titles written next, because cancelling one of them is checked as 300 -
    // 100 = 200. The right to cancel is given here and taken away again by the test of the
    // refusal.
    for (const char* sql : {
             "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL) VALUES (70, 'ACOUGUE')",
             "INSERT INTO VORTA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, RECEBER) "
             "VALUES (1, 'DINHEIRO', 'D', 1)",
             "INSERT INTO VORTA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, RECEBER) "
             "VALUES (2, 'BANCO ITAU', 'B', 1)",
             "INSERT INTO VORTA_FIN.HISTORICO_BANCARIO (CODIGO_HISTORICO_BANCARIO, DESCRICAO) "
             "VALUES (10, 'RECEBIMENTO DE TITULOS')",
             "INSERT INTO VORTA_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, "
             "SEQUENCIAL_CONTA_CORRENTE, DATA, CODIGO_HISTORICO, CODIGO_ESPECIE_MOVIMENTO, "
             "DOCUMENTO, VALOR, ORIGEM, CODIGO_EMPRESA) VALUES (500, 900, 45366, 10, 'DEP', "
             "'DIVERSOS', 300, 'R', 1)",
             "UPDATE VORTA_RH.FUNCIONARIO SET CANCELAR_LIQUIDACAO = 1",
         })
      db.exec(sql);
    // The three rows share movement key 500, which makes them one line of the tab instead of
    // three. Gross and net are both 100, so no surcharge or discount enters the sums.
    for (int t : {10, 11, 12}) {
      Titulo(t);
      db.exec(
          "INSERT INTO VORTA_FIN.RECEBIMENTO_TITULO (SEQUENCIAL_MOVIMENTO_BANCARIO, "
          "SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, DATA) VALUES "
          "(500, :T, 2, 100, 100, 45366)",
          {{"T", Variant(t)}});
    }
    // Title 13 is settled in RECEBIMENTO_FATURA, whose row names no bank movement. It is the
    // second line of the tab and stays settled while the movement is being cancelled.
    Titulo(13);
    db.exec(
        "INSERT INTO VORTA_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, "
        "VALOR_BRUTO, VALOR_LIQUIDO, DATA) VALUES (13, 1, 100, 100, 45366)");
  }
  // A title of 100.00 already written off.
  void Titulo(int chave) {
    // VALOR_RECEBIDO equals VALOR and the write-off date, type and user are filled, so a test can
    // see all four undone when the title opens again. USER is evaluated by the database inside the
    // insert, not bound as a parameter.
    db.exec(
        "INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, VALOR, "
        "CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, CODIGO_ESPECIE, DATA_VENCIMENTO, "
        "VALOR_RECEBIDO, DATA_BAIXA, CODIGO_TIPO_BAIXA, USUARIO_BAIXA) VALUES (:C, :N, 100, 1, 1, "
        "70, 'DUP', 45370, 100, 45366, 2, USER)",
        {{"C", Variant(chave)}, {"N", Variant("NF" + std::to_string(chave))}});
  }
  // The form is shown first, then the period is narrowed to 15/03/2024 at both ends, and the tab
  // is selected last, so that Q_Baixa is read for that one day by the time a test looks at it.
  TF_Recebimento_Titulo& Tela() {
    auto* f = make<TF_Recebimento_Titulo>(&Application(), "F_Recebimento_Titulo");
    f->Show();
    f->DateEdit3->SetText("15/03/2024");
    f->DateEdit4->SetText("15/03/2024");
    f->PageControl1->userSelect(f->TabSheet2);
    return *f;
  }
  // The line of the bank movement.
  void NoMovimento(TF_Recebimento_Titulo& f) {
    // An ASSERT needs a function returning void, and when it fails it leaves this helper but not
    // the test that called it. The cursor matters because the cancel and print buttons act on the
    // current line of Q_Baixa.
    ASSERT_TRUE(f.Q_Baixa->Locate("MOVIMENTO_BANCARIO", Variant(500), 0));
  }
  // A title counts as open when its DATA_BAIXA is null. The fixture starts with none open, so the
  // result is the number of titles a cancellation has given back.
  int Abertos() { return db.count("VORTA_FIN.TITULO_RECEBER", "DATA_BAIXA IS NULL"); }
};

// Four settled titles give two lines: the movement of 300 and title 13 of 100, hence the total of
// 400,00. The three titles of the movement appear in the lower list once the cursor is on its
// line.
TEST_F(Liquidados, TheTabListsOneLinePerSettlement) {
  TF_Recebimento_Titulo& f = Tela();
  EXPECT_EQ(f.Q_Baixa->RecordCount(), 2);
  EXPECT_EQ(f.VALOR_TOTAL->Caption, "400,00");
  NoMovimento(f);
  EXPECT_EQ(f.DS_Titulos_Baixa->DataSet()->RecordCount(), 3);
  EXPECT_TRUE(f.SpeedButton2->Enabled());
}

TEST_F(Liquidados, CancellingTitleByTitleLowersTheMovementAndDeletesItAtTheEnd) {
  TF_Recebimento_Titulo& f = Tela();
  NoMovimento(f);
  // The row clicked is that of title 10, as the check on the reopened title below relies on.
  // SpeedButton2 works on the title current in this lower grid, unlike b_cancelar, which takes the
  // whole line.
  f.DBGrid2DBTableView1->userClickRow(0);
  f.SpeedButton2->userClick();
  EXPECT_EQ(db.count("VORTA_FIN.RECEBIMENTO_TITULO"), 2);
  // The movement keeps its row while it still has titles: 300 less the 100 of the cancelled one
  // leaves 200. The title must lose all four write-off values, since one left behind would
  // describe a settlement that no longer exists.
  EXPECT_EQ(db.count("VORTA_FIN.MOVIMENTO_BANCARIO", "VALOR = 200"), 1);
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER",
                     "SEQUENCIAL_TITULO_RECEBER = 10 AND VALOR_RECEBIDO = 0 AND DATA_BAIXA IS NULL "
                     "AND CODIGO_TIPO_BAIXA IS NULL AND USUARIO_BAIXA IS NULL"),
            1);
  // No row is clicked between the presses, so the lower grid must be left standing on a remaining
  // title after each cancellation. The last press takes the movement from 100 to nothing, and its
  // row goes instead of staying with a zero amount.
  f.SpeedButton2->userClick();
  f.SpeedButton2->userClick();
  EXPECT_EQ(db.count("VORTA_FIN.MOVIMENTO_BANCARIO"), 0);
  // Three and not four: title 13 belongs to another settlement and must not be touched by
  // cancelling the movement's titles.
  EXPECT_EQ(Abertos(), 3);
}

TEST_F(Liquidados, CancellingTheWholeMovementOpensItsTitlesAgain) {
  TF_Recebimento_Titulo& f = Tela();
  NoMovimento(f);
  // Answering no comes first, on the same line and with the same button, to show that the question
  // stands before the work: all three rows are still there, and the form can be used again at
  // once.
  ui.expectDlg(mtConfirmation, "Deseja Realmente Cancelar a Baixa ?").reply(mrNo);
  f.b_cancelar->userClick();
  EXPECT_EQ(db.count("VORTA_FIN.RECEBIMENTO_TITULO"), 3);
  ui.expectDlg(mtConfirmation, "Deseja Realmente Cancelar a Baixa ?").reply(mrYes);
  f.b_cancelar->userClick();
  EXPECT_EQ(db.count("VORTA_FIN.RECEBIMENTO_TITULO"), 0);
  EXPECT_EQ(db.count("VORTA_FIN.MOVIMENTO_BANCARIO"), 0);
  EXPECT_EQ(Abertos(), 3);
  // With the movement gone the line of title 13 is the single one left, and the cursor is on it.
  // That is why the next cancellation needs no Locate.
  EXPECT_EQ(f.Q_Baixa->RecordCount(), 1);
  // And a one-title settlement.
  ui.expectDlg(mtConfirmation, "Deseja Realmente Cancelar a Baixa ?").reply(mrYes);
  f.b_cancelar->userClick();
  EXPECT_EQ(db.count("VORTA_FIN.RECEBIMENTO_FATURA"), 0);
  // The three titles of the movement plus title 13 make four, so both kinds of settlement reopen
  // their titles through the same button.
  EXPECT_EQ(Abertos(), 4);
}

TEST_F(Liquidados, AUserNotAllowedToCancelCannot) {
  // The right is withdrawn before the form is built, so the form meets it from the start. Both
  // ways of cancelling must be closed, the whole line and the single title, and the cursor is put
  // on the movement so that an empty list cannot explain the disabled buttons.
  db.exec("UPDATE VORTA_RH.FUNCIONARIO SET CANCELAR_LIQUIDACAO = 0");
  TF_Recebimento_Titulo& f = Tela();
  NoMovimento(f);
  EXPECT_FALSE(f.b_cancelar->Enabled());
  EXPECT_FALSE(f.SpeedButton2->Enabled());
}

TEST_F(Liquidados, CancellingAMovementIsWholeOrNothing) {
  TF_Recebimento_Titulo& f = Tela();
  NoMovimento(f);
  FaultedSave save;
  save.Name = "movement cancellation";
  // The answer to the question is set up inside Save and not before it, so that a run of the
  // action brings its own reply. One set up outside would serve a single question.
  save.Save = [&] {
    ui.expectDlg(mtConfirmation, "Deseja Realmente Cancelar a Baixa ?").reply(mrYes);
    f.b_cancelar->userClick();
  };
  ExpectWholeOrNothing(save);
}

// "&Modifica" changes only the accounts of a recorded settlement.
TEST_F(Liquidados, TheAccountsOfARecordedSettlementChangeAlone) {
  // The parameter lets the clerk choose the account of surcharge 1; it is set before the form and
  // its detail open. The new account has two numbers that must not be confused: 3101 is what the
  // clerk types, 801 is the key the settlement stores.
  db.exec("UPDATE VORTA_FIN.PARAMETROS SET REC_ACRESCIMO1_PERMITE_CONTA = 1");
  db.exec(
      "INSERT INTO VORTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, "
      "DESCRICAO) VALUES (801, 1, 3101, 'JUROS RECEBIDOS')");
  TF_Recebimento_Titulo& f = Tela();
  NoMovimento(f);
  f.DBGrid2DBTableView1->userClickRow(0);
  // The key is read before the dialog opens, to know which of the three titles was current. It is
  // cast to int below because std::to_string of a double would write 10.000000 into the condition.
  const double titulo =
      f.DS_Titulos_Baixa->DataSet()->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat();
  // The handler has to be registered before b_modifica is clicked, since the click opens the
  // dialog and the handler acts inside it. The gross is read-only here, and the stored row must
  // still hold 100 afterwards.
  ui.onModal<TF_Recebimento_Titulo_Banco_Detalhe>([](TF_Recebimento_Titulo_Banco_Detalhe& d) {
    EXPECT_TRUE(d.DBEdit1->ReadOnly);
    d.DBEdit11->typeAndLeave("3101");
    EXPECT_EQ(d.Label_CA1->Caption, "JUROS RECEBIDOS");
    d.B_Grava->userClick();
  });
  f.b_modifica->userClick();
  EXPECT_EQ(db.count("VORTA_FIN.RECEBIMENTO_TITULO",
                     "SEQUENCIAL_TITULO_RECEBER = " + std::to_string(static_cast<int>(titulo)) +
                         " AND CONTA_ACRESCIMO1 = 801 AND VALOR_BRUTO = 100"),
            1);
}

// A cheque settlement and a conversion are lines of their own; undoing
// either opens the old titles again, and an undone conversion takes its new
// titles with it.
TEST_F(Liquidados, CancellingAChequeOrAConversionOpensTheTitlesAgain) {
  // Title 20 is settled by cheque 40 through a link row. Title 21 is converted: conversion 60 has
  // one item naming it as origin and another naming title 30 as destination. Title 21 also gets a
  // RECEBIMENTO_FATURA row of type 5, the conversion type.
  for (
      const char* sql : {
          "INSERT INTO VORTA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, RECEBER) VALUES "
          "(7, 'CHEQUE PRE', 'C', 1)",
          "INSERT INTO VORTA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, RECEBER) VALUES "
          "(5, 'CONVERSAO', 'V', 1)",
          "INSERT INTO VORTA_FIN.CHEQUE_PRE (SEQUENCIAL_CHEQUE_PRE, CODIGO_CLIENTE, VALOR, DATA, "
          "NUMERO_CHEQUE) VALUES (40, 70, 100, 45366, '000101')",
          "INSERT INTO VORTA_FIN.RECEBIMENTO_TITULO_CHEQUE (ID_RECEBIMENTO_TITULO_CHEQUE, "
          "SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, DATA) VALUES "
          "(1, 20, 7, 100, 100, 45366)",
          "INSERT INTO VORTA_FIN.LINK_RECEBIMENTO_CHEQUE (ID_LINK_RECEBIMENTO_CHEQUE, "
          "ID_RECEBIMENTO_TITULO_CHEQUE, SEQUENCIAL_CHEQUE_PRE) VALUES (1, 1, 40)",
          "INSERT INTO VORTA_FIN.CONVERSAO_TITULO_RECEBER (SEQUENCIAL_CONVERSAO, DATA, "
          "CODIGO_CLIENTE) VALUES (60, 45366, 70)",
          "INSERT INTO VORTA_FIN.ITEM_CONVERSAO_RECEBER (SEQUENCIAL_ITEM_CONVERSAO, "
          "SEQUENCIAL_CONVERSAO, SEQUENCIAL_TITULO_ORIGEM) VALUES (1, 60, 21)",
          "INSERT INTO VORTA_FIN.ITEM_CONVERSAO_RECEBER (SEQUENCIAL_ITEM_CONVERSAO, "
          "SEQUENCIAL_CONVERSAO, SEQUENCIAL_TITULO_DESTINO) VALUES (2, 60, 30)",
          "INSERT INTO VORTA_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, "
          "VALOR_BRUTO, VALOR_LIQUIDO, DATA) VALUES (21, 5, 100, 100, 45366)",
      })
    db.exec(sql);
  for (int t : {20, 21}) Titulo(t);
  // Title 30 is written by hand and not through Titulo(), because the new title of a conversion is
  // still open: it has no write-off date, type or user.
  db.exec(
      "INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, VALOR, "
      "CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, ORIGEM) VALUES (30, '30', 100, 1, 1, "
      "70, 'D')");
  TF_Recebimento_Titulo& f = Tela();
  // Four lines: the movement, title 13, the cheque and the conversion. The RECEBIMENTO_FATURA row
  // of title 21 must not show as a line of its own, or there would be five.
  EXPECT_EQ(f.Q_Baixa->RecordCount(), 4);
  ASSERT_TRUE(f.Q_Baixa->Locate("CHEQUE_PRE", Variant(40), 0));
  // The lower list changes its dataset with the kind of line under the cursor, so code that reads
  // it must go through DS_Titulos_Baixa and not hold on to one query.
  EXPECT_EQ(f.DS_Titulos_Baixa->DataSet(), f.Q_Recebimento_Titulo_Cheque);
  ui.expectDlg(mtConfirmation, "Deseja Realmente Cancelar a Baixa ?").reply(mrYes);
  f.b_cancelar->userClick();
  EXPECT_EQ(db.count("VORTA_FIN.CHEQUE_PRE"), 0);
  EXPECT_EQ(db.count("VORTA_FIN.RECEBIMENTO_TITULO_CHEQUE"), 0);
  EXPECT_EQ(
      db.count("VORTA_FIN.TITULO_RECEBER", "SEQUENCIAL_TITULO_RECEBER = 20 AND DATA_BAIXA IS NULL"),
      1);
  // A conversion line carries the conversion's key as its document, here 60, and is looked up as
  // text.
  ASSERT_TRUE(f.Q_Baixa->Locate("DOCUMENTO", Variant("60"), 0));
  EXPECT_EQ(f.Q_Baixa->FieldByName("VALOR")->AsFloat(), 100);
  EXPECT_EQ(f.DS_Titulos_Baixa->DataSet(), f.Q_Recebimento_Conversao);
  ui.expectDlg(mtConfirmation, "Deseja Realmente Cancelar a Baixa ?").reply(mrYes);
  f.b_cancelar->userClick();
  EXPECT_EQ(db.count("VORTA_FIN.CONVERSAO_TITULO_RECEBER"), 0);
  EXPECT_EQ(
      db.count("VORTA_FIN.TITULO_RECEBER", "SEQUENCIAL_TITULO_RECEBER = 21 AND DATA_BAIXA IS NULL"),
      1);
  // Title 30 has to go when title 21 opens again, or the client would owe the same 100 twice.
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER", "SEQUENCIAL_TITULO_RECEBER = 30"), 0);
}

// A conversion line prints its new titles as promissory notes, one a page:
// the due date and the amount written out and filled with asterisks, and
// the titles the note stands for under it.
TEST_F(Liquidados, AConversionPrintsItsNewTitlesAsPromissoryNotes) {
  // The settled 1234.50 is split into two new titles, 1000.00 due on day 45356 (05/03/2024) and
  // 234.50 due on day 45387 (05/04/2024). Note 30 is also linked to movement 500, which settles
  // titles 10 to 12, so those are the titles its page must list.
  for (
      const char* sql : {
          "INSERT INTO VORTA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, RECEBER) VALUES "
          "(5, 'CONVERSAO', 'V', 1)",
          "INSERT INTO VORTA_FIN.CONVERSAO_TITULO_RECEBER (SEQUENCIAL_CONVERSAO, DATA, "
          "CODIGO_CLIENTE) VALUES (60, 45366, 70)",
          "INSERT INTO VORTA_FIN.ITEM_CONVERSAO_RECEBER (SEQUENCIAL_ITEM_CONVERSAO, "
          "SEQUENCIAL_CONVERSAO, SEQUENCIAL_TITULO_ORIGEM) VALUES (1, 60, 21)",
          "INSERT INTO VORTA_FIN.ITEM_CONVERSAO_RECEBER (SEQUENCIAL_ITEM_CONVERSAO, "
          "SEQUENCIAL_CONVERSAO, SEQUENCIAL_TITULO_DESTINO) VALUES (2, 60, 30)",
          "INSERT INTO VORTA_FIN.ITEM_CONVERSAO_RECEBER (SEQUENCIAL_ITEM_CONVERSAO, "
          "SEQUENCIAL_CONVERSAO, SEQUENCIAL_TITULO_DESTINO) VALUES (3, 60, 31)",
          "INSERT INTO VORTA_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, "
          "VALOR_BRUTO, VALOR_LIQUIDO, DATA) VALUES (21, 5, 1234.5, 1234.5, 45366)",
          "INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, VALOR, "
          "CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, ORIGEM, DATA_EMISSAO, "
          "DATA_VENCIMENTO) VALUES (30, 'NP30', 1000, 1, 1, 70, 'D', 45366, 45356)",
          "INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, VALOR, "
          "CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, ORIGEM, DATA_EMISSAO, "
          "DATA_VENCIMENTO) VALUES (31, 'NP31', 234.5, 1, 1, 70, 'D', 45366, 45387)",
          "INSERT INTO VORTA_FIN.LINK_RECEBIMENTO_NOTA (SEQUENCIAL_TITULO_RECEBER, "
          "SEQUENCIAL_MOVIMENTO_BANCARIO) VALUES (30, 500)",
          "UPDATE VORTA_FIS.EMPRESA SET CIDADE = 'UBERABA', UF = 'MG' WHERE CODIGO_EMPRESA = 1",
          "UPDATE VORTA_FIN.CLIENTE SET CGC = '12.345.678/0001-95', INSCRICAO_ESTADUAL = '123', "
          "ENDERECO = 'RUA A', NUMERO = '7', BAIRRO = 'CENTRO', CIDADE = 'FRANCA', UF = 'SP' "
          "WHERE CODIGO_CLIENTE = 70",
      })
    db.exec(sql);
  Titulo(21);
  TF_Recebimento_Titulo& f = Tela();
  NoMovimento(f);
  // The print button belongs to conversion lines: it is hidden on the bank movement and appears
  // when the cursor reaches the conversion. The visible case is an ASSERT because the rest of the
  // test clicks the button.
  EXPECT_FALSE(f.B_Imprime->Visible());
  ASSERT_TRUE(f.Q_Baixa->Locate("DOCUMENTO", Variant("60"), 0));
  ASSERT_TRUE(f.B_Imprime->Visible());
  std::vector<std::string> paginas;
  // Each page is copied into a document of its own before being dumped, so that a text found in
  // one note cannot come from the other. The texts are kept as strings outside the handler, as the
  // checks run after the preview is closed.
  ui.onModal<TF_Preview>([&](TF_Preview& p) {
    const Document& d = p.ppViewer1->Report()->Pages();
    for (const Page& pagina : d.Pages) {
      Document uma;
      uma.Pages.push_back(pagina);
      paginas.push_back(DumpTextOnly(uma));
    }
    EXPECT_NEAR(d.Pages[0].Height, 137.6, 0.01);
    p.B_Sair->userClick();
  });
  f.B_Imprime->userClick();
  ASSERT_EQ(paginas.size(), 2u);
  const std::string& np30 = paginas[0];
  // The bars separate pieces of text in the dump, and the double space after Cinco is part of the
  // expected text. The day, the year and the amount are written in words, and 1000 reads Hum mil
  // reais.
  for (const char* texto :
       {"Vencimento | 05 | de | Março | de | 2024", "NP30", "R$1.000,00",
        "Ao (s) | Cinco  dia(s) do mês de Março do ano de Dois mil e vinte e quatro   * * *",
        "ao | FRIGORIFICO", "Hum mil reais * * *", "pagável em  | UBERABA/MG",
        "CPF/CNPJ: | 12.345.678/0001-95 | RG: 123", "RUA A, 7 - CENTRO - FRANCA/SP",
        "UBERABA/MG, 15/03/2024", "Número Título | Valor Título | Valor Liquidado",
        "Nota Promissória referente ao(s) Título(s) : | NF10 | 100,00 | 100,00", "NF11 | 100,00"})
    EXPECT_NE(np30.find(texto), std::string::npos) << texto << "\n" << np30;
  // The heading stands before the first title and is not printed again in front of NF11.
  EXPECT_EQ(np30.find("Título(s) : | NF11"), std::string::npos);
  EXPECT_NE(paginas[1].find("Duzentos e trinta e quatro reais e cinquenta centavos * *"),
            std::string::npos)
      << paginas[1];
  EXPECT_NE(paginas[1].find("Cinco  dia(s) do mês de Abril do ano de"), std::string::npos);
  // After printing, the keys of both new titles are found in CLAUSULA_IN under CHAVE 0, one row a
  // title.
  EXPECT_EQ(db.count("VORTA.CLAUSULA_IN", "CHAVE = 0 AND NUMERO IN (30, 31)"), 2);
}

}  // namespace

namespace {

// In a goods return the cancellation joins the return's transaction when
// it holds one, and is committed at once when it does not: it is never left
// open for whatever commits or rolls back next.
TEST_F(Liquidados, InAReturnACancellationIsNeverLeftInAnOpenTransaction) {
  TDatabase& conexao = *DataModule_Library->Database1;
  TF_Recebimento_Titulo& f = Tela();
  f.devolucao = true;
  NoMovimento(f);
  // The test plays the part of the return by opening the transaction itself on the connection of
  // DataModule_Library. If the cancellation committed here, InTransaction() would be false and the
  // rollback could no longer bring the three rows back.
  conexao.StartTransaction();
  ui.expectDlg(mtConfirmation, "Deseja Realmente Cancelar a Baixa ?").reply(mrYes);
  f.b_cancelar->userClick();
  ASSERT_TRUE(conexao.InTransaction());
  conexao.Rollback();  // the return gave up: the movement is back
  EXPECT_EQ(db.count("VORTA_FIN.RECEBIMENTO_TITULO"), 3);

  // The rollback restored the tables behind the form's back, so the list is asked for again before
  // the movement is looked up in it.
  f.SpeedButton1->userClick();
  NoMovimento(f);
  ui.expectDlg(mtConfirmation, "Deseja Realmente Cancelar a Baixa ?").reply(mrYes);
  f.b_cancelar->userClick();
  // This time no transaction was open, so the cancellation has to end the one it needs. The state
  // of the connection is checked before the counts, since the same connection could read rows it
  // has not committed.
  EXPECT_FALSE(conexao.InTransaction());
  EXPECT_EQ(db.count("VORTA_FIN.RECEBIMENTO_TITULO"), 0);
  EXPECT_EQ(db.count("VORTA_FIN.MOVIMENTO_BANCARIO"), 0);

  // The same rule is tried on a one-title settlement: title 13 is the line left, so row 0 is its
  // row.
  f.DBGrid1DBTableView1->userClickRow(0);
  ui.expectDlg(mtConfirmation, "Deseja Realmente Cancelar a Baixa ?").reply(mrYes);
  f.b_cancelar->userClick();
  EXPECT_FALSE(conexao.InTransaction());
  EXPECT_EQ(db.count("VORTA_FIN.RECEBIMENTO_FATURA"), 0);
}

}  // namespace
