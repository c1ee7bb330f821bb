// Settling titles by post-dated cheques: one cheque pays several titles,
// one title takes several cheques, both sides must agree to the cent, a
// CMC-7 line read by the workstation's reader (a pseudo-terminal here) or
// typed fills the cheque by position, and Cancel takes the cheques back.
#include <gtest/gtest.h>

#include <string>

#include "finance/recebimento/U_Recebimento_Titulo.h"
#include "finance/recebimento/U_Recebimento_Titulo_Cheque.h"
#include "finance/recebimento/U_Recebimento_Titulo_Cheque_Detalhe.h"
#include "finance/tests/FinanceTest.h"
#include "frame/RotinasSistema.h"
#include "platform/db/Fields.h"
#include "platform/os/tests/PseudoTerminal.h"

using namespace vorta;

namespace {

// Bank 341, agency 0012, cheque 123456, account 654321, with the reader's
// separators.
const std::string kLinha = "3410012<0018123456>5123456543219";
// kLinha without its two separators, 30 characters. Counting from 0, the bank is at 0-2 (341), the
// agency at 3-6 (0012), the cheque at 11-16 (123456) and the account at 23-28 (654321).
const std::string kLimpa = "341001200181234565123456543219";

class Cheque : public FinanceTest {
 protected:
  // Settlement kind 7 names account 900, and that account leads to bank 341 and agency key 5. The
  // tests rely on this chain: the dialog shows account number 12345 and the stored cheque carries
  // 900, 5 and title kind 3, the last one set in PARAMETROS.
  Cheque() {
    for (const char* sql : {
             "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL) VALUES (70, 'ACOUGUE')",
             "INSERT INTO VORTA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, RECEBER, "
             "SEQUENCIAL_CONTA_CORRENTE, PERMITE_ALTERAR_CONTA) VALUES (7, 'CHEQUE PRE', 'C', 1, "
             "900, 0)",
             "INSERT INTO VORTA_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA, "
             "NOME) VALUES (5, 341, '0012', 'CENTRO')",
             "INSERT INTO VORTA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, "
             "SEQUENCIAL_AGENCIA, CODIGO_EMPRESA, NUMERO_CONTA, NOME, ATIVA) VALUES (900, 341, 5, "
             "1, '12345', 'CHEQUES', 'S')",
             "INSERT INTO VORTA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, "
             "DESCRICAO) VALUES (3, 'CHQ', 'CHEQUE')",
             "UPDATE VORTA_FIN.PARAMETROS SET SEQUENCIAL_ESPECIE_CHEQUE = 3",
         })
      db.exec(sql);
    // Three titles of 100 each for the same client, so choosing all of them makes a settlement of
    // 300. The due date 45400 is a day number, 18/04/2024.
    for (int t : {10, 11, 12})
      db.exec(
          "INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, VALOR, "
          "CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, CODIGO_ESPECIE, DATA_VENCIMENTO) "
          "VALUES (:C, :N, 100, 1, 1, 70, 'DUP', 45400)",
          {{"C", Variant(t)}, {"N", Variant("NF" + std::to_string(t))}});
  }
  // Each key typed in Edit1 brings one title to the open list, then Edit3 takes settlement kind 7.
  // The rows must be selected last, once they are all in the list.
  TF_Recebimento_Titulo& Tela(std::initializer_list<int> chaves) {
    auto* f = make<TF_Recebimento_Titulo>(&Application(), "F_Recebimento_Titulo");
    f->Show();
    for (int c : chaves) f->Edit1->typeAndLeave(std::to_string(c));
    f->Edit3->typeAndLeave("7");
    // A plain click starts the selection and the Ctrl clicks add to it; plain clicks throughout
    // would leave just the last title chosen.
    for (int i = 0; i < f->Q_Titulo_Aberto->RecordCount(); ++i)
      f->DBGrid3DBTableView1->userClickRow(i, i == 0 ? ssNone : ssCtrl);
    return *f;
  }
  // A cheque typed by hand, of `valor` (empty: as offered).
  void NovoCheque(TF_Recebimento_Titulo_Cheque& c, const std::string& valor,
                  double* oferecido = nullptr) {
    // The handler has to be registered before the click below, because that click opens the dialog
    // and the handler is what fills and closes it. It holds valor by reference, so it must also
    // run before this method returns.
    ui.onModal<TF_Recebimento_Titulo_Cheque_Detalhe>([&](TF_Recebimento_Titulo_Cheque_Detalhe& d) {
      // Read before anything is typed, so this is the amount the dialog itself proposes.
      if (oferecido) *oferecido = d.MainTable->FieldByName("VALOR")->AsFloat();
      d.DBEdit1->typeAndLeave("341");
      d.DBEdit2->typeAndLeave("0012");
      d.DBEdit5->typeAndLeave("000101");
      // A due date before the current day is refused, so this fixed date needs a test clock that
      // stands at 15/04/2024 or earlier.
      d.DBDateEdit1->typeAndLeave("15/04/2024");
      if (!valor.empty()) d.DBEdit_Valor->typeAndLeave(valor);
      d.B_Grava->userClick();
    });
    c.SpeedButton1->userClick();
  }
};

TEST_F(Cheque, OneChequePaysThreeTitles) {
  TF_Recebimento_Titulo& f = Tela({10, 11, 12});
  ui.onModal<TF_Recebimento_Titulo_Cheque>([&](TF_Recebimento_Titulo_Cheque& c) {
    // The account number comes from settlement kind 7 through account 900; nobody typed it here.
    EXPECT_EQ(c.Edit3->Text(), "12345");
    double oferecido = 0;
    NovoCheque(c, "", &oferecido);
    EXPECT_DOUBLE_EQ(oferecido, 300);
    // With several titles chosen, the first cheque closes the way to a second one. Several cheques
    // are possible just for a single title, as the next test shows.
    EXPECT_FALSE(c.SpeedButton1->Enabled());
    c.B_OK->userClick();
  });
  // This click opens the settlement dialog, so the handler above runs inside it and the counts
  // below see the finished settlement.
  f.b_baixar->userClick();
  // The typed agency code 0012 is stored as its key 5, and the one due date typed fills both
  // VENCIMENTO and VENCIMENTO_ORIGINAL.
  EXPECT_EQ(db.count("VORTA_FIN.CHEQUE_PRE",
                     "VALOR = 300 AND CODIGO_BANCO = 341 AND SEQUENCIAL_AGENCIA = 5 AND "
                     "SEQUENCIAL_CONTA_CORRENTE = 900 AND SEQUENCIAL_ESPECIE_TITULO = 3 AND "
                     "CODIGO_CLIENTE = 70 AND VENCIMENTO = VENCIMENTO_ORIGINAL"),
            1);
  // Receipts are counted by title and not by cheque: one cheque for three titles gives three
  // receipts, each linked to that cheque.
  EXPECT_EQ(db.count("VORTA_FIN.RECEBIMENTO_TITULO_CHEQUE",
                     "CODIGO_TIPO_BAIXA = 7 AND USUARIO = USER AND DATA_CRIACAO IS NOT NULL"),
            3);
  EXPECT_EQ(db.count("VORTA_FIN.LINK_RECEBIMENTO_CHEQUE"), 3);
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER", "DATA_BAIXA IS NOT NULL"), 3);
}

TEST_F(Cheque, OneTitleTakesSeveralChequesThatMustAddUp) {
  TF_Recebimento_Titulo& f = Tela({10});
  ui.onModal<TF_Recebimento_Titulo_Cheque>([&](TF_Recebimento_Titulo_Cheque& c) {
    NovoCheque(c, "60");
    double segundo = -1;
    // 60 + 39,99 = 99,99 against a title of 100,00, so the sides differ by a single cent.
    NovoCheque(c, "39,99", &segundo);
    EXPECT_DOUBLE_EQ(segundo, 0);  // only the first cheque is offered the total
    ui.expectDlg(mtWarning,
                 "Valores do(s) Recebimento(s) e do(s) Cheque(s) não podem ser diferentes !\n"
                 "Processamento Cancelado.");
    // The refusal leaves the dialog open with both cheques in place, which lets the steps below
    // correct one of them.
    c.B_OK->userClick();
    // The cheques' dataset belongs to the settlement screen, and the edit button works on its
    // current row. The cursor is therefore put on the 39,99 cheque first, or the 60 one could be
    // changed.
    ASSERT_TRUE(f.Q_Cheque_Pre->Locate("VALOR", Variant(39.99), 0));
    ui.onModal<TF_Recebimento_Titulo_Cheque_Detalhe>([](TF_Recebimento_Titulo_Cheque_Detalhe& d) {
      d.DBEdit_Valor->typeAndLeave("40");
      d.B_Grava->userClick();
    });
    c.SpeedButton2->userClick();
    // 60 + 40: the total follows an edited cheque as well as a new one, and OK now finds equal
    // sides.
    EXPECT_EQ(c.lbTotalCheque->Caption, "100,00");
    c.B_OK->userClick();
  });
  f.b_baixar->userClick();
  // One title gives one receipt however many cheques pay it; the links carry the two cheques.
  EXPECT_EQ(db.count("VORTA_FIN.RECEBIMENTO_TITULO_CHEQUE"), 1);
  EXPECT_EQ(db.count("VORTA_FIN.LINK_RECEBIMENTO_CHEQUE"), 2);
}

TEST_F(Cheque, CancelTakesTheChequesBack) {
  TF_Recebimento_Titulo& f = Tela({10});
  ui.onModal<TF_Recebimento_Titulo_Cheque>([&](TF_Recebimento_Titulo_Cheque& c) {
    NovoCheque(c, "");
    // The cheque is already in the database while the settlement dialog is open, so Cancel has a
    // stored row to delete.
    EXPECT_EQ(db.count("VORTA_FIN.CHEQUE_PRE"), 1);
    c.B_Cancela->userClick();
  });
  f.b_baixar->userClick();
  EXPECT_EQ(db.count("VORTA_FIN.CHEQUE_PRE"), 0);
  // All three seeded titles, including 11 and 12, which were never brought to the screen.
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER", "DATA_BAIXA IS NULL"), 3);
}

TEST_F(Cheque, TheReadersLineFillsTheChequeAndATypedOneMustBeWhole) {
  PseudoTerminal leitor;
  db.exec("UPDATE VORTA.CONFIG_VORTA SET UTILIZA_LEITOR_CHEQUE = 1");
  // The reader's settings are found by company and by the station's name, written here in
  // capitals. The port is the pseudo-terminal's path, and the row must exist before the cheque
  // dialog opens, since the port is already connected when its handler starts.
  db.exec(
      "INSERT INTO VORTA_PCP.PARAMETRO_BALANCA (CODIGO_EMPRESA, ESTACAO, TIPO_LEITOR, "
      "PORTA_LEITOR, BITS_SEGUNDOS_LEITOR, BITS_DADOS_LEITOR, BITS_PARADA_LEITOR, "
      "PARIDADE_LEITOR, CONTROLE_FLUXO_LEITOR) VALUES (1, :E, 'S', :P, 9600, 8, 1, 'Nenhum', "
      "'Nenhum')",
      {{"E", Variant(UpperCase(NomeEstacao()))}, {"P", Variant(leitor.Path())}});
  TF_Recebimento_Titulo& f = Tela({10});
  ui.onModal<TF_Recebimento_Titulo_Cheque>([&](TF_Recebimento_Titulo_Cheque& c) {
    ui.onModal<TF_Recebimento_Titulo_Cheque_Detalhe>([&](TF_Recebimento_Titulo_Cheque_Detalhe& d) {
      EXPECT_TRUE(d.ComPort->Connected());
      EXPECT_EQ(d.ComLed1->Hint, "Leitor Ativado");
      // While the reader is active the bank field cannot be typed in.
      EXPECT_TRUE(d.DBEdit1->ReadOnly);
      // The line travels between the control characters STX (2) and ETX (3), with an extra "<" in
      // front and ":" behind; none of these may reach the stored code.
      leitor.Send(std::string("\x02<") + kLinha + ":\x03");
      // Hands the bytes waiting at the port to the dialog at once, so the checks below need not
      // wait.
      d.ComPort->Poll();
      TDataSet* q = d.MainTable;
      EXPECT_EQ(q->FieldByName("CODIGO_BANCO")->AsString(), "341");
      EXPECT_EQ(q->FieldByName("CODIGO_AGENCIA")->AsString(), "0012");
      EXPECT_EQ(q->FieldByName("NUMERO_CHEQUE")->AsString(), "123456");
      EXPECT_EQ(q->FieldByName("NUMERO_CONTA")->AsString(), "654321");
      EXPECT_EQ(q->FieldByName("CODIGO_BARRA")->AsString(), kLimpa);
      // A typed line one character short is refused on a new cheque.
      d.B_CodigoBarra->userClick();
      ui.expectDlg(mtError, "Quantidade de caracteres inválida para o código de barras !");
      // 29 of the 30 characters. The whole line typed next must raise no message, as none is
      // expected for it.
      d.DBEdit4->typeAndLeave(kLimpa.substr(0, 29));
      d.DBEdit4->typeAndLeave(kLimpa);
      d.DBDateEdit1->typeAndLeave("15/04/2024");
      d.B_Grava->userClick();
      // Saving also releases the port, so the next cheque can open it again.
      EXPECT_FALSE(d.ComPort->Connected());
    });
    c.SpeedButton1->userClick();
    c.B_OK->userClick();
  });
  f.b_baixar->userClick();
  EXPECT_EQ(db.count("VORTA_FIN.CHEQUE_PRE", "CODIGO_BARRA = '" + kLimpa + "'"), 1);
}

TEST_F(Cheque, TheChequeSettlementIsWholeOrNothing) {
  TF_Recebimento_Titulo& f = Tela({10, 11});
  ui.onModal<TF_Recebimento_Titulo_Cheque>([&](TF_Recebimento_Titulo_Cheque& c) {
    NovoCheque(c, "");
    FaultedSave save;
    save.Name = "cheque settlement";
    // The OK click is the whole save under test; the cheque was stored before it and is not part
    // of the faulted step.
    save.Save = [&] { c.B_OK->userClick(); };
    ExpectWholeOrNothing(save);
    // The dialog closes once a save goes through, so OK is pressed again only if it is still open.
    if (c.Visible()) c.B_OK->userClick();
  });
  f.b_baixar->userClick();
  // One cheque over two titles makes two links. More than two would mean that a failed attempt had
  // left rows behind.
  EXPECT_EQ(db.count("VORTA_FIN.LINK_RECEBIMENTO_CHEQUE"), 2);
}

}  // namespace

namespace {

// A cheque falls due today or later: yesterday is told and not taken as
// the due date; today is.
TEST_F(Cheque, AChequeFallsDueTodayOrLater) {
  TF_Recebimento_Titulo& f = Tela({10});
  ui.onModal<TF_Recebimento_Titulo_Cheque>([&](TF_Recebimento_Titulo_Cheque& c) {
    ui.onModal<TF_Recebimento_Titulo_Cheque_Detalhe>([&](TF_Recebimento_Titulo_Cheque_Detalhe& d) {
      TDataSet* q = d.MainTable;
      ui.expectDlg(mtError, "Data de vencimento não pode ser menor que a data atual!");
      d.DBDateEdit1->typeAndLeave(DateToStr(TDateTime(Date() - 1)));
      // The refused date is not kept in the row, so the field stays null instead of holding
      // yesterday.
      EXPECT_TRUE(q->FieldByName("VENCIMENTO")->IsNull());
      d.DBDateEdit1->typeAndLeave(DateToStr(Date()));
      // The limit itself is accepted: a cheque may fall due on the current day.
      EXPECT_EQ(q->FieldByName("VENCIMENTO")->AsFloat(), Date().Value);
      // The accepted date makes the row changed, so leaving asks about saving. Answering No drops
      // the cheque, which is why none is counted at the end.
      ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
      d.B_Sair->userClick();
    });
    c.SpeedButton1->userClick();
    c.B_Cancela->userClick();
  });
  f.b_baixar->userClick();
  EXPECT_EQ(db.count("VORTA_FIN.CHEQUE_PRE"), 0);
}

}  // namespace
