// The receipts' other saves under a database that fails at each of their
// statements: cheques given up before the settlement, a conversion's new
// title deleted and the conversion given up, and the review of settled
// titles (their accounts changed, a cheque line and a conversion line
// undone) are whole or not there.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "finance/recebimento/U_Recebimento_Titulo.h"
#include "finance/recebimento/U_Recebimento_Titulo_Banco_Detalhe.h"
#include "finance/recebimento/U_Recebimento_Titulo_Cheque.h"
#include "finance/recebimento/U_Recebimento_Titulo_Cheque_Detalhe.h"
#include "finance/recebimento/U_Recebimento_Titulo_Conversao.h"
#include "finance/recebimento/U_Recebimento_Titulo_Conversao_Detalhe.h"
#include "finance/tests/FinanceTest.h"
#include "platform/db/Fields.h"

using namespace vorta;

namespace {

// Client 70's open titles 10 and 11 of 100,00, the cheque and conversion
// kinds of settlement, and a cheque account.
class FalhasRecebimento : public FinanceTest {
 protected:
  // Holds what both kinds of settlement need: kind 7 with account 900, its agency and the cheque
  // title kind 3, and kind 5 with the promissory note kind 2 and an account in a group of type R.
  FalhasRecebimento() {
    for (const char* sql : {
             "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL) VALUES (70, 'ACOUGUE')",
             "INSERT INTO VORTA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, RECEBER, "
             "SEQUENCIAL_CONTA_CORRENTE, PERMITE_ALTERAR_CONTA) VALUES (7, 'CHEQUE PRE', 'C', 1, "
             "900, 0)",
             "INSERT INTO VORTA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, RECEBER) "
             "VALUES (5, 'CONVERSAO EM PROMISSORIA', 'V', 1)",
             "INSERT INTO VORTA_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA, "
             "NOME) VALUES (5, 341, '0012', 'CENTRO')",
             "INSERT INTO VORTA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, "
             "SEQUENCIAL_AGENCIA, CODIGO_EMPRESA, NUMERO_CONTA, NOME, ATIVA) VALUES (900, 341, 5, "
             "1, '12345', 'CHEQUES', 'S')",
             "INSERT INTO VORTA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, "
             "DESCRICAO) VALUES (3, 'CHQ', 'CHEQUE'), (2, 'NPR', 'NOTA PROMISSORIA')",
             "UPDATE VORTA_FIN.PARAMETROS SET SEQUENCIAL_ESPECIE_CHEQUE = 3",
             "INSERT INTO VORTA_GER.GRUPO_EMPENHO (CODIGO_GRUPO_EMPENHO, DESCRICAO, TIPO) VALUES "
             "(1, 'RECEITAS', 'R')",
             "UPDATE VORTA_GER.EMPENHO SET CODIGO_GRUPO_EMPENHO = 1 WHERE CODIGO_EMPENHO = 4100",
         })
      db.exec(sql);
    // Two titles of 100 each, so either settlement has to cover 200. Both carry account 4100,
    // whose group was set above.
    for (int t : {10, 11})
      db.exec(
          "INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, VALOR, "
          "CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, CODIGO_ESPECIE, DATA_VENCIMENTO, "
          "CODIGO_EMPENHO) VALUES (:C, :N, 100, 1, 1, 70, 'DUP', 45400, 4100)",
          {{"C", Variant(t)}, {"N", Variant("NF" + std::to_string(t))}});
  }
  // The receipts screen with titles 10 and 11 chosen for settlement `tipo`.
  TF_Recebimento_Titulo& Tela(const std::string& tipo) {
    // Kind 7 leads to the cheque dialog and kind 5 to the conversion dialog. The caller must
    // register a handler for the matching dialog before it presses b_baixar.
    auto* f = make<TF_Recebimento_Titulo>(&Application(), "F_Recebimento_Titulo");
    f->Show();
    for (int c : {10, 11}) f->Edit1->typeAndLeave(std::to_string(c));
    f->Edit3->typeAndLeave(tipo);
    // The Ctrl clicks keep the earlier rows selected, so both titles go into the settlement.
    for (int i = 0; i < f->Q_Titulo_Aberto->RecordCount(); ++i)
      f->DBGrid3DBTableView1->userClickRow(i, i == 0 ? ssNone : ssCtrl);
    return *f;
  }
};

TEST_F(FalhasRecebimento, GivingUpTheChequesIsWholeOrNotAtAll) {
  TF_Recebimento_Titulo& f = Tela("7");
  ui.onModal<TF_Recebimento_Titulo_Cheque>([&](TF_Recebimento_Titulo_Cheque& c) {
    // No amount is typed, so the cheque keeps the one the dialog offers.
    ui.onModal<TF_Recebimento_Titulo_Cheque_Detalhe>([&](TF_Recebimento_Titulo_Cheque_Detalhe& d) {
      d.DBEdit1->typeAndLeave("341");
      d.DBEdit2->typeAndLeave("0012");
      d.DBEdit5->typeAndLeave("000101");
      d.DBDateEdit1->typeAndLeave("15/04/2024");
      d.B_Grava->userClick();
    });
    c.SpeedButton1->userClick();
    // Without a stored cheque, giving up would have nothing to delete and the fault check would
    // prove nothing, so the test stops here if it is missing.
    ASSERT_EQ(db.count("VORTA_FIN.CHEQUE_PRE"), 1);
    FaultedSave save;
    save.Name = "a settlement's cheques given up";
    // Cancel is treated as a save because it deletes stored cheques, and a failure halfway must
    // not leave some of its work done.
    save.Save = [&c] { c.B_Cancela->userClick(); };
    ExpectWholeOrNothing(save);
    c.B_Cancela->userClick();
  });
  f.b_baixar->userClick();
}

TEST_F(FalhasRecebimento, AConversionsNewTitleDeletedAndTheConversionGivenUpAreWhole) {
  TF_Recebimento_Titulo& f = Tela("5");
  ui.onModal<TF_Recebimento_Titulo_Conversao>([&](TF_Recebimento_Titulo_Conversao& c) {
    // 150 + 50 = 200, the sum of titles 10 and 11. Two new titles are made so that deleting one
    // still leaves one for the give-up to take back.
    for (const char* valor : {"150", "50"}) {
      ui.onModal<TF_Recebimento_Titulo_Conversao_Detalhe>(
          [&](TF_Recebimento_Titulo_Conversao_Detalhe& d) {
            d.DBEdit_VencimentoOriginal->typeAndLeave("15/04/2024");
            d.DBEdit_Valor->typeAndLeave(valor);
            d.B_Grava->userClick();
          });
      c.b_adiciona->userClick();
    }
    ASSERT_EQ(db.count("VORTA_FIN.TITULO_RECEBER", "ORIGEM = 'D'"), 2);
    FaultedSave exclusao;
    exclusao.Name = "a conversion's new title deleted";
    exclusao.Save = [&] {
      // The question is expected inside the save, because every run of the click asks it again; an
      // answer prepared outside would serve one run alone.
      ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
      c.b_exclui->userClick();
    };
    ExpectWholeOrNothing(exclusao);
    // Runs after the deletion check on the same open conversion, so it covers giving up when the
    // new titles have already been worked on.
    FaultedSave desiste;
    desiste.Name = "a conversion given up";
    desiste.Save = [&c] { c.B_Cancela->userClick(); };
    ExpectWholeOrNothing(desiste);
    c.B_Cancela->userClick();
  });
  f.b_baixar->userClick();
}

// Titles 10 and 11 settled by a bank movement, 12 by a cheque and 13 by a
// conversion into title 30.
class FalhasLiquidados : public FalhasRecebimento {
 protected:
  // The base constructor has already stored titles 10 and 11, and the order of the statements
  // matters. The UPDATE of TITULO_RECEBER has no WHERE, so it settles the titles present at that
  // moment; 12, 13 and 30 are inserted after it and keep their own values. Title 30 stays open, as
  // the result of a conversion should. Movement 500 is worth 200, the two receipts of 100 for
  // titles 10 and 11.
  FalhasLiquidados() {
    for (const char* sql : {
             "INSERT INTO VORTA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, RECEBER) "
             "VALUES (2, 'BANCO ITAU', 'B', 1)",
             "INSERT INTO VORTA_FIN.HISTORICO_BANCARIO (CODIGO_HISTORICO_BANCARIO, DESCRICAO) "
             "VALUES (10, 'RECEBIMENTO DE TITULOS')",
             "INSERT INTO VORTA_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, "
             "SEQUENCIAL_CONTA_CORRENTE, DATA, CODIGO_HISTORICO, CODIGO_ESPECIE_MOVIMENTO, "
             "DOCUMENTO, VALOR, ORIGEM, CODIGO_EMPRESA) VALUES (500, 900, 45366, 10, 'DEP', "
             "'DIVERSOS', 200, 'R', 1)",
             "UPDATE VORTA_RH.FUNCIONARIO SET CANCELAR_LIQUIDACAO = 1",
             "UPDATE VORTA_FIN.TITULO_RECEBER SET VALOR_RECEBIDO = 100, DATA_BAIXA = 45366, "
             "CODIGO_TIPO_BAIXA = 2, USUARIO_BAIXA = USER",
             "INSERT INTO VORTA_FIN.RECEBIMENTO_TITULO (SEQUENCIAL_MOVIMENTO_BANCARIO, "
             "SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, DATA) "
             "VALUES (500, 10, 2, 100, 100, 45366), (500, 11, 2, 100, 100, 45366)",
             "INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, "
             "VALOR, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, CODIGO_ESPECIE, "
             "DATA_VENCIMENTO, VALOR_RECEBIDO, DATA_BAIXA, CODIGO_TIPO_BAIXA, USUARIO_BAIXA) "
             "VALUES (12, 'NF12', 100, 1, 1, 70, 'DUP', 45370, 100, 45366, 7, USER), (13, "
             "'NF13', 100, 1, 1, 70, 'DUP', 45370, 100, 45366, 5, USER)",
             "INSERT INTO VORTA_FIN.CHEQUE_PRE (SEQUENCIAL_CHEQUE_PRE, CODIGO_CLIENTE, VALOR, "
             "DATA, NUMERO_CHEQUE) VALUES (40, 70, 100, 45366, '000101')",
             "INSERT INTO VORTA_FIN.RECEBIMENTO_TITULO_CHEQUE (ID_RECEBIMENTO_TITULO_CHEQUE, "
             "SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, DATA) "
             "VALUES (1, 12, 7, 100, 100, 45366)",
             "INSERT INTO VORTA_FIN.LINK_RECEBIMENTO_CHEQUE (ID_LINK_RECEBIMENTO_CHEQUE, "
             "ID_RECEBIMENTO_TITULO_CHEQUE, SEQUENCIAL_CHEQUE_PRE) VALUES (1, 1, 40)",
             "INSERT INTO VORTA_FIN.CONVERSAO_TITULO_RECEBER (SEQUENCIAL_CONVERSAO, DATA, "
             "CODIGO_CLIENTE) VALUES (60, 45366, 70)",
             "INSERT INTO VORTA_FIN.ITEM_CONVERSAO_RECEBER (SEQUENCIAL_ITEM_CONVERSAO, "
             "SEQUENCIAL_CONVERSAO, SEQUENCIAL_TITULO_ORIGEM) VALUES (1, 60, 13)",
             "INSERT INTO VORTA_FIN.ITEM_CONVERSAO_RECEBER (SEQUENCIAL_ITEM_CONVERSAO, "
             "SEQUENCIAL_CONVERSAO, SEQUENCIAL_TITULO_DESTINO) VALUES (2, 60, 30)",
             "INSERT INTO VORTA_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_TITULO_RECEBER, "
             "CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, DATA) VALUES (13, 5, 100, 100, "
             "45366)",
             "INSERT INTO VORTA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, "
             "VALOR, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE, ORIGEM) VALUES (30, "
             "'30', 100, 1, 1, 70, 'D')",
             "UPDATE VORTA_FIN.PARAMETROS SET REC_ACRESCIMO1_PERMITE_CONTA = 1",
             "INSERT INTO VORTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, "
             "DESCRICAO) VALUES (801, 1, 3101, 'JUROS RECEBIDOS')",
         })
      db.exec(sql);
  }
  // Both dates are 15/03/2024, which is day 45366, the settlement date given to titles 10 to 13.
  // They are filled before the second tab is chosen, so the list is shown for that one day.
  TF_Recebimento_Titulo& Liquidados() {
    auto* f = make<TF_Recebimento_Titulo>(&Application(), "F_Recebimento_Titulo");
    f->Show();
    f->DateEdit3->SetText("15/03/2024");
    f->DateEdit4->SetText("15/03/2024");
    f->PageControl1->userSelect(f->TabSheet2);
    return *f;
  }
};

TEST_F(FalhasLiquidados, ASettledTitlesAccountsChangedAreWholeOrNotAtAll) {
  TF_Recebimento_Titulo& f = Liquidados();
  // Finds a line settled by bank movement 500, which is either title 10 or title 11; the test
  // stops if the list lacks it.
  ASSERT_TRUE(f.Q_Baixa->Locate("MOVIMENTO_BANCARIO", Variant(500), 0));
  f.DBGrid2DBTableView1->userClickRow(0);
  FaultedSave save;
  save.Name = "a settled title's accounts changed";
  save.Save = [&] {
    // The handler is set inside the save, since each run opens the detail dialog anew and needs
    // its own.
    ui.onModal<TF_Recebimento_Titulo_Banco_Detalhe>([this](TF_Recebimento_Titulo_Banco_Detalhe& d) {
      // This is the account's number, 3101, and not its key, 801.
      d.DBEdit11->typeAndLeave("3101");
      d.B_Grava->userClick();
      // After a failed save the dialog stays open with changed data. It has to be closed here,
      // answering No to the question, or the modal call would not return and the next run could
      // not start. After a good save it has closed itself and no question is expected.
      if (d.Visible()) {
        ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
        d.B_Sair->userClick();
      }
    });
    f.b_modifica->userClick();
  };
  ExpectWholeOrNothing(save);
}

TEST_F(FalhasLiquidados, UndoingAChequeOrAConversionLineIsWholeOrNotAtAll) {
  TF_Recebimento_Titulo& f = Liquidados();
  // The cheque line is found by its cheque key, 40, and the conversion line by its document, which
  // is the conversion's number 60 held as text; hence the number in one entry and the string in
  // the other.
  for (auto [campo, valor, nome] :
       {std::tuple{"CHEQUE_PRE", Variant(40), "a cheque settlement undone"},
        std::tuple{"DOCUMENTO", Variant("60"), "a conversion undone"}}) {
    // The cursor has to stand on the line to be undone before b_cancelar is pressed, and the name
    // in the message tells which of the two cases is missing.
    ASSERT_TRUE(f.Q_Baixa->Locate(campo, valor, 0)) << nome;
    FaultedSave save;
    save.Name = nome;
    // The confirmation is set again in every run, because each click on b_cancelar asks before it
    // undoes anything.
    save.Save = [&] {
      ui.expectDlg(mtConfirmation, "Deseja Realmente Cancelar a Baixa ?").reply(mrYes);
      f.b_cancelar->userClick();
    };
    // For the cheque, the undo concerns title 12, its receipt, the link and cheque 40; for the
    // conversion, title 13, conversion 60 with its two items, and title 30. A fault at any
    // statement must not leave such a group partly changed.
    ExpectWholeOrNothing(save);
  }
}

}  // namespace
