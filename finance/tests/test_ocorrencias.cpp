// Deleting a payable title's occurrence: only a user allowed to delete
// occurrences, of a type the user may use, and not one a logistics
// occurrence owns; each refusal keeps the row.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "finance/payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "finance/tests/FinanceTest.h"
#include "platform/db/Fields.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

// Deletes and adds occurrences through the title's detail and checks the dialogs shown and the
// rows left in the database. The constructor gives title 10 one occurrence, 101, of type 3, and
// the tests add types and rows of their own. Expected dialogs are declared before the click that
// raises them, while errors shown on a field are collected afterwards with takeErrors. Queries
// that look for a newly added row leave out 101.
class Ocorrencias : public FinanceTest {
 protected:
  Ocorrencias() {
    InsereTitulo(10, 300);
    // COMPLEMENTO 0 makes this a type that asks for no complement; the types added by the tests
    // that need one have 1.
    db.exec(
        "INSERT INTO VORTA_FIN.OCORRENCIA_PAGAR (ID_OCORRENCIA_PAGAR, DESCRICAO, COMPLEMENTO, "
        "TIPO_COMPLEMENTO) VALUES (3, 'OBSERVACAO', 0, 'N')");
    db.exec(
        "INSERT INTO VORTA_FIN.HISTORICO_OCORRENCIA (ID_HISTORICO_OCORRENCIA, "
        "ID_OCORRENCIA_PAGAR, SEQUENCIAL_TITULO_PAGAR, DATA, USUARIO, DATA_CRIACAO) VALUES (101, 3, "
        "10, DATE '2024-03-15', USER, DATE '2024-03-15')");
  }
  // Deletes whichever row is current when the tab opens, so it suits tests with a single
  // occurrence. The caller declares the dialogs first.
  void Exclui() {
    NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
      d.PageControl1->userSelect(d.TabSheet5);
      d.B_ExcluiOcorrencia->userClick();
    });
  }
};

TEST_F(Ocorrencias, EachRefusalKeepsTheOccurrence) {
  // One of the messages quotes the user's name, so it is read from the connection the test runs
  // on.
  const std::string usuario = db.value("SELECT USER FROM DUAL").AsString();
  // `preparo` is the SQL that puts the case's one obstacle in place. A type with users listed is
  // open to those alone, so listing FULANO shuts out the current user; a type with none listed is
  // open.
  const struct {
    const char* caso;
    std::string preparo;
    TMsgDlgType tipo;
    std::string mensagem;
  } casos[] = {
      {"user without the right", "UPDATE VORTA_RH.FUNCIONARIO SET PERMITE_EXCLUIR_OCORRENCIA = 0",
       mtInformation, "Usuário não possui permissão para excluir a Ocorrência !"},
      {"type of other users",
       "INSERT INTO VORTA_FIN.OCORRENCIA_PAGAR_USUARIO (ID_OCORRENCIA_PAGAR, USUARIO) VALUES (3, "
       "'FULANO')",
       mtError,
       "Operação não permitida! Usuário: \"" + usuario +
           "\", não tem permissão na Ocorrência à pagar.  Por favor, verifique!"},
      {"logistics' occurrence",
       "INSERT INTO VORTA_FIN.OCORRENCIA_LOGISTICA (ID_OCORRENCIA_LOGISTICA, "
       "ID_HISTORICO_OCORRENCIA) VALUES (77, 101)",
       mtInformation,
       "Operação não permitida! A Ocorrência pertence a Ocorrência de Logística (77). Por favor, efetue a exclusão pela tela de Ocorrência de Logística."},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // Each case starts with the right granted and both tables empty. Without this the first case's
    // missing right would still be there in the second, and two obstacles would compete for one
    // message.
    db.exec("UPDATE VORTA_RH.FUNCIONARIO SET PERMITE_EXCLUIR_OCORRENCIA = 1");
    db.exec("DELETE FROM VORTA_FIN.OCORRENCIA_PAGAR_USUARIO");
    db.exec("DELETE FROM VORTA_FIN.OCORRENCIA_LOGISTICA");
    db.exec(c.preparo);
    ui.expectDlg(c.tipo, c.mensagem);
    Exclui();
    EXPECT_EQ(Quantos("VORTA_FIN.HISTORICO_OCORRENCIA"), 1);
  }
}

TEST_F(Ocorrencias, AnAllowedUserDeletesIt) {
  // The type is limited to listed users here as well, but the current one is on the list.
  db.exec(
      "INSERT INTO VORTA_FIN.OCORRENCIA_PAGAR_USUARIO (ID_OCORRENCIA_PAGAR, USUARIO) VALUES (3, "
      "USER)");
  ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
  Exclui();
  EXPECT_EQ(Quantos("VORTA_FIN.HISTORICO_OCORRENCIA"), 0);
}

// Occurrences that update the title go in the order they came: the older
// one stays while a newer one is there.
TEST_F(Ocorrencias, TitleUpdatingOccurrencesAreDeletedNewestFirst) {
  // The fixture's occurrence goes, so that the counts below are of 111 and 112 alone.
  db.exec("DELETE FROM VORTA_FIN.HISTORICO_OCORRENCIA");
  db.exec(
      "INSERT INTO VORTA_FIN.OCORRENCIA_PAGAR (ID_OCORRENCIA_PAGAR, DESCRICAO, COMPLEMENTO, "
      "TIPO_COMPLEMENTO, CAMPO_MODIFICACAO, ATUALIZA_TITULO) VALUES (4, 'PRORROGACAO', 1, 'D', "
      "'V', 1)");
  // 112 was created two days after 111, so it is the one that must go first.
  db.exec(
      "INSERT INTO VORTA_FIN.HISTORICO_OCORRENCIA (ID_HISTORICO_OCORRENCIA, ID_OCORRENCIA_PAGAR, "
      "SEQUENCIAL_TITULO_PAGAR, DATA, USUARIO, COMPLEMENTO, DATA_CRIACAO) VALUES "
      "(111, 4, 10, DATE '2024-03-10', USER, '20/04/2024', TO_DATE('10/03/2024 09:00', 'DD/MM/YYYY HH24:MI')), "
      "(112, 4, 10, DATE '2024-03-12', USER, '30/04/2024', TO_DATE('12/03/2024 09:00', 'DD/MM/YYYY HH24:MI'))");
  const std::string mensagem =
      "Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do "
      "titulo devem ser excluídas de acordo com a ordem de criação das mesmas, a última criada "
      "deverá ser a primeira a ser excluída.";
  // The user is asked to confirm in both cases; the refusal comes only after the yes.
  auto exclui = [&](int id, bool recusa) {
    NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
      d.PageControl1->userSelect(d.TabSheet5);
      // The button deletes the current row, so the wanted one is made current first. A failed
      // ASSERT returns from this lambda only, before any click.
      ASSERT_TRUE(d.Q_HistoricoOcorrencia->Locate("ID_HISTORICO_OCORRENCIA", Variant(id)));
      ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
      if (recusa) ui.expectDlg(mtError, mensagem);
      d.B_ExcluiOcorrencia->userClick();
    });
  };
  // 111 is refused while 112 exists, and the same call succeeds once 112 is gone, so the refusal
  // hangs on the newer row and not on 111 itself.
  exclui(111, true);
  EXPECT_EQ(Quantos("VORTA_FIN.HISTORICO_OCORRENCIA"), 2);
  exclui(112, false);
  exclui(111, false);
  EXPECT_EQ(Quantos("VORTA_FIN.HISTORICO_OCORRENCIA"), 0);
}

// The complement an occurrence type asks for: none ("."), the title's own
// number for a type that changes it, a date typed in its mask, and one left
// empty refused.
TEST_F(Ocorrencias, EachTypeTakesItsComplement) {
  db.exec(
      "INSERT INTO VORTA_FIN.OCORRENCIA_PAGAR (ID_OCORRENCIA_PAGAR, DESCRICAO, COMPLEMENTO, "
      "TIPO_COMPLEMENTO, CAMPO_MODIFICACAO) VALUES (5, 'NOVO NUMERO', 1, 'C', 'U'), (6, "
      "'NOVA DATA', 1, 'D', 'V'), (7, 'VALOR', 1, 'N', 'A')");
  using Ocorrencia = TF_Titulo_Pagar_Detalhe_Ocorrencia;
  // One dialog goes through all the types, so each must undo the one before: type 5 enables the
  // edit that type 3 disabled, and type 7 removes the date mask of type 6, in which 12,50 could
  // not be typed.
  NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
    ui.onModal<Ocorrencia>([&](Ocorrencia& o) {
      EXPECT_FALSE(o.DBEdit_Data->Enabled());
      o.DBEdit_Ocorrencia->typeAndLeave("3");
      EXPECT_EQ(o.Edit_Complemento->Text(), ".");
      EXPECT_FALSE(o.Edit_Complemento->Enabled());
      o.DBEdit_Ocorrencia->typeAndLeave("5");
      EXPECT_TRUE(o.Edit_Complemento->Enabled());
      EXPECT_EQ(o.Edit_Complemento->Text(), "NF100-1/3");
      o.DBEdit_Ocorrencia->typeAndLeave("6");
      EXPECT_EQ(o.Edit_Complemento->EditMask, "!99/99/0000;0;");
      o.DBEdit_Ocorrencia->typeAndLeave("7");
      EXPECT_TRUE(o.Edit_Complemento->EditMask.empty());
      o.Edit_Complemento->typeAndLeave("");
      ui.expectDlg(mtWarning, "Por Favor informe o Complemento!");
      o.B_Grava->userClick();
      EXPECT_TRUE(o.Visible());
      o.Edit_Complemento->typeAndLeave("12,50");
      o.B_Grava->userClick();
      EXPECT_FALSE(o.Visible());
    });
    d.PageControl1->userSelect(d.TabSheet5);
    d.B_AdicionaOcorrencia->userClick();
  });
  EXPECT_EQ(db.value("SELECT ID_OCORRENCIA_PAGAR || '|' || COMPLEMENTO FROM "
                     "VORTA_FIN.HISTORICO_OCORRENCIA WHERE ID_HISTORICO_OCORRENCIA <> 101")
                .AsString(),
            "7|12,50");
}

// A date complement is typed in its mask and must be a date: one that is
// none is refused by the edit's label, the occurrence stays unsaved; a date
// is stored as typed. Leaving the dialog is never held by such a text.
TEST_F(Ocorrencias, ADateComplementMustBeADate) {
  db.exec(
      "INSERT INTO VORTA_FIN.OCORRENCIA_PAGAR (ID_OCORRENCIA_PAGAR, DESCRICAO, COMPLEMENTO, "
      "TIPO_COMPLEMENTO, CAMPO_MODIFICACAO) VALUES (6, 'NOVA DATA', 1, 'D', 'V')");
  using Ocorrencia = TF_Titulo_Pagar_Detalhe_Ocorrencia;
  // Unlike the modality tests' helpers, this one does not close the dialog: `passos` must end by
  // saving or leaving.
  auto adiciona = [&](const std::function<void(Ocorrencia&)>& passos) {
    NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
      ui.onModal<Ocorrencia>([&](Ocorrencia& o) {
        o.DBEdit_Ocorrencia->typeAndLeave("6");
        passos(o);
      });
      d.PageControl1->userSelect(d.TabSheet5);
      d.B_AdicionaOcorrencia->userClick();
    });
  };
  const std::string recusa = "'31/02/2026' não é uma data válida para o campo Complemento";
  adiciona([&](Ocorrencia& o) {
    o.Edit_Complemento->typeText("31/02/2026");
    o.B_Grava->userClick();
    // Taking the errors also empties the list, so the second refusal is again counted as one. The
    // ASSERT keeps erros[0] from being read in an empty list.
    std::vector<ShownError> erros = takeErrors();
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0].Raw, recusa);
    EXPECT_TRUE(o.Edit_Complemento->Focused());
    EXPECT_TRUE(o.Visible());
    o.Edit_Complemento->typeText("31022026");  // typed without the mask's slashes
    o.B_Grava->userClick();
    erros = takeErrors();
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0].Raw, "'31022026' não é uma data válida para o campo Complemento");
    // Leaving discards the text: saving on the way out finds no complement.
    const char* pergunta = "Dados alterados. Deseja gravar o registro?";
    // Yes to saving does not store the bad date: the text is dropped first, the save then misses
    // its complement, and the dialog stays open with an empty edit. Only the No further down
    // closes it.
    ui.expectDlg(mtConfirmation, pergunta).reply(mrYes);
    ui.expectDlg(mtWarning, "Por Favor informe o Complemento!");
    o.B_Sair->userClick();
    EXPECT_TRUE(o.Visible());
    EXPECT_EQ(o.Edit_Complemento->Text(), "");
    ui.expectDlg(mtConfirmation, pergunta).reply(mrNo);
    o.B_Sair->userClick();
    EXPECT_FALSE(o.Visible());
  });
  // The one row is the fixture's 101; neither refusal wrote anything.
  EXPECT_EQ(Quantos("VORTA_FIN.HISTORICO_OCORRENCIA"), 1);
  adiciona([&](Ocorrencia& o) {
    o.Edit_Complemento->typeText("15/04/2024");
    o.B_Grava->userClick();
    EXPECT_FALSE(o.Visible());
  });
  EXPECT_EQ(takeErrors().size(), 0u);
  EXPECT_EQ(db.value("SELECT ID_OCORRENCIA_PAGAR || '|' || COMPLEMENTO FROM "
                     "VORTA_FIN.HISTORICO_OCORRENCIA WHERE ID_HISTORICO_OCORRENCIA <> 101")
                .AsString(),
            "6|15/04/2024");
}

// The rebate is what the title's rebate occurrences add up to, typed with
// the decimal comma, whatever the title held; without them it is 0.
TEST_F(Ocorrencias, TheRebateIsTheSumOfTheRebateOccurrences) {
  // The title holds a rebate that no occurrence accounts for, so the first save must bring it down
  // to 0.
  db.exec("UPDATE VORTA_FIN.TITULO_PAGAR SET ABATIMENTO = 50");
  db.exec(
      "INSERT INTO VORTA_FIN.OCORRENCIA_PAGAR (ID_OCORRENCIA_PAGAR, DESCRICAO, COMPLEMENTO, "
      "TIPO_COMPLEMENTO, CAMPO_MODIFICACAO, TIPO_MODIFICACAO, ATUALIZA_TITULO) VALUES (8, "
      "'ABATIMENTO', 1, 'N', 'A', 'A', 1)");
  // The rebate is never typed: only the number is edited, so the value read back is what saving
  // worked out. Title 10 is the only title, so the query needs no condition.
  auto abatimento = [&] {
    NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
      d.DBEdit4->typeAndLeave("NF100-1/4");
      d.B_Grava->userClick();
    });
    return db.value("SELECT ABATIMENTO FROM VORTA_FIN.TITULO_PAGAR").AsFloat();
  };
  EXPECT_DOUBLE_EQ(abatimento(), 0);
  db.exec(
      "INSERT INTO VORTA_FIN.HISTORICO_OCORRENCIA (ID_HISTORICO_OCORRENCIA, ID_OCORRENCIA_PAGAR, "
      "SEQUENCIAL_TITULO_PAGAR, DATA, USUARIO, COMPLEMENTO, DATA_CRIACAO) VALUES "
      "(11, 8, 10, DATE '2024-03-10', USER, '12,50', DATE '2024-03-10'), "
      "(12, 8, 10, DATE '2024-03-11', USER, '7,35', DATE '2024-03-11')");
  // 12,50 + 7,35 = 19,85. The complements are text with a decimal comma, so a sum that lost the
  // decimals would give 19.
  EXPECT_DOUBLE_EQ(abatimento(), 19.85);
}

}  // namespace
