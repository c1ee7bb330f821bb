// Collection instructions given to many titles at once: the selected titles
// each get a pending row from one complement dialog, the batch is written
// in one transaction, and a change of collection species recomputes the
// title's fine and daily interest.
#include <gtest/gtest.h>

#include <string>

#include "finance/receivables/U_Instrucao_Titulo.h"
#include "finance/receivables/tests/ReceberTest.h"
#include "frame/C_PesquisaGlobal.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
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
    // The species' bank has an account of company 1 and one of company 2.
    for (
        const char* sql : {
            "INSERT INTO VORTA_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (341, 'ITAU')",
            "INSERT INTO VORTA_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, NUMERO_AGENCIA, "
            "CODIGO_AGENCIA, NOME) VALUES (5, 341, '0012', '0012', 'CENTRO')",
            "INSERT INTO VORTA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, "
            "SEQUENCIAL_AGENCIA, CODIGO_EMPRESA, NUMERO_CONTA, NOME) VALUES (900, 341, 5, 1, "
            "12345, 'COBRANCA ITAU')",
            "INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (2, 'FILIAL SUL')",
            "INSERT INTO VORTA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, "
            "SEQUENCIAL_AGENCIA, CODIGO_EMPRESA, NUMERO_CONTA, NOME) VALUES (901, 341, 5, 2, "
            "55555, 'ITAU SUL')",
        })
      db.exec(sql);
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
  // A click on a column title orders the titles by it, again and again.
  for (const char* campo : {"Valor", "Numero"}) {
    db.exec(
        "UPDATE VORTA_FIN.TITULO_RECEBER SET NUMERO_TITULO = 'Z-1' WHERE SEQUENCIAL_TITULO_RECEBER = 1");
    f->DBGrid1DBTableView1->userClickColumnHeader(
        f->DBGrid1DBTableView1->GetColumnByFieldName(campo));
    Application().ProcessMessages();
    f->Q_Titulo->First();
    EXPECT_EQ(f->Q_Titulo->FieldByName("Numero")->AsString(),
              std::string(campo) == "Valor" ? "Z-1" : "B-1")
        << campo;
  }
  db.exec(
      "UPDATE VORTA_FIN.TITULO_RECEBER SET NUMERO_TITULO = 'A-1' WHERE SEQUENCIAL_TITULO_RECEBER = 1");
  f->B_Pesquisa->userClick();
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
  ASSERT_TRUE(f->Panel_Conta->Visible());
  f->EdtEmpresaLocal->typeAndLeave("1");
  EXPECT_EQ(f->Lb_EmpresaLocal->Caption, "FRIGORIFICO MODELO LTDA");
  f->EdtContaCorrente->typeAndLeave("12345");
  EXPECT_EQ(f->Lb_Banco->Caption, "341 - ITAU");
  EXPECT_EQ(f->Lb_Agencia->Caption, "0012 - CENTRO");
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
  EXPECT_EQ(db.value("SELECT SEQ_CONTA_CORRENTE FROM VORTA_FIN.INSTRUCAO_TITULO").AsFloat(), 900);
}

// A species change needs an account of the species' bank for the local
// company: each missing piece stops the add with nothing pending.
TEST_F(InstrucaoLote, ASpeciesChangeNeedsAnAccountOfTheSpeciesBankForTheLocalCompany) {
  struct Caso {
    const char* local;
    const char* conta;
    const char* aviso;
    bool caixa;  // the warning box, else an information dialog
  } casos[] = {
      {"", "", "Informe a Empresa Local!", false},
      {"1", "",
       "Conta Corrente não Informada!\rPreenchimento obrigatório para Instruções de "
       "alteração de Espécie de Cobrança.",
       true},
      {"1", "55555",
       "Conta Corrente não cadastrada ou não pertence ao banco da Espécie de Cobrança!", true},
  };
  f->Edit_Instrucao->typeAndLeave("8");
  f->Edit_Especie->typeAndLeave("4");
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.aviso);
    f->EdtEmpresaLocal->SetText(caso.local);
    f->EdtContaCorrente->SetText(caso.conta);
    if (caso.caixa)
      ui.expectBox(caso.aviso).withCaption(".:: Atenção ::.");
    else
      ui.expectDlg(mtInformation, caso.aviso);
    f->B_Adiciona->userClick();
    EXPECT_TRUE(f->Q_Instrucao->IsEmpty());
  }
  // The refused number stays in its field; the clerk clears it.
  EXPECT_EQ(f->EdtContaCorrente->Text(), "55555");
  f->EdtContaCorrente->SetText("");
  ui.expectBox("Empresa Local não cadastrada!").withCaption(".:: Atenção ::.");
  f->EdtEmpresaLocal->typeAndLeave("77");
  f->EdtEmpresaLocal->SetText("");
  // A species that is not of collection type needs no account.
  db.exec(
      "INSERT INTO VORTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES (9, "
      "'CARTEIRA', 'CA')");
  f->Edit_Especie->typeAndLeave("9");
  EXPECT_FALSE(f->Panel_Conta->Visible());
  f->DBGrid1DBTableView1->userClickRow(0);
  f->B_Adiciona->userClick();
  EXPECT_EQ(f->Q_Instrucao->RecordCount(), 1);
}

// With "Período" the titles are searched by due or issue date; two
// searches-and-includes gather the titles of both.
TEST_F(InstrucaoLote, ThePeriodAndTheGatheringSearches) {
  db.exec(
      "UPDATE VORTA_FIN.TITULO_RECEBER SET DATA_EMISSAO = TRUNC(SYSDATE) - 40 WHERE "
      "SEQUENCIAL_TITULO_RECEBER = 2");
  f->CheckBox1->userClick();
  f->DateEdit_Inicial->SetText(DateToStr(TDateTime(Date() - 5)));
  f->DateEdit_Final->SetText(DateToStr(Date()));
  f->RadioEmissao->userClick();
  f->B_Pesquisa->userClick();
  EXPECT_EQ(f->Q_Titulo->RecordCount(), 1);
  EXPECT_EQ(f->Q_Titulo->FieldByName("Numero")->AsString(), "A-1");
  f->CheckBox1->userClick();

  f->Edit_Instrucao->typeAndLeave("6");
  f->ComboBox1->SetItemIndex(f->ComboBox1->Items.IndexOf("Numero"));
  f->ComboBox2->SetItemIndex(0);
  int dialogos = 0;
  ui.onModal<TF_Instrucao_Titulo_Detalhe>(
      [&](TF_Instrucao_Titulo_Detalhe& d) {
        ++dialogos;
        d.DBEdit_Complemento->typeAndLeave("3");
        d.B_OK->userClick();
      },
      true);
  f->Word_Search->SetText("A-");
  f->B_PesquisaIncluir->userClick();
  f->Word_Search->SetText("B-");
  f->B_PesquisaIncluir->userClick();
  EXPECT_EQ(dialogos, 2);
  EXPECT_EQ(f->Q_Instrucao->RecordCount(), 2);
  EXPECT_EQ(db.count("VORTA.CLAUSULA_IN", "CHAVE = 0 AND NUMERO IN (1, 2)"), 2);
  EXPECT_EQ(f->Lb_Total->Caption, "300,00");
}

// The closed-folder search: open titles of an order on a closed shipment,
// of a species sent to the bank and a collection species, that no
// instruction sent to the bank has reached, of one species when asked.
TEST_F(InstrucaoLote, TheClosedFolderSearchFindsTheTitlesTheBankHasNotHadYet) {
  for (
      const char* sql : {
          "UPDATE VORTA_FIN.ESPECIE_TITULO SET REMESSA_BANCARIA = 1",
          "INSERT INTO VORTA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, "
          "DESCRICAO, REMESSA_BANCARIA) VALUES (2, 'NP', 'NOTA PROMISSORIA', 1)",
          "UPDATE VORTA_FIN.TITULO_RECEBER SET ID_ESPECIE_COBRANCA = 4",
          "INSERT INTO VORTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, DATA_BAIXA) VALUES (70, TRUNC(SYSDATE))",
          "INSERT INTO VORTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO) VALUES (71)",
          "INSERT INTO VORTA_VEN.ITEM_ROMANEIO (SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO) VALUES (70, 50)",
          "INSERT INTO VORTA_VEN.ITEM_ROMANEIO (SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO) VALUES (71, 51)",
          "UPDATE VORTA_FIN.INSTRUCAO_COBRANCA SET GERA_REMESSA = 1 WHERE CODIGO_INSTRUCAO_COBRANCA = 6",
      })
    db.exec(sql);
  // 1 and 4 are on the closed shipment, 2 on the open one, 5 on the closed
  // one but already given an instruction sent to the bank; 4 is a promissory
  // note.
  InsereTitulo(4, 400, "D-1", 30, {{"ID_ESPECIE_COBRANCA", "4"}});
  db.exec(
      "UPDATE VORTA_FIN.TITULO_RECEBER SET SEQUENCIAL_ESPECIE_TITULO = 2, CODIGO_ESPECIE = 'NP' "
      "WHERE SEQUENCIAL_TITULO_RECEBER = 4");
  InsereTitulo(5, 500, "E-1", 30, {{"ID_ESPECIE_COBRANCA", "4"}});
  db.exec(
      "INSERT INTO VORTA_FIN.INSTRUCAO_TITULO (SEQUENCIAL_TITULO_RECEBER, CODIGO_INSTRUCAO_COBRANCA) "
      "VALUES (5, 6)");
  for (auto [titulo, pedido] :
       {std::pair{1, 50}, std::pair{2, 51}, std::pair{4, 50}, std::pair{5, 50}})
    db.exec(
        "INSERT INTO VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
        "SEQUENCIAL_PEDIDO) VALUES (" +
        std::to_string(titulo) + ", " + std::to_string(pedido) + ")");

  f->CheckBox1->userClick();
  f->CheckBox2->userClick();
  EXPECT_FALSE(f->CheckBox1->Checked());
  EXPECT_TRUE(f->CheckBox3->Visible());
  EXPECT_FALSE(f->b_especie_titulo->Enabled());
  f->B_Pesquisa->userClick();
  EXPECT_EQ(f->Q_Titulo->RecordCount(), 2);
  EXPECT_TRUE(f->Q_Titulo->Locate("Chave", Variant(1)));
  EXPECT_TRUE(f->Q_Titulo->Locate("Chave", Variant(4)));

  f->CheckBox3->userClick();
  EXPECT_TRUE(f->b_especie_titulo->Enabled());
  f->Edit_EspecieTitulo->typeAndLeave("NP");
  EXPECT_EQ(f->Lb_EspecieTitulo->Caption, "NOTA PROMISSORIA");
  f->B_Pesquisa->userClick();
  EXPECT_EQ(f->Q_Titulo->RecordCount(), 1);
  EXPECT_EQ(f->Q_Titulo->FieldByName("Numero")->AsString(), "D-1");
}

// The instruction search offers only the codes up to the company's limit.
TEST_F(InstrucaoLote, TheInstructionSearchStopsAtTheCompanysLimit) {
  db.exec("UPDATE VORTA_FIN.PARAMETROS SET CODIGO_INSTRUCAO_COBRANCA = 6 WHERE CODIGO_EMPRESA = 1");
  f->Hide();
  Application().Dispatch([this] { f->Show(); });
  Application().ProcessMessages();
  int linhas = -1;
  ui.onModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& p) {
    linhas = p.Query->RecordCount();
    EXPECT_TRUE(p.Query->Locate("Código", Variant(6)));
    p.B_OK->userClick();
  });
  f->b_instrucao->userClick();
  EXPECT_EQ(linhas, 1);
  EXPECT_EQ(f->Lb_Instrucao->Caption, "PROTESTAR");
}

}  // namespace
