// The cost split of a payable title: a new row proposes what is left to
// split and takes a commitment the user may charge; a species that requires
// the split keeps the title open until the rows add up; the rows of a note's
// title follow the note's own split.
#include <gtest/gtest.h>

#include <string>

#include "finance/payables/U_Titulo_Pagar_Detalhe_Custo.h"
#include "finance/tests/FinanceTest.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Fields.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

using Custo = TF_Titulo_Pagar_Detalhe_Custo;

class CustoTest : public FinanceTest {
 protected:
  CustoTest() {
    // Commitment 4100 is an expense the user charges to cost object 10 in
    // company 1; 4200 is charged nowhere.
    for (const char* sql : {
             "INSERT INTO VORTA_GER.GRUPO_EMPENHO (CODIGO_GRUPO_EMPENHO, DESCRICAO, TIPO) VALUES "
             "(1, 'DESPESAS', 'D')",
             "UPDATE VORTA_GER.EMPENHO SET TIPO_EMPENHO_FINANCEIRO = 1, CODIGO_GRUPO_EMPENHO = 1",
             "INSERT INTO VORTA_GER.EMPENHO_CONTA (CODIGO_EMPENHO, CODIGO_EMPRESA, "
             "CODIGO_OBJETO_CUSTO) VALUES (4100, 1, 10)",
             "INSERT INTO VORTA_GER.OBJETO_CUSTO_FUNCIONARIO (CODIGO_OBJETO_CUSTO, "
             "CODIGO_FUNCIONARIO) VALUES (10, 1)",
         })
      db.exec(sql);
    InsereTitulo(10, 1000);
  }
};

TEST_F(CustoTest, ANewRowProposesWhatIsLeftAndTakesAChargeableCommitment) {
  InsereCusto(1, 10, 600);
  NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
    ui.onModal<Custo>([&](Custo& c) {
      EXPECT_DOUBLE_EQ(d.Q_Custo_Titulo_Pagar->FieldByName("VALOR")->AsFloat(), 400);
      ui.expectDlg(
          mtWarning,
          "Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou não ser um empenho financeiro! Verifique no cadastro de empenho!");
      c.DBEdit_Empenho->typeText("4200");
      EXPECT_THROW(c.DBEdit_ObjetoCusto->SetFocus(), EAbort);
      c.DBEdit_Empenho->typeAndLeave("4100");
      c.DBEdit_ObjetoCusto->typeAndLeave("10");
      c.B_Grava->userClick();
    });
    d.PageControl1->userSelect(d.TabSheet2);
    d.B_AdicionaCusto->userClick();
    EXPECT_EQ(d.Q_Custo_Titulo_Pagar->RecordCount(), 2);
  });
  EXPECT_EQ(db.value("SELECT SUM(VALOR) FROM VORTA_FIN.CUSTO_TITULO_PAGAR").AsFloat(), 1000);
}

// The days from issue to due date against the plant's minimum term, which
// the commitment's own minimum replaces when it has one: the title below is
// due 30 days after its issue.
TEST_F(CustoTest, AShortTermIsRefusedAndALongerOnePasses) {
  db.exec("UPDATE VORTA_FIN.PARAMETROS SET ID_PARAMETRO = 1 WHERE CODIGO_EMPRESA = 1");
  struct Caso {
    int minimo;
    int doEmpenho;  // -1: the commitment has none
    int recusa;     // the minimum the refusal names, 0 when it passes
  };
  for (const Caso caso : {Caso{10, -1, 0}, Caso{30, -1, 0}, Caso{31, -1, 31}, Caso{40, 0, 0},
                          Caso{40, 20, 0}, Caso{10, 31, 31}}) {
    SCOPED_TRACE(testing::Message() << caso.minimo << " " << caso.doEmpenho);
    db.exec("DELETE FROM VORTA_FIN.CUSTO_TITULO_PAGAR");
    db.exec("DELETE FROM VORTA_FIN.PARAMETROS_EMPENHO");
    db.exec("UPDATE VORTA_FIN.PARAMETROS SET DIAS_MINIMO_VENCIMENTO = :M",
            {{"M", Variant(caso.minimo)}});
    if (caso.doEmpenho >= 0)
      db.exec(
          "INSERT INTO VORTA_FIN.PARAMETROS_EMPENHO (CODIGO_EMPRESA, ID_PARAMETRO, "
          "CODIGO_EMPENHO, DIAS_MINIMO_VENCIMENTO) VALUES (1, 1, 4100, :M)",
          {{"M", Variant(caso.doEmpenho)}});
    NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
      ui.onModal<Custo>([&](Custo& c) {
        c.DBEdit_Empenho->typeAndLeave("4100");
        c.DBEdit_ObjetoCusto->typeAndLeave("10");
        if (caso.recusa) {
          ui.expectDlg(mtInformation, "O prazo de vencimento deve ser maior que " +
                                          std::to_string(caso.recusa) + " dias!");
          c.B_Grava->userClick();
          EXPECT_TRUE(c.Visible());
          ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
          c.B_Sair->userClick();
        } else {
          c.B_Grava->userClick();
        }
      });
      d.PageControl1->userSelect(d.TabSheet2);
      d.B_AdicionaCusto->userClick();
    });
    EXPECT_EQ(Quantos("VORTA_FIN.CUSTO_TITULO_PAGAR"), caso.recusa ? 0 : 1);
  }
}

// Who may touch the split: a user without the right to it, and one who may
// not change the split of an approved title.
TEST_F(CustoTest, TheSplitChangesOnlyForAUserWithTheRight) {
  db.exec("UPDATE VORTA_RH.FUNCIONARIO SET PERMITE_EXCLUIR_DISTRIB_FIN = 0");
  NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
    d.PageControl1->userSelect(d.TabSheet2);
    ui.expectDlg(mtInformation,
                 "Usuário não possui permissão para adicionar a Distribuição Financeira !");
    d.B_AdicionaCusto->userClick();
  });
  db.exec(
      "UPDATE VORTA_RH.FUNCIONARIO SET PERMITE_EXCLUIR_DISTRIB_FIN = 1, ALTERAR_DISTRIBUICAO = 0");
  db.exec("UPDATE VORTA.CONFIG_VORTA SET APROVACAO_PAGAMENTO = 1");
  db.exec("UPDATE VORTA_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = 'V'");
  InsereCusto(1, 10, 600);
  NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
    d.PageControl1->userSelect(d.TabSheet2);
    ui.expectDlg(mtInformation,
                 "Usuário não possui permissão para excluir a Distribuição Financeira de "
                 "Títulos Aprovados ou Vistados !");
    d.B_ExcluiCusto->userClick();
  });
  EXPECT_EQ(Quantos("VORTA_FIN.CUSTO_TITULO_PAGAR"), 1);
}

TEST_F(CustoTest, DeletingARowTellsWhatIsLeftToSplit) {
  InsereCusto(1, 10, 600);
  InsereCusto(2, 10, 400);
  NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
    d.PageControl1->userSelect(d.TabSheet2);
    d.Q_Custo_Titulo_Pagar->Locate("ID_CUSTO_TITULO_PAGAR", Variant(2));
    ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
    ui.expectDlg(mtWarning,
                 "Atenção! Faltam 400,00 a serem distribuídos na apuração dos custos!!!");
    d.B_ExcluiCusto->userClick();
    EXPECT_EQ(d.lblADistribuir->Caption, "A Distribuir 400,00");
  });
  EXPECT_EQ(Quantos("VORTA_FIN.CUSTO_TITULO_PAGAR"), 1);
}

TEST_F(CustoTest, ASpeciesThatRequiresTheSplitKeepsTheTitleUntilItAddsUp) {
  db.exec("UPDATE VORTA_FIN.ESPECIE_TITULO SET OBRIGATORIO_RATEIO_CUSTO_PAGAR = 1");
  InsereCusto(1, 10, 999.99);
  NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
    ui.expectDlg(
        mtError,
        "O total do rateio custo ( 999,99 ) não confere com o \r\nvalor do título ( 1.000,00 ) !");
    d.B_Sair->userClick();
    EXPECT_TRUE(d.Visible());
    db.exec("UPDATE VORTA_FIN.CUSTO_TITULO_PAGAR SET VALOR = 1000");
    d.B_Sair->userClick();
    EXPECT_FALSE(d.Visible());
  });
}

TEST_F(CustoTest, TheRowsOfANotesTitleFollowTheNote) {
  db.exec(
      "INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, ORIGEM, "
      "DATA_ENTRADA, CODIGO_FORNECEDOR, CODIGO_EMPRESA, VALOR_TOTAL) VALUES (7, 501, 'M', "
      "DATE '2024-03-10', 50, 1, 1000)");
  db.exec("UPDATE VORTA.CONFIG_VORTA SET DATA_SISTEMA_CUSTO_NE = DATE '2024-01-01'");
  db.exec("UPDATE VORTA_FIN.TITULO_PAGAR SET ORIGEM = 'M', SEQUENCIAL_NOTA_ENTRADA = 7");
  InsereCusto(1, 10, 1000);
  NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
    d.PageControl1->userSelect(d.TabSheet2);
    ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
    ui.expectDlg(
        mtError,
        "Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de Notas de Entrada, é necessário ajustar a Distribuição Financeira da Nota!");
    d.B_ExcluiCusto->userClick();
  });
  EXPECT_EQ(Quantos("VORTA_FIN.CUSTO_TITULO_PAGAR"), 1);
}

}  // namespace

namespace {

// The note's cost rows of a note's title are made when its split is shown,
// inside the transaction a caller holds, which alone decides on them.
TEST_F(CustoTest, TheNotesRowsJoinTheCallersTransaction) {
  db.exec(
      "INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, ORIGEM, "
      "DATA_ENTRADA, CODIGO_FORNECEDOR, CODIGO_EMPRESA, VALOR_TOTAL) VALUES (7, 501, 'M', "
      "DATE '2024-03-10', 50, 1, 1000)");
  db.exec(
      "INSERT INTO VORTA_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA, "
      "CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR) VALUES (1, 7, 4100, 10, 600)");
  db.exec(
      "INSERT INTO VORTA_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA, "
      "CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR) VALUES (2, 7, 4200, 10, 400)");
  db.exec("UPDATE VORTA.CONFIG_VORTA SET DATA_SISTEMA_CUSTO_NE = DATE '2024-01-01'");
  db.exec("UPDATE VORTA_FIN.TITULO_PAGAR SET ORIGEM = 'M', SEQUENCIAL_NOTA_ENTRADA = 7");
  TDatabase& base = *DataModule_Library->Database1;
  base.StartTransaction();
  NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
    d.PageControl1->userSelect(d.TabSheet2);
    EXPECT_EQ(d.Q_Custo_Titulo_Pagar->RecordCount(), 2);
    d.B_Sair->userClick();  // looked at: nothing of the title to save
  });
  EXPECT_TRUE(base.InTransaction());
  EXPECT_EQ(db.value("SELECT SUM(VALOR) FROM VORTA_FIN.CUSTO_TITULO_PAGAR").AsFloat(), 1000);
  base.Rollback();
  EXPECT_EQ(Quantos("VORTA_FIN.CUSTO_TITULO_PAGAR"), 0);
}

}  // namespace
