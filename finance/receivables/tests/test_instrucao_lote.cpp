// Collection instructions given to many titles at once: the selected titles
// each get a pending row from one complement dialog, the batch is written
// in one transaction, and a change of collection species recomputes the
// title's fine and daily interest.
#include <gtest/gtest.h>

#include <string>

#include "finance/receivables/U_Instrucao_Titulo.h"
#include "finance/receivables/tests/ReceberTest.h"
#include "platform/db/Fields.h"

using namespace vorta;

namespace {

class InstrucaoLote : public ReceberTest {
 protected:
  InstrucaoLote() {
    InsereTitulo(1, 100, "A-1");
    InsereTitulo(2, 200, "B-1");
    InsereTitulo(3, 300, "C-1", 30, {{"DATA_BAIXA", "TRUNC(SYSDATE)"}});  // settled: not offered
    db.exec(
        "INSERT INTO VORTA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, COMPLEMENTO, "
        "TIPO_COMPLEMENTO, VISIVEL_TITULO_RECEBER) VALUES (6, 'PROTESTAR', 1, 'N', 1)");
    db.exec(
        "INSERT INTO VORTA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, COMPLEMENTO, "
        "TIPO_COMPLEMENTO, CAMPO_MODIFICACAO, VISIVEL_TITULO_RECEBER) VALUES (8, 'ALTERA ESPECIE', 0, 'V', 'I', 1)");
    db.exec(
        "INSERT INTO VORTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, CODIGO_BANCO, "
        "PERCENTUAL_MORA_DIARIA, MULTA) VALUES (4, 'BOLETO ITAU', 'CO', 341, 0.1, 2)");
    f = make<TF_Instrucao_Titulo>(&Application(), "F_Instrucao_Titulo");
    F_Instrucao_Titulo = f;
    Application().Dispatch([this] { f->Show(); });
    Application().ProcessMessages();
  }
  void TearDown() override {
    f->Free();
    ReceberTest::TearDown();
  }
  TF_Instrucao_Titulo* f = nullptr;
};

TEST_F(InstrucaoLote, TheSelectedTitlesGetTheInstructionInOneBatch) {
  EXPECT_EQ(f->Q_Titulo->RecordCount(), 2);
  f->Edit_Instrucao->typeAndLeave("6");
  EXPECT_EQ(f->Lb_Instrucao->Caption, "PROTESTAR");
  f->DBGrid1DBTableView1->userClickRow(0);
  f->DBGrid1DBTableView1->userClickRow(1, ssCtrl);
  ui.onModal<TF_Instrucao_Titulo_Detalhe>([&](TF_Instrucao_Titulo_Detalhe& d) {
    // A negative number keeps the dialog open.
    d.DBEdit_Complemento->typeAndLeave("-1");
    ui.expectDlg(mtError, "Não são permitidos valores negativos!");
    d.B_OK->userClick();
    d.DBEdit_Complemento->typeAndLeave("5");
    d.B_OK->userClick();
  });
  f->B_Adiciona->userClick();
  EXPECT_EQ(f->Lb_Total->Caption, "300,00");
  EXPECT_EQ(f->Q_Titulo->RecordCount(), 0);  // the pending ones are left out
  ui.expectDlg(mtInformation, "Operação confirmada !");
  f->B_Confirmar->userClick();
  EXPECT_EQ(
      db.count("VORTA_FIN.INSTRUCAO_TITULO", "CODIGO_INSTRUCAO_COBRANCA = 6 AND COMPLEMENTO = '5'"),
      2);
  EXPECT_EQ(f->Lb_Total->Caption, "0,00");
  EXPECT_FALSE(f->B_Confirmar->Enabled());
}

TEST_F(InstrucaoLote, ASpeciesChangeRecomputesFineAndInterest) {
  f->Edit_Instrucao->typeAndLeave("8");
  f->Edit_Especie->typeAndLeave("4");
  f->DBGrid1DBTableView1->userClickRow(1);
  f->B_Adiciona->userClick();
  ui.expectDlg(mtInformation, "Operação confirmada !");
  f->B_Confirmar->userClick();
  const StatementResult r = db.exec(
      "SELECT MULTA, MORA_DIARIA FROM VORTA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 2");
  ASSERT_EQ(r.Rows.size(), 1u);
  EXPECT_DOUBLE_EQ(r.Rows[0][0].AsFloat(), 2);    // the species' fine as it stands
  EXPECT_DOUBLE_EQ(r.Rows[0][1].AsFloat(), 0.2);  // 0,1% of 200 a day
  EXPECT_EQ(db.value("SELECT COMPLEMENTO FROM VORTA_FIN.INSTRUCAO_TITULO").AsString(), "4");
}

}  // namespace
