// The payable title detail as a person uses it: a title opened and left
// untouched is neither written nor asked about; an origin that drops the
// title's incoming notes lets them go only when the title is saved; the
// reload after an occurrence shows the title as stored and writes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "finance/payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "finance/tests/FinanceTest.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/core/DateTime.h"
#include "platform/db/Fields.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

class Detalhe : public FinanceTest {
 protected:
  // The stored title as one text, to see that nothing of it was written.
  std::string Linha(int chave) {
    return db
        .value(
            "SELECT NUMERO_TITULO || '|' || VALOR || '|' || VALOR_CARTEIRA || '|' || "
            "ORIGEM || '|' || SEQUENCIAL_NOTA_ENTRADA || '|' || "
            "DATA_FECHAMENTO_CAMBIO || '|' || VALOR_FECHAMENTO_CAMBIO || '|' || "
            "DATA_VENCIMENTO FROM VORTA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :C",
            {{"C", Variant(chave)}})
        .AsString();
  }
  void Altera(int chave, const TOpcoesTituloPagar& opcoes,
              const std::function<void(TF_Titulo_Pagar_Detalhe&)>& acao) {
    TAberturaTituloPagar abertura;
    ui.onModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& d) { acao(d); });
    ASSERT_TRUE(abertura.AlteraTitulo(Variant(chave), opcoes));
  }
};

TEST_F(Detalhe, ATitleOpenedAndLeftUntouchedIsNeitherWrittenNorAskedAbout) {
  // Stored titles the screen derives values for when it shows them: their
  // portfolio value is empty, and one is a national title with an exchange
  // closing.
  InsereTitulo(10, 300, "NF100-1/3",
               {{"DATA_FECHAMENTO_CAMBIO", "DATE '2024-03-01'"}, {"VALOR_FECHAMENTO_CAMBIO", "5"}});
  InsereTitulo(11, 250, "NF101-1/1");
  for (int chave : {10, 11}) {
    SCOPED_TRACE(chave);
    const std::string antes = Linha(chave);
    const int logs = Quantos("VORTA.LOG_VORTA");
    NoTitulo(chave, [&](TF_Titulo_Pagar_Detalhe& d) {
      d.PageControl1->userSelect(d.TabSheet4);
      d.PageControl1->userSelect(d.TabSheet3);
      d.B_Sair->userClick();  // no question expected
      EXPECT_FALSE(d.Visible());
    });
    EXPECT_EQ(Linha(chave), antes);
    EXPECT_LE(Quantos("VORTA.LOG_VORTA"), logs + 1);  // the opening's audit line only
  }
}

TEST_F(Detalhe, AChangedTitleIsStillAskedAbout) {
  InsereTitulo(10, 300);
  NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
    d.DBEdit4->typeAndLeave("NF100-1/4");
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrYes);
    d.B_Sair->userClick();
  });
  EXPECT_EQ(db.value("SELECT NUMERO_TITULO FROM VORTA_FIN.TITULO_PAGAR").AsString(), "NF100-1/4");
}

class NotasDoTitulo : public Detalhe {
 protected:
  NotasDoTitulo() {
    // Titles awaiting approval may change their origin.
    db.exec("UPDATE VORTA.CONFIG_VORTA SET APROVACAO_PAGAMENTO = 1");
    db.exec(
        "INSERT INTO VORTA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, "
        "CODIGO_FORNECEDOR, CODIGO_EMPRESA, VALOR_TOTAL) VALUES (7, 501, 50, 1, 300)");
    InsereTitulo(10, 300, "NF501-1/1", {{"SEQUENCIAL_NOTA_ENTRADA", "7"}});
    db.exec("UPDATE VORTA_FIN.TITULO_PAGAR SET ORIGEM = 'M'");
  }
  int Vinculada() {
    return db.value("SELECT NVL(SEQUENCIAL_NOTA_ENTRADA, 0) FROM VORTA_FIN.TITULO_PAGAR")
        .AsInteger();
  }
  // The origin changed to "Outras Despesas", its question answered yes.
  void OutraOrigem(TF_Titulo_Pagar_Detalhe& d) {
    ASSERT_EQ(d.Q_NotaEntrada->RecordCount(), 1);
    ui.expectDlg(mtWarning,
                 "As notas relacionadas ao título serão excluidas!\rConfirma a exclusão?")
        .reply(mrYes);
    d.RG_Origem->userSelect("Outras Despesas");
  }
  TOpcoesTituloPagar opcoes{.SemNovo = true, .OrigemSomenteLeitura = false};
};

TEST_F(NotasDoTitulo, AnotherOriginLetsTheNotesGoWhenTheTitleIsSaved) {
  Altera(10, opcoes, [&](TF_Titulo_Pagar_Detalhe& d) {
    OutraOrigem(d);
    EXPECT_EQ(Vinculada(), 7);  // asked, not yet done
    d.B_Grava->userClick();
  });
  EXPECT_EQ(Vinculada(), 0);
  EXPECT_EQ(db.value("SELECT ORIGEM FROM VORTA_FIN.TITULO_PAGAR").AsString(), "D");
}

TEST_F(NotasDoTitulo, AnotherOriginKeepsTheNotesWhenTheTitleIsNotSaved) {
  Altera(10, opcoes, [&](TF_Titulo_Pagar_Detalhe& d) {
    OutraOrigem(d);
    d.DBEdit4->SetFocus();
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrNo);
    d.B_Sair->userClick();
  });
  EXPECT_EQ(Vinculada(), 7);
  EXPECT_EQ(db.value("SELECT ORIGEM FROM VORTA_FIN.TITULO_PAGAR").AsString(), "M");
}

TEST_F(Detalhe, TheReloadAfterAnOccurrenceShowsTheStoredTitleAndWritesNothing) {
  InsereTitulo(10, 300);
  db.exec(
      "INSERT INTO VORTA_FIN.OCORRENCIA_PAGAR (ID_OCORRENCIA_PAGAR, DESCRICAO, COMPLEMENTO, "
      "TIPO_COMPLEMENTO, CAMPO_MODIFICACAO, ATUALIZA_TITULO) VALUES (3, 'PRORROGACAO', 0, 'N', "
      "'V', 1)");
  NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
    ui.onModal<TF_Titulo_Pagar_Detalhe_Ocorrencia>([&](TF_Titulo_Pagar_Detalhe_Ocorrencia& o) {
      o.DBEdit_Ocorrencia->typeAndLeave("3");
      o.DBMemo_Observacao->typeAndLeave("prorrogado a pedido do fornecedor");
      // What the database does to the title for an updating type.
      db.exec("UPDATE VORTA_FIN.TITULO_PAGAR SET DATA_VENCIMENTO = DATE '2024-05-15'");
      o.B_Grava->userClick();
    });
    d.PageControl1->userSelect(d.TabSheet5);
    d.B_AdicionaOcorrencia->userClick();
    EXPECT_EQ(d.Titulo()->FieldByName("DATA_VENCIMENTO")->AsDateTime(), EncodeDate(2024, 5, 15));
    EXPECT_EQ(d.Q_HistoricoOcorrencia->RecordCount(), 1);
    d.B_Sair->userClick();  // the reload left nothing to save
  });
  EXPECT_EQ(Quantos("VORTA.CLAUSULA_IN"), 0);
  EXPECT_EQ(Quantos("VORTA_FIN.HISTORICO_OCORRENCIA"), 1);
  EXPECT_EQ(db.value("SELECT DATA_VENCIMENTO FROM VORTA_FIN.TITULO_PAGAR").AsDateTime(),
            EncodeDate(2024, 5, 15));
}

TEST_F(Detalhe, TheSettlementsListAllOrThoseOutsideTheModalityRowsAsAsked) {
  // Two settlements of the title: 100,00 paid through a modality row and
  // 50,00 outside them.
  InsereTitulo(10, 300);
  db.exec(
      "INSERT INTO VORTA_FIN.PAGAMENTO_TITULO (SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, "
      "DATA, VALOR_LIQUIDO, VALOR_BRUTO) VALUES (10, 7, DATE '2024-03-10', 100, 100), "
      "(10, NULL, DATE '2024-03-12', 50, 50)");
  NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
    d.AbreBaixas();
    EXPECT_EQ(d.Q_Baixa->RecordCount(), 2);
    EXPECT_EQ(d.TotalBaixasSemModalidade(), 50);
    EXPECT_EQ(d.Q_Baixa->RecordCount(), 1);
    d.AbreBaixas();
    EXPECT_EQ(d.Q_Baixa->RecordCount(), 2);
  });
}

// The amount due the screen shows after the fine is left, on the
// workstation's day: charges from the original due date (a Monday pays
// without them what fell due on the weekend), discounts until their limit,
// a rebate that takes one discount only, and the boleto fee on top.
TEST_F(Detalhe, TheAmountDueCountsChargesAndDiscountsOnTheDay) {
  struct Caso {
    const char* nome;
    double hoje;  // the workstation's day
    std::string colunas;
    double devido;
  };
  const double sexta = EncodeDate(2024, 3, 15).Value, segunda = EncodeDate(2024, 3, 18).Value;
  for (const Caso& caso : std::vector<Caso>{
           {"overdue", sexta, "DATA_VENCIMENTO_ORIGINAL = DATE '2024-03-10', MORA_DIARIA = 1.5",
            1000 + 20 + 5 * 1.5},
           {"not yet due", sexta, "DATA_VENCIMENTO_ORIGINAL = DATE '2024-03-20', MORA_DIARIA = 1.5",
            1000},
           {"percent discount and fee", sexta,
            "DATA_VENCIMENTO_ORIGINAL = DATE '2024-03-20', DESCONTO = 10, TIPO_DESCONTO = 'P', "
            "DATA_DESCONTO = DATE '2024-03-18', TAXA_BOLETO = 3.5",
            1000 - 100 + 3.5},
           {"discount past its limit", sexta,
            "DATA_VENCIMENTO_ORIGINAL = DATE '2024-03-20', DESCONTO = 50, TIPO_DESCONTO = 'V', "
            "DATA_DESCONTO = DATE '2024-03-14'",
            1000},
           {"daily discount", sexta,
            "DATA_VENCIMENTO_ORIGINAL = DATE '2024-03-20', DESCONTO_DIARIO = 2", 1000 - 5 * 2},
           {"rebate takes the discount only", sexta,
            "DATA_VENCIMENTO_ORIGINAL = DATE '2024-03-20', ABATIMENTO = 100, DESCONTO = 10, "
            "TIPO_DESCONTO = 'P', DATA_DESCONTO = DATE '2024-03-18', DESCONTO_DIARIO = 2",
            1000 - 100 - 100},
           {"Monday after a Saturday", segunda, "DATA_VENCIMENTO_ORIGINAL = DATE '2024-03-16'",
            1000},
           {"Monday after a Friday", segunda, "DATA_VENCIMENTO_ORIGINAL = DATE '2024-03-15'",
            1000 + 20},
       }) {
    SCOPED_TRACE(caso.nome);
    db.exec("DELETE FROM VORTA_FIN.TITULO_PAGAR");
    InsereTitulo(10, 1000);
    db.exec("UPDATE VORTA_FIN.TITULO_PAGAR SET " + caso.colunas);
    clock.Set(caso.hoje + 10.0 / 24.0);
    NoTitulo(10, [&](TF_Titulo_Pagar_Detalhe& d) {
      d.DBEdit_Multa->typeAndLeave("20");
      EXPECT_NEAR(d.Titulo()->FieldByName("VALOR_LIQUIDO")->AsFloat(), caso.devido, 1e-9);
    });
  }
}

TEST_F(Detalhe, ATitleIsSavedOnlyWithItsNumber) {
  NovoTitulo({{"CODIGO_FORNECEDOR", Variant(kFornecedor)}}, [&](TF_Titulo_Pagar_Detalhe& d) {
    d.DBEdit_VencimentoOriginal->typeAndLeave("15/04/2024");
    ui.expectDlg(mtError, "Numero do Titulo Precisa Ser Preenchido !");
    d.B_Grava->userClick();
    EXPECT_TRUE(d.Visible());
    d.DBEdit4->typeAndLeave("FAT-9");
    d.B_Grava->userClick();
    EXPECT_FALSE(d.Visible());
  });
  EXPECT_EQ(Quantos("VORTA_FIN.TITULO_PAGAR", "NUMERO_TITULO = 'FAT-9'"), 1);
}

// The due date is required when the title is saved, also when the focus
// never passed through its edit.
TEST_F(Detalhe, ATitleIsNeverSavedWithoutItsDueDate) {
  NovoTitulo({{"CODIGO_FORNECEDOR", Variant(kFornecedor)}}, [&](TF_Titulo_Pagar_Detalhe& d) {
    d.DBEdit4->typeAndLeave("FAT-10");
    ui.expectDlg(mtInformation, "Atenção! Informe a data de vencimento! ");
    d.B_Grava->userClick();
    EXPECT_TRUE(d.Visible());
    EXPECT_EQ(d.ActiveControl(), d.DBEdit_Vencimento);
    EXPECT_EQ(Quantos("VORTA_FIN.TITULO_PAGAR", "NUMERO_TITULO = 'FAT-10'"), 0);
    d.DBEdit_Vencimento->typeAndLeave("15/04/2024");
    d.B_Grava->userClick();
    EXPECT_FALSE(d.Visible());
  });
  EXPECT_EQ(Quantos("VORTA_FIN.TITULO_PAGAR",
                    "NUMERO_TITULO = 'FAT-10' AND DATA_VENCIMENTO IS NOT NULL"),
            1);
}

// A return's title left with its changes saved at the question still keeps
// the plant's minimum term: the detail stays open on the due date until it
// is far enough.
TEST_F(Detalhe, AReturnsTitleSavedOnLeavingKeepsTheMinimumTerm) {
  db.exec("UPDATE VORTA_FIN.PARAMETROS SET DIAS_MINIMO_VENCIMENTO = 10");
  TDatabase& base = *DataModule_Library->Database1;
  base.StartTransaction();
  ui.onModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& d) {
    d.DBEdit4->typeAndLeave("DEV-78");
    d.DBEdit_VencimentoOriginal->typeAndLeave("20/03/2024");
    ui.expectDlg(mtConfirmation, "Dados alterados. Deseja gravar o registro?").reply(mrYes);
    ui.expectDlg(mtInformation, "O prazo de vencimento deve ser maior que 10 dias!");
    d.B_Sair->userClick();
    ASSERT_TRUE(d.Visible());
    EXPECT_EQ(d.ActiveControl(), d.DBEdit_VencimentoOriginal);
    d.DBEdit_VencimentoOriginal->typeAndLeave("25/03/2024");
    d.DBEdit_Vencimento->typeAndLeave("25/03/2024");
    d.B_Grava->userClick();
    EXPECT_FALSE(d.Visible());
  });
  TAberturaTituloPagar abertura;
  const Variant chave = abertura.NovoTituloDevolucao(1, 50, 180);
  base.Commit();
  ASSERT_FALSE(chave.IsNull());
  EXPECT_EQ(Quantos("VORTA_FIN.TITULO_PAGAR"), 1);
  EXPECT_EQ(db.value("SELECT DATA_VENCIMENTO FROM VORTA_FIN.TITULO_PAGAR").AsDateTime(),
            EncodeDate(2024, 3, 25));
}

}  // namespace

namespace {

// With an origin whose company follows its notes the company edit is shut;
// its search button then has nothing to look up and does nothing.
TEST_F(NotasDoTitulo, TheCompanySearchOfAShutCompanyEditDoesNothing) {
  Altera(10, opcoes, [&](TF_Titulo_Pagar_Detalhe& d) {
    ASSERT_FALSE(d.DBEdit1->Enabled());
    d.b_Empresa->userClick();
    EXPECT_TRUE(takeErrors().empty());
    SaiSemGravar(d);
  });
}

}  // namespace
