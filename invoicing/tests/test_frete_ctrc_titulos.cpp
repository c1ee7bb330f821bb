/*
 * Checks when printing or releasing a freight document asks for title data and which payable or
 * receivable rows result. Each test sets configuration, parameters and payer first, opens the
 * list, prepares the answers to the title form and dialogs, and only then prints or releases. The
 * outcome is read from the document's state, where "P" is still unprinted and "I" printed, and
 * from the row counts of the two title tables.
 */
#include <string>

#include "frame/C_PesquisaGlobal2.h"
#include "frame/tests/FrameTestPrint.h"
#include "invoicing/U_Fretes_CTRC_Titulo.h"
#include "invoicing/tests/test_frete_ctrc_fixture.h"
#include "platform/ui/Interaction.h"

namespace vorta {
namespace {

// Seeds the codes the tests type into the title form: cost object 30, accounts 40 and 41 and
// collection kind 3, plus one document to print.
class FreteTituloTest : public FreteTest {
 protected:
  FreteTituloTest() {
    db.exec("INSERT INTO VORTA_GER.OBJETO_CUSTO VALUES (30, 'FRETES', 1)");
    db.exec("INSERT INTO VORTA_GER.GRUPO_EMPENHO VALUES (1, 'DESPESAS', 'R')");
    db.exec(
        "INSERT INTO VORTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO, "
        "TIPO_EMPENHO_FINANCEIRO, CODIGO_GRUPO_EMPENHO) VALUES (40, 'FRETE PAGO', 1, 1, 1)");
    db.exec(
        "INSERT INTO VORTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO, "
        "TIPO_EMPENHO_FINANCEIRO, CODIGO_GRUPO_EMPENHO) VALUES (41, 'FRETE RECEBIDO', 1, 1, 1)");
    db.exec(
        "INSERT INTO VORTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO) "
        "VALUES (3, 'BOLETO')");
    Documento(1, 11);
  }

  // `valor` goes into the statement as SQL text, so numbers and NULL are written bare and a string
  // would need its own quotes. There is no WHERE, so the setting changes on every configuration
  // row.
  void Configura(const char* coluna, const char* valor) {
    db.exec(std::string("UPDATE VORTA.CONFIG_VORTA SET ") + coluna + " = " + valor);
  }

  int Pagar() { return static_cast<int>(db.count("VORTA_FIN.TITULO_PAGAR")); }
  int Receber() { return static_cast<int>(db.count("VORTA_FIN.TITULO_RECEBER")); }

  // Prints the first listed document alone.
  void Imprime(TF_Fretes_CTRC& f) {
    // The click on row 0 selects the document that the print button then works on, so it has to
    // come first.
    f.cxGrid1DBTableView1->userClickRow(0);
    f.B_Print->userClick();
  }
};

// No handler for the title form is prepared, because none is expected to open; the document goes
// straight to "I" with no title on either side.
TEST_F(FreteTituloTest, FreightOutsideTheGroupPrintsWithoutAskingOrTitles) {
  TF_Fretes_CTRC& f = Abre();
  Imprime(f);
  EXPECT_EQ(Situacao(1), "I");
  EXPECT_EQ(Pagar(), 0);
  EXPECT_EQ(Receber(), 0);
}

// With a payer inside the group, the payable side alone is shown, under the caption of an incoming
// note, and no due date can be typed. The date is therefore set by the program, as the last check
// shows.
TEST_F(FreteTituloTest, IntraGroupFreightAsksOnlyForTheIncomingNote) {
  PagadorDoGrupo();
  TF_Fretes_CTRC& f = Abre();
  ui.onModal<TF_Fretes_CTRC_Titulo>([&](TF_Fretes_CTRC_Titulo& d) {
    EXPECT_TRUE(d.GroupBox_Pagar->Visible());
    EXPECT_EQ(d.GroupBox_Pagar->Caption, "Nota de Entrada");
    EXPECT_FALSE(d.GroupBox_Receber->Visible());
    EXPECT_FALSE(d.DateEdit_Vencimento->Visible());
    d.Edit_ObjetoCusto->typeAndLeave("30");
    EXPECT_EQ(d.Label_ObjetoCusto->Caption, "FRETES");
    d.Edit_Empenho->typeAndLeave("40");
    d.B_OK->userClick();
  });
  Imprime(f);
  EXPECT_EQ(Situacao(1), "I");
  EXPECT_EQ(Pagar(), 1);
  EXPECT_EQ(Receber(), 0);
  // Due on the server's day (the clock reads 10:00), not at its time of day.
  EXPECT_EQ(db.value("SELECT DATA_VENCIMENTO FROM VORTA_FIN.TITULO_PAGAR").AsFloat(), kHoje);
}

TEST_F(FreteTituloTest, ConfiguredTitlesNeedTheCollectionKindButPayTheGroupSideOnly) {
  Configura("GERAR_TITULO_FRETE_CTRC", "1");
  TF_Fretes_CTRC& f = Abre();
  // Fills in the account but leaves the collection kind empty. The form still closes on OK; the
  // refusal comes afterwards as a dialog and stops the printing.
  ui.onModal<TF_Fretes_CTRC_Titulo>([&](TF_Fretes_CTRC_Titulo& d) {
    EXPECT_TRUE(d.GroupBox_Pagar->Visible());
    EXPECT_TRUE(d.GroupBox_Receber->Visible());
    EXPECT_EQ(d.GroupBox_Pagar->Caption, "Título a Pagar");
    d.Edit_Empenho->typeAndLeave("40");
    d.B_OK->userClick();
  });
  ui.expectDlg(mtError, "Dados para o Titulo a Receber não informados!\rO frete não será impresso.")
      .reply(mrOk);
  Imprime(f);
  // The refused print leaves the document at "P", so the same document can be printed again below
  // with complete data.
  EXPECT_EQ(Situacao(1), "P");

  ui.onModal<TF_Fretes_CTRC_Titulo>([&](TF_Fretes_CTRC_Titulo& d) {
    d.Edit_Especie->typeAndLeave("3");
    EXPECT_EQ(d.Label_Especie->Caption, "BOLETO");
    d.Edit_Empenho->typeAndLeave("40");
    // Five days after kHoje, which is 15/03/2024 here; the last check expects kHoje + 5, so the
    // typed date must win over the current day.
    d.DateEdit_Vencimento->typeAndLeave("20/03/2024");
    d.B_OK->userClick();
  });
  Imprime(f);
  EXPECT_EQ(Situacao(1), "I");
  // The collection kind was demanded, yet only the payable is written: the data asked for depends
  // on the configuration, the titles made depend on the payer.
  EXPECT_EQ(Pagar(), 1);
  EXPECT_EQ(Receber(), 0);  // the payer is no company of the group
  EXPECT_EQ(db.value("SELECT DATA_VENCIMENTO FROM VORTA_FIN.TITULO_PAGAR").AsFloat(), kHoje + 5);
}

// The parameter alone, without the general title setting, brings up the form with just the
// receivable side.
TEST_F(FreteTituloTest, OutsidePayerGetsOnlyTheReceivable) {
  Parametro("GERAR_RECEBER_FRETE_TERCEIRO", "1");
  TF_Fretes_CTRC& f = Abre();
  ui.onModal<TF_Fretes_CTRC_Titulo>([&](TF_Fretes_CTRC_Titulo& d) {
    EXPECT_FALSE(d.GroupBox_Pagar->Visible());
    EXPECT_TRUE(d.GroupBox_Receber->Visible());
    d.B_Cancela->userClick();
  });
  // Cancelling has its own message and, like missing data, keeps the document from being printed.
  ui.expectDlg(mtInformation, "Processo Cancelado!\rO frete não será impresso.").reply(mrOk);
  Imprime(f);
  EXPECT_EQ(Situacao(1), "P");

  // The second print opens a fresh form, so a new handler is needed; the first one answered only
  // the cancelled attempt.
  ui.onModal<TF_Fretes_CTRC_Titulo>([&](TF_Fretes_CTRC_Titulo& d) {
    d.Edit_Especie->typeAndLeave("3");
    d.Memo_ObservacaoReceber->SetText("FRETE DE TERCEIRO");
    d.B_OK->userClick();
  });
  Imprime(f);
  EXPECT_EQ(Pagar(), 0);
  // Kind and remark come from the form, while the value of 100 is not typed anywhere here and
  // comes from the document.
  auto r = db.exec("SELECT ID_ESPECIE_COBRANCA, OBSERVACAO, VALOR FROM VORTA_FIN.TITULO_RECEBER");
  ASSERT_EQ(r.Rows.size(), 1u);
  EXPECT_EQ(r.Rows[0][0].AsInteger(), 3);
  EXPECT_EQ(r.Rows[0][1].AsString(), "FRETE DE TERCEIRO");
  EXPECT_EQ(r.Rows[0][2].AsFloat(), 100);
}

TEST_F(FreteTituloTest, CargoNatureFixesTheCostObjectAndAnInactiveAccountIsWarned) {
  PagadorDoGrupo();
  // Has no WHERE, so whichever cargo nature the document uses now names cost object 30.
  db.exec("UPDATE VORTA_PEC.NATUREZA_CARGA SET OBJETO_CUSTO_PAGAR = 30");
  db.exec("UPDATE VORTA_GER.EMPENHO SET ATIVO = 0 WHERE CODIGO_EMPENHO = 40");
  TF_Fretes_CTRC& f = Abre();
  ui.onModal<TF_Fretes_CTRC_Titulo>([&](TF_Fretes_CTRC_Titulo& d) {
    EXPECT_EQ(d.Edit_ObjetoCusto->Text(), "30");
    // The object given by the cargo nature is shown but locked, both field and search button, so
    // only the account is left to type.
    EXPECT_FALSE(d.Edit_ObjetoCusto->Enabled());
    EXPECT_FALSE(d.SB_ObjetoCusto->Enabled());
    // Prepared inside the form's handler because leaving the account field raises it. It is a
    // warning only: the inactive account is accepted and the payable is still made.
    ui.expectDlg(mtWarning, "Empenho Desativado!!").reply(mrOk);
    d.Edit_Empenho->typeAndLeave("40");
    d.B_OK->userClick();
  });
  Imprime(f);
  EXPECT_EQ(Pagar(), 1);
}

TEST_F(FreteTituloTest, UnifiedChartTakesTheCostObjectsOfTheAccount) {
  PagadorDoGrupo();
  Configura("PLANO_CONTAS_UNIFICADO", "1");
  db.exec("INSERT INTO VORTA_GER.OBJETO_CUSTO VALUES (31, 'FRETES DE GADO', 1)");
  db.exec("INSERT INTO VORTA_GER.OBJETO_CUSTO VALUES (32, 'OUTRO', 1)");
  // The typed number is CONTA, 40, while the links to cost objects use the code, 400. Giving the
  // two different values shows up a lookup that mixes them.
  db.exec(
      "INSERT INTO VORTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, "
      "DESCRICAO, POSSUI_CENTRO_CUSTO, ID_CONTA_PAI) VALUES (400, 1, 40, 'FRETES', 1, NULL)");
  db.exec(
      "INSERT INTO VORTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, "
      "DESCRICAO, POSSUI_CENTRO_CUSTO, ID_CONTA_PAI) VALUES (410, 1, 41, 'RECEITAS', 1, NULL)");
  // Account 400 gets object 30 alone; account 410 gets 30 and 31. Object 32 is linked to neither,
  // so a search listing every object would return three rows instead of two.
  db.exec("INSERT INTO VORTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO VALUES (400, 30)");
  db.exec("INSERT INTO VORTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO VALUES (410, 30)");
  db.exec("INSERT INTO VORTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO VALUES (410, 31)");
  TF_Fretes_CTRC& f = Abre();
  ui.onModal<TF_Fretes_CTRC_Titulo>([&](TF_Fretes_CTRC_Titulo& d) {
    EXPECT_EQ(d.Label_ContaReceber->Caption, "Conta Contábil");
    // One cost object on the account: it is the title's, and fixed.
    d.Edit_Empenho->typeAndLeave("40");
    EXPECT_EQ(d.Edit_ObjetoCusto->Text(), "30");
    EXPECT_TRUE(d.Edit_ObjetoCusto->ReadOnly);
    EXPECT_FALSE(d.SB_ObjetoCusto->Enabled());
    // Two on the account: the search offers those two.
    d.Edit_Empenho->SetText("41");
    d.Edit_ObjetoCusto->SetText("");
    d.Edit_ObjetoCusto->ReadOnly = false;
    d.SB_ObjetoCusto->SetEnabled(true);
    ui.onModal<TF_PesquisaGlobal2>([](TF_PesquisaGlobal2& p) {
      EXPECT_EQ(p.Query->RecordCount(), 2);
      // The last of the two rows is object 31, whose name the label has to show after OK.
      p.Query->Last();
      p.B_OK->userClick();
    });
    d.SB_ObjetoCusto->userClick();
    EXPECT_EQ(d.Label_ObjetoCusto->Caption, "FRETES DE GADO");
    d.B_OK->userClick();
  });
  Imprime(f);
  EXPECT_EQ(Pagar(), 1);
}

TEST_F(FreteTituloTest, MissingTitleSupplierStopsBeforeAnythingIsWritten) {
  // Parametro receives the word NULL, which clears the supplier.
  Parametro("FORNECEDOR_TITULO_FRETE", "NULL");
  TF_Fretes_CTRC& f = Abre();
  // Only this box is expected: the check on the supplier comes before the title form, the state
  // change and the print job.
  ui.expectBox(
        "Fornecedor Nota/Título não Configurado!\rConfigure em Parâmetros Venda -> Aba Frete -> "
        "Entrada - CTRC")
      .reply(mrOk);
  Imprime(f);
  EXPECT_EQ(Situacao(1), "P");
  EXPECT_TRUE(RecordedPrintJobs().empty());
}

TEST_F(FreteTituloTest, ReleaseForEmissionGeneratesTheTitlesAndReleases) {
  Parametro("UTILIZA_CTE", "1");
  Parametro("GERAR_RECEBER_FRETE_TERCEIRO", "1");
  // Ties an NF-e note to document 101, the one Documento(1, 11) created.
  db.exec(
      "INSERT INTO VORTA_PEC.FRETE_CTRC_NOTA (ID_FRETE_CTRC_NOTA, ID_FRETE_CTRC, MODELO_NF) "
      "VALUES (1, 101, '55')");
  TF_Fretes_CTRC& f = Abre();
  Seleciona({0});
  ui.onModal<TF_Fretes_CTRC_Titulo>([&](TF_Fretes_CTRC_Titulo& d) {
    d.Edit_Especie->typeAndLeave("3");
    d.B_OK->userClick();
  });
  f.b_liberar_emissao->userClick();
  // Three columns in one string: LIBERADO "1", SITUACAO_CTE "D" and SITUACAO "P". The release
  // makes the receivable, yet the document does not count as printed.
  EXPECT_EQ(
      db.value("SELECT LIBERADO || SITUACAO_CTE || SITUACAO FROM VORTA_PEC.FRETE_CTRC").AsString(),
      "1DP");
  EXPECT_EQ(Receber(), 1);
  // The caption now offers the opposite action, because the focused document is already released.
  EXPECT_EQ(f.b_liberar_emissao->Caption, "Libera&r p/ Alteração");
}

// The release is of the focused document, its titles with it: other rows
// ticked on the list get neither titles nor the release, and each document
// is charged once when it is released in its turn.
TEST_F(FreteTituloTest, ReleaseForEmissionChargesOnlyTheDocumentReleased) {
  Parametro("UTILIZA_CTE", "1");
  Parametro("GERAR_RECEBER_FRETE_TERCEIRO", "1");
  Documento(2, 12);
  db.exec(
      "INSERT INTO VORTA_PEC.FRETE_CTRC_NOTA (ID_FRETE_CTRC_NOTA, ID_FRETE_CTRC, MODELO_NF) "
      "VALUES (1, 101, '55'), (2, 102, '55')");
  // Lists the title numbers in the order they were created, so the text shows both which documents
  // were charged and which came first.
  auto titulos = [this] {
    std::string t;
    for (const auto& row : db.exec("SELECT NUMERO_TITULO FROM VORTA_FIN.TITULO_RECEBER "
                                   "ORDER BY SEQUENCIAL_TITULO_RECEBER")
                               .Rows)
      t += row[0].AsString() + ";";
    return t;
  };
  // One digit per document in id order, 101 then 102: "01" means that only 102 is released.
  auto liberados = [this] {
    return db
        .value(
            "SELECT LISTAGG(LIBERADO, '') WITHIN GROUP (ORDER BY ID_FRETE_CTRC) "
            "FROM VORTA_PEC.FRETE_CTRC")
        .AsString();
  };
  // Prepares a single answer to the title form, so it is called once before each release.
  auto especie = [this] {
    ui.onModal<TF_Fretes_CTRC_Titulo>([&](TF_Fretes_CTRC_Titulo& d) {
      d.Edit_Especie->typeAndLeave("3");
      d.B_OK->userClick();
    });
  };
  TF_Fretes_CTRC& f = Abre();
  Seleciona({0, 1});
  // Ticking both rows leaves the focus on the second, document 102; the expected results below
  // rest on that, so it is asserted first.
  ASSERT_EQ(f.Q_Fretes->FieldByName("ID_FRETE_CTRC")->AsInteger(), 102);
  especie();
  f.b_liberar_emissao->userClick();
  EXPECT_EQ(liberados(), "01");
  EXPECT_EQ(titulos(), "CTRC 102;");

  // Moves the focus to document 101 for its own release.
  f.cxGrid1DBTableView1->userClickRow(0);
  ASSERT_EQ(f.Q_Fretes->FieldByName("ID_FRETE_CTRC")->AsInteger(), 101);
  especie();
  f.b_liberar_emissao->userClick();
  EXPECT_EQ(liberados(), "11");
  // Document 102 still appears once, so the second release did not charge it again.
  EXPECT_EQ(titulos(), "CTRC 102;CTRC 101;");
}

}  // namespace
}  // namespace vorta
