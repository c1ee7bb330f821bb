// Closing and reopening a note on the detail screen: the situation the
// database validation gives it, each check that refuses the action, what
// reopening undoes, and that a failure leaves everything as it was.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <string>

#include "database/packages/PackageHelpers.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/U_Nota_Entrada_Novo.h"
#include "incoming/tests/IncomingTest.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Fields.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

// Puts one note through closing and reopening by clicking the detail screen's own buttons, then
// compares what the screen holds with what the database stored. A test builds the note with
// NotaComItem, adds LoteDevolvido where returned lots matter, and lets NaNota open it, run the
// test's steps and leave. Validacao swaps the registered validation routine when a test needs
// chosen divergences; TearDown puts the real one back, as the registry outlives the test. The note
// has key 1 throughout, so tests that loop over cases must empty the tables or reset the note
// between them.
class FechamentoTest : public IncomingTest {
 protected:
  using Detalhe = TF_Nota_Entrada_Detalhe_Novo;

  // Product 700 links to material 10, the material of the note's item, which ties the
  // finished-inventory case to the note through INVENTARIO_PRODUTO.
  FechamentoTest() {
    for (const char* sql : {
             "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA) VALUES "
             "(10, 'SAL GROSSO', 'KG')",
             "INSERT INTO VORTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) "
             "VALUES (1, 1, 'CENTRAL')",
             "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
             "CODIGO_MATERIAL) VALUES (700, 700, 'SAL GROSSO', 10)",
         })
      db.exec(sql);
  }

  // Note 101 (key 1) with one item of 100 that adds up to its products.
  void NotaComItem(std::vector<std::pair<std::string, std::string>> colunas = {},
                   const std::string& situacao = "A") {
    // The products total equals the single item's 100, so the registered validation finds no
    // mismatch; a test that wants one changes the item afterwards.
    colunas.push_back({"TOTAL_PRODUTOS", "100"});
    InsereNota({1, 101, situacao, kHoje, kBoiGordo, 1, kCompra, colunas});
    db.exec(
        "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, "
        "CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, QUANTIDADE_UND, VALOR_UNITARIO_ITEM, "
        "VALOR_MERCADORIA, VALOR_TOTAL) VALUES (1, 1, 10, 1, 1, 100, 100, 100)");
    // A payable whose observation closing fills with the items.
    db.exec(
        "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, "
        "CODIGO_FORNECEDOR, VALOR, SEQUENCIAL_NOTA_ENTRADA, ORIGEM) VALUES (500, 1, 50, 100, 1, "
        "'M')");
  }

  // A returned lot of an occurrence report tied to the note.
  void LoteDevolvido() {
    // The lot reaches the note in steps: lot 60 belongs to report 70, which names entry note 1 and
    // order 90, the order of outgoing note 80. Closing fills the lot's DATA_FIM_PROCESSO and
    // reopening clears it.
    db.exec(
        "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO, "
        "CODIGO_EMPRESA) VALUES (80, 8000, 90, 1)");
    db.exec(
        "INSERT INTO VORTA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, "
        "SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_ENTRADA) VALUES (70, 90, 1)");
    db.exec(
        "INSERT INTO VORTA_VEN.LOTE_DEVOLUCAO (ID_LOTE_DEVOLUCAO, ID_BOLETIM_OCORRENCIA_DEV) "
        "VALUES (60, 70)");
  }

  // Opens note 101 on the detail screen, runs `acao` and leaves.
  void NaNota(const std::function<void(Detalhe&)>& acao) {
    // The list stays open between calls; the extra situations are ticked once so that the note is
    // still listed after an action has closed it or left it with divergences.
    if (!lista) {
      AbreLista();
      for (TCheckBox* c : {lista->CkbFechadas, lista->CkbDivergentes, lista->CkbAdvertencia,
                           lista->CkbCanceladas, lista->CkbDenegadas})
        c->SetChecked(true);
    }
    // Searches again on each call, because the note's situation may have changed in the database
    // since the last one.
    lista->btnLocaliza->userClick();
    // A failed ASSERT returns from NaNota alone, so the calling test goes on to its own checks
    // without `acao` having run.
    ASSERT_TRUE(lista->Q_Nota_Entrada->Locate("NOTA_ENTRADA", Variant(101)));
    ui.onModal<Detalhe>([&](Detalhe& d) {
      acao(d);
      // Leaving a note in D raises a question, so the situation is read after `acao` has had its
      // effect.
      if (d.Nota()->FieldByName("SITUACAO")->AsString() == "D")
        ui.expectDlg(mtConfirmation,
                     "Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?")
            .reply(mrYes);
      SaiSemGravar(d, d.Nota());
    });
    lista->B_Altera->userClick();
  }

  // Read from the table, not from the screen's record, so it shows what was really saved.
  std::string Situacao() {
    return db.value("SELECT SITUACAO FROM VORTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 1")
        .AsString();
  }
  Variant Coluna(const std::string& sql) { return db.value(sql); }
  // Searches the log of the whole test; a test with several cases has to look from its own
  // starting index instead, or an earlier case would answer for it.
  bool DivergenciasMostradas() {
    for (const DialogRecord& r : ui.log())
      if (r.kind == DialogKind::ModalForm && r.text == "TF_Consulta_Divergencia_Detalhe_Novo")
        return true;
    return false;
  }

  // VALIDAR_NOTA finds the rows a case gives it.
  void Validacao(std::function<void(Connection&, const Variant&)> achados) {
    PackageRegistry& registry = TestPackages();
    // The original is kept on the first swap only: a second call finds the earlier replacement
    // registered, and saving that would lose the real routine for the tests that follow.
    if (!trocou_) original_ = *registry.Find("VORTA_MAT.PKG_NOTA_ENTRADA.VALIDAR_NOTA");
    PackageRoutine troca = original_;
    troca.Body = [achados](Connection& c, std::vector<PackageArg>& args) -> Variant {
      // Rows of an earlier closing go first, except resolved ones (R). NVL turns a null situation
      // into a blank, which differs from R, so such a row is deleted too; a plain comparison with
      // null would keep it.
      Exec(c,
           "DELETE FROM VORTA_MAT.NOTA_ENTRADA_DIVERGENCIA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA "
           "AND NVL(SITUACAO, ' ') <> 'R'",
           {{"NOTA", args[0].Value}});
      achados(c, args[0].Value);
      return Variant();
    };
    registry.Register(troca);
    trocou_ = true;
  }
  void TearDown() override {
    if (trocou_) TestPackages().Register(original_);
    IncomingTest::TearDown();
  }

 private:
  // Holds the real routine once trocou_ is true; before that it is empty and must not be
  // registered.
  PackageRoutine original_;
  bool trocou_ = false;
};

TEST_F(FechamentoTest, ANoteThatAddsUpClosesAndReopeningUndoesWhatClosingWrote) {
  NotaComItem();
  LoteDevolvido();
  NaNota([&](Detalhe& d) {
    ASSERT_EQ(d.b_conferir_nota->Caption, "&Fechar Nota");
    d.b_conferir_nota->userClick();
    EXPECT_EQ(d.Nota()->FieldByName("DESCRICAO_SITUACAO")->AsString(), "FECHADA");
    EXPECT_EQ(d.Tipo_Operacao, "I");
    EXPECT_EQ(d.EnviaWebHooks, "S");
    EXPECT_EQ(d.b_conferir_nota->Caption, "&Reabrir Nota");
  });
  EXPECT_EQ(Situacao(), "F");
  EXPECT_FALSE(DivergenciasMostradas());
  EXPECT_EQ(Coluna("SELECT OBSERVACAO FROM VORTA_FIN.TITULO_PAGAR").AsString(), "10 - SAL GROSSO");
  EXPECT_FALSE(Coluna("SELECT DATA_FIM_PROCESSO FROM VORTA_VEN.LOTE_DEVOLUCAO").IsNull());
  // The session's replication switch has to be back at 0 once the action ends, here and after the
  // reopening.
  EXPECT_EQ(db.value("SELECT VORTA.PKG_RPL.REPLICATION_MODE FROM DUAL").AsInteger(), 0);

  // The same button now reopens, as the note is loaded closed.
  NaNota([&](Detalhe& d) {
    d.b_conferir_nota->userClick();
    EXPECT_EQ(d.Tipo_Operacao, "D");
    EXPECT_EQ(d.b_conferir_nota->Caption, "&Fechar Nota");
  });
  EXPECT_EQ(Situacao(), "A");
  EXPECT_TRUE(Coluna("SELECT OBSERVACAO FROM VORTA_FIN.TITULO_PAGAR").IsNull());
  EXPECT_TRUE(Coluna("SELECT DATA_FIM_PROCESSO FROM VORTA_VEN.LOTE_DEVOLUCAO").IsNull());
  EXPECT_EQ(db.value("SELECT VORTA.PKG_RPL.REPLICATION_MODE FROM DUAL").AsInteger(), 0);
}

// The payables' approval holds a note closed only where the company's
// financial parameters ask it (neither approval at the closing nor by its
// creator): with either of them set, a note whose titles were approved is
// reopened.
TEST_F(FechamentoTest, ApprovedPayablesHoldTheNoteOnlyWhereTheParametersAskIt) {
  // The fourth combination, 0/0, is the one that holds the note; it is the approved-payables case
  // of EachRefusalShowsItsMessageAndWritesNothing.
  struct Caso {
    int noFechamento, peloCriador;
  };
  for (const Caso& c : {Caso{1, 0}, Caso{0, 1}, Caso{1, 1}}) {
    SCOPED_TRACE(std::to_string(c.noFechamento) + "/" + std::to_string(c.peloCriador));
    NotaComItem();
    LoteDevolvido();
    // The note is closed before approval is switched on and the payable approved, so just the
    // reopening meets these settings.
    NaNota([&](Detalhe& d) { d.b_conferir_nota->userClick(); });
    ASSERT_EQ(Situacao(), "F");
    db.exec("UPDATE VORTA.CONFIG_VORTA SET APROVACAO_PAGAMENTO = 1");
    db.exec("INSERT INTO VORTA_FIN.PARAMETROS (CODIGO_EMPRESA, APROVA_TITULO_FECHAMENTO_NOTA, "
            "PERMITE_APROVACAO_CRIADOR) VALUES (1, " + std::to_string(c.noFechamento) + ", " +
            std::to_string(c.peloCriador) + ")");
    db.exec("UPDATE VORTA_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = 'A'");
    NaNota([&](Detalhe& d) { d.b_conferir_nota->userClick(); });
    EXPECT_EQ(Situacao(), "A");
    // The list is closed and the tables emptied so that the next case can insert the same keys and
    // open a fresh list.
    FechaLista();
    for (const char* t :
         {"VORTA_MAT.NOTA_ENTRADA", "VORTA_MAT.ITEM_ENTRADA", "VORTA_FIN.TITULO_PAGAR",
          "VORTA_MAT.NOTA_SAIDA", "VORTA_VEN.BOLETIM_OCORRENCIA_DEV", "VORTA_VEN.LOTE_DEVOLUCAO",
          "VORTA_FIS.MDE_SITUACAO_CHAVE", "VORTA_FIN.PARAMETROS"})
      db.exec(std::string("DELETE FROM ") + t);
    db.exec("UPDATE VORTA.CONFIG_VORTA SET APROVACAO_PAGAMENTO = NULL");
  }
}

TEST_F(FechamentoTest, TheOpenDivergencesGiveTheSituationAndAreShown) {
  NotaComItem();
  struct Caso {
    const char* nome;
    std::vector<std::pair<const char*, const char*>> linhas;  // TIPO, SITUACAO
    const char* situacao;
    bool mostra;
  };
  // An open (P) row of type O gives D even beside a warning; open rows of type A alone give V;
  // resolved (R) rows do not count, so the note ends in F.
  const Caso casos[] = {
      {"a mandatory one open", {{"O", "P"}, {"A", "P"}}, "D", true},
      {"warnings only", {{"A", "P"}, {"A", "P"}}, "V", true},
      {"all resolved", {{"O", "R"}, {"A", "R"}}, "F", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // The replacement routine keeps resolved rows, so each case clears the table itself and sets
    // the note open again.
    db.exec("DELETE FROM VORTA_MAT.NOTA_ENTRADA_DIVERGENCIA");
    db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET SITUACAO = 'A'");
    // The lambda takes its own copy of the rows, since the registry holds it beyond this
    // iteration.
    const auto linhas = c.linhas;
    Validacao([linhas](Connection& con, const Variant& nota) {
      for (const auto& [tipo, situacao] : linhas)
        Exec(con,
             "INSERT INTO VORTA_MAT.NOTA_ENTRADA_DIVERGENCIA (ID_NOTA_ENTRADA_DIVERGENCIA, "
             "SEQUENCIAL_NOTA_ENTRADA, TIPO, SITUACAO, DESCRICAO) VALUES "
             "(VORTA_MAT.SQ_NOTA_ENTRADA_DIVERGENCIA.NEXTVAL, :NOTA, :TIPO, :SITUACAO, 'X')",
             {{"NOTA", nota}, {"TIPO", Variant(tipo)}, {"SITUACAO", Variant(situacao)}});
    });
    // Dialogs logged from this index on belong to this case.
    const size_t antes = ui.log().size();
    NaNota([&](Detalhe& d) {
      d.b_conferir_nota->userClick();
      EXPECT_EQ(d.EnviaWebHooks, std::string(c.situacao) == "F" ? "S" : "N");
      // Warnings can be written off; divergences must be corrected first.
      EXPECT_EQ(d.b_baixar->Enabled(), std::string(c.situacao) != "F");
    });
    EXPECT_EQ(Situacao(), c.situacao);
    bool mostrou = false;
    for (size_t i = antes; i < ui.log().size(); ++i)
      mostrou |= ui.log()[i].text == "TF_Consulta_Divergencia_Detalhe_Novo";
    EXPECT_EQ(mostrou, c.mostra);
  }
}

// "&Novo" closes the open note before it starts the next one; a note the
// closing leaves with divergences stays on the screen, still being edited.
TEST_F(FechamentoTest, NewClosesTheNoteFirstAndStaysOnOneLeftWithDivergences) {
  NotaComItem();
  Validacao([](Connection& con, const Variant& nota) {
    Exec(con,
         "INSERT INTO VORTA_MAT.NOTA_ENTRADA_DIVERGENCIA (ID_NOTA_ENTRADA_DIVERGENCIA, "
         "SEQUENCIAL_NOTA_ENTRADA, TIPO, SITUACAO, DESCRICAO) VALUES "
         "(VORTA_MAT.SQ_NOTA_ENTRADA_DIVERGENCIA.NEXTVAL, :NOTA, 'O', 'P', 'X')",
         {{"NOTA", nota}});
  });
  NaNota([&](Detalhe& d) {
    // The edit state and the unchanged key together show that no new record was started.
    d.B_Novo->userClick();
    EXPECT_EQ(d.Nota()->State(), dsEdit);
    EXPECT_EQ(d.Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsInteger(), 1);
  });
  EXPECT_EQ(Situacao(), "D");
  // With no findings given, the replacement still deletes the open row of the first attempt, so
  // this time the closing goes through.
  Validacao([](Connection&, const Variant&) {});
  db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET SITUACAO = 'A'");
  NaNota([&](Detalhe& d) {
    d.B_Novo->userClick();
    // The next note is started but not posted, which is why the table still counts one row at the
    // end.
    EXPECT_EQ(d.Nota()->State(), dsInsert);
    EXPECT_TRUE(d.DBEdit28->Enabled());
    EXPECT_EQ(d.DBEdit5->Color, clWindow);
  });
  EXPECT_EQ(Situacao(), "F");
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA"), 1);
}

// Each check that refuses the action: its message, and nothing written -
// no situation, no divergence rows, no marks on the returned lots.
TEST_F(FechamentoTest, EachRefusalShowsItsMessageAndWritesNothing) {
  const std::string chave = Chave(35, "2403", "44555666000199", 55, 1, 101);
  struct Caso {
    const char* nome;
    const char* situacao;  // of the note: "A" closes, "F" reopens
    std::vector<std::pair<std::string, std::string>> colunas;
    std::vector<std::string> prepara;
    TMsgDlgType tipo;
    std::string mensagem;
  };
  // In the first case the stored status '302|USO DENEGADO' appears in the message as the text
  // after the bar. The payables case sets both approval parameters to 0, the combination that
  // holds the note.
  const Caso casos[] = {
      {"key not authorised",
       "A",
       {{"ESPECIE", "'NFE'"}, {"CHAVE_ACESSO_NFE", "'" + chave + "'"}},
       {"UPDATE VORTA.CONFIG_VORTA SET VALIDA_SITUACAO_NE_FECHAMENTO = 1",
        "INSERT INTO VORTA_FIS.MDE_SITUACAO_CHAVE (CHAVE, SITUACAO) VALUES ('" + chave +
            "', '302|USO DENEGADO')"},
       mtError,
       "Nota de Entrada 101, Chave de Acesso " + chave +
           " não pode ser fechada, pois encontra-se com a situação na sefaz de: USO DENEGADO!"},
      {"imported by the accounting API",
       "F",
       {{"IMPORTACAO_CORVELLA_API", "1"}},
       {},
       mtError,
       "Esse Documento foi importado pela API Contábil e não pode ser Reaberto! Para manutenção "
       "utilizar o cadastro de Manutenção Nota Entrada! "},
      {"no issue date",
       "A",
       {},
       {"UPDATE VORTA_MAT.NOTA_ENTRADA SET DATA_EMISSAO = NULL"},
       mtError,
       "Data de Emissão deve ser preenchida! "},
      {"generated by the system",
       "F",
       {},
       {"UPDATE VORTA_MAT.NOTA_ENTRADA SET ORIGEM = 'A'"},
       mtWarning,
       "Essa Nota de Entrada foi gerada automaticamente pelo sistema e não poderá ser reaberta. "
       "Por favor Verifique."},
      {"finished inventory",
       "A",
       {},
       {"UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET ATUALIZA_ESTOQUE_ENTRADA = 'N'",
        "INSERT INTO VORTA_PCP.PARAMETROS (CODIGO_EMPRESA, UTILIZA_DATA_BASE_INVENTARIO) VALUES "
        "(1, 0)",
        "INSERT INTO VORTA_PCP.INVENTARIO (ID_INVENTARIO, CODIGO_ALMOXARIFADO, SITUACAO, "
        "DATA_FIM_CONTAGEM) VALUES (4, 1, 2, 45370)",
        "INSERT INTO VORTA_PCP.INVENTARIO_PRODUTO (ID_INVENTARIO, SEQUENCIAL_PRODUTO) VALUES (4, "
        "700)"},
       mtError,
       "Atenção! Não é possível Fechar a Nota pois existe o Inventário 4 finalizado com data "
       "posterior a data de Entrada da Nota."},
      {"closed ICMS period",
       "F",
       {},
       {"INSERT INTO VORTA_FIS.APURACAO_ICMS (ID_APURACAO_ICMS, CODIGO_EMPRESA, DATA_INICIAL, "
        "DATA_FINAL, DATA_FECHAMENTO) VALUES (1, 1, 45352, 45382, 45383)"},
       mtError,
       "Não é possível reabrir a nota porque a Apuração ICMS/IPI deste período já está fechada. "
       "Por favor, reabra a apuração para prosseguir com a reabertura da Nota!"},
      {"tied to a return note",
       "F",
       {},
       {"INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO) VALUES (9, "
        "1, 'A')",
        "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, "
        "ID_NOTA_FISCAL) VALUES (81, 8001, 1, 9)",
        "INSERT INTO VORTA_MAT.NOTA_DEVOLUCAO (ID_NOTA_DEVOLUCAO, "
        "SEQUENCIAL_NOTA_SAIDA) VALUES (5, 81)",
        "INSERT INTO VORTA_MAT.ENTRADA_NOTA_DEVOLUCAO (ID_NOTA_DEVOLUCAO, "
        "SEQUENCIAL_NOTA_ENTRADA) VALUES (5, 1)"},
       mtError,
       "Atenção! Não é possivel reabrir a Nota, pois a mesma esta vinculada a uma Nota de "
       "Devolução. \r\nPor favor, verifique!"},
      {"payables already approved",
       "F",
       {},
       {"UPDATE VORTA.CONFIG_VORTA SET APROVACAO_PAGAMENTO = 1",
        "INSERT INTO VORTA_FIN.PARAMETROS (CODIGO_EMPRESA, APROVA_TITULO_FECHAMENTO_NOTA, "
        "PERMITE_APROVACAO_CRIADOR) VALUES (1, 0, 0)",
        "UPDATE VORTA_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = 'A'"},
       mtError,
       "Os títulos a pagar dessa nota já passaram por aprovação financeira! Por favor efetue o "
       "cancelamento da aprovação para depois reabrir a nota!"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // A case that reopens gets its note inserted as F, without a closing having run, so the lot
    // has no end date and the null check below holds in both directions.
    NotaComItem(c.colunas, c.situacao);
    LoteDevolvido();
    // Run after the rows exist, since some of these statements update the note or the payable.
    for (const std::string& sql : c.prepara) db.exec(sql);
    NaNota([&](Detalhe& d) {
      ui.expectDlg(c.tipo, c.mensagem);
      d.b_conferir_nota->userClick();
    });
    EXPECT_EQ(Situacao(), c.situacao);
    EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA_DIVERGENCIA"), 0);
    EXPECT_TRUE(Coluna("SELECT DATA_FIM_PROCESSO FROM VORTA_VEN.LOTE_DEVOLUCAO").IsNull());
    FechaLista();
    for (const char* t :
         {"VORTA_MAT.NOTA_ENTRADA", "VORTA_MAT.ITEM_ENTRADA", "VORTA_FIN.TITULO_PAGAR",
          "VORTA_MAT.NOTA_SAIDA", "VORTA_VEN.BOLETIM_OCORRENCIA_DEV", "VORTA_VEN.LOTE_DEVOLUCAO",
          "VORTA_FIS.MDE_SITUACAO_CHAVE", "VORTA_PCP.PARAMETROS", "VORTA_PCP.INVENTARIO",
          "VORTA_PCP.INVENTARIO_PRODUTO", "VORTA_FIS.APURACAO_ICMS", "VORTA_NFE.NOTA_FISCAL",
          "VORTA_MAT.NOTA_DEVOLUCAO", "VORTA_MAT.ENTRADA_NOTA_DEVOLUCAO", "VORTA_FIN.PARAMETROS"})
      db.exec(std::string("DELETE FROM ") + t);
    // These rows stay between cases, so their settings go back to null; one left behind would
    // carry its check into the next case.
    db.exec(
        "UPDATE VORTA.CONFIG_VORTA SET VALIDA_SITUACAO_NE_FECHAMENTO = NULL, "
        "APROVACAO_PAGAMENTO = NULL");
    db.exec("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET ATUALIZA_ESTOQUE_ENTRADA = NULL");
  }
}

// A failure while closing leaves the database as it found it: the marks on
// the returned lots, the validation's rows, the payables' observation and
// the replication switch of the session.
TEST_F(FechamentoTest, AFailureWhileClosingWritesNothingAndLeavesReplicationOff) {
  NotaComItem();
  LoteDevolvido();
  // The item now says 60 against products of 100, so the validation has a divergence to write;
  // without one, the zero count below would prove nothing.
  db.exec("UPDATE VORTA_MAT.ITEM_ENTRADA SET VALOR_TOTAL = 60");
  struct Caso {
    const char* nome;
    const char* gatilho;
  };
  // The first trigger stops the write of the observation. The second fires only when the situation
  // changes, so other updates of the note pass; IS NOT also compares nulls.
  const Caso casos[] = {
      {"the payables' observation fails",
       "CREATE TRIGGER OBS_PRESA BEFORE UPDATE OF OBSERVACAO ON \"vorta_fin.titulo_pagar\" "
       "BEGIN SELECT RAISE(ABORT, 'titulo bloqueado'); END"},
      {"the note's save fails",
       "CREATE TRIGGER NOTA_PRESA BEFORE UPDATE ON \"vorta_mat.nota_entrada\" "
       "WHEN NEW.SITUACAO IS NOT OLD.SITUACAO BEGIN SELECT RAISE(ABORT, 'nota bloqueada'); END"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    ASSERT_EQ(sqlite3_exec(db.connection().Native(), c.gatilho, nullptr, nullptr, nullptr),
              SQLITE_OK);
    NaNota([&](Detalhe& d) {
      d.b_conferir_nota->userClick();
      // The screen's record has to fall back as well, or the clerk would see a situation that was
      // not saved.
      EXPECT_EQ(d.Nota()->FieldByName("SITUACAO")->AsString(), "A");
      EXPECT_EQ(d.EnviaWebHooks, "N");
    });
    // One failed closing reports one error; taking it leaves the count at zero for the next case.
    EXPECT_EQ(takeErrors().size(), 1u);
    EXPECT_EQ(Situacao(), "A");
    EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA_DIVERGENCIA"), 0);
    EXPECT_TRUE(Coluna("SELECT DATA_FIM_PROCESSO FROM VORTA_VEN.LOTE_DEVOLUCAO").IsNull());
    EXPECT_TRUE(Coluna("SELECT OBSERVACAO FROM VORTA_FIN.TITULO_PAGAR").IsNull());
    EXPECT_EQ(db.value("SELECT VORTA.PKG_RPL.REPLICATION_MODE FROM DUAL").AsInteger(), 0);
    // A transaction left open would let the reads above see unsaved values on this same
    // connection.
    EXPECT_FALSE(db.connection().InTransaction());
    // Both drops run in each round; the one whose trigger does not exist fails, and its result is
    // ignored.
    sqlite3_exec(db.connection().Native(), "DROP TRIGGER OBS_PRESA", nullptr, nullptr, nullptr);
    sqlite3_exec(db.connection().Native(), "DROP TRIGGER NOTA_PRESA", nullptr, nullptr, nullptr);
  }
}

// A value that reaches the record of a note stored closed, cancelled,
// denied or awaiting analysis (a control the situation left unlocked) is
// refused by the save the clerk presses, or by the one the tab change makes,
// and the note stays as stored.
TEST_F(FechamentoTest, ASaveOfALockedNoteRefusesWhatTheScreenLetThrough) {
  struct Caso {
    const char* situacao;
    const char* descricao;
  };
  const Caso casos[] = {
      {"F", "fechada"}, {"C", "cancelada"}, {"R", "denegada"}, {"O", "aguardando análise"}};
  // One note serves all four cases: a refused save leaves its total at 100, so changing the
  // situation is enough.
  NotaComItem();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.situacao);
    db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET SITUACAO = '" + std::string(c.situacao) + "'");
    NaNota([&](Detalhe& d) {
      TQuery* n = d.Nota();
      // A locked note's record may not be in edit state, and a field takes a value only in an
      // editing state.
      if (n->State() != dsEdit) n->Edit();
      // Set on the record itself, past the controls, to stand for a value that got by the locked
      // screen.
      n->FieldByName("TOTAL_PRODUTOS")->SetValue(Variant(999.0));
      ui.expectDlg(mtError, "Operação não permitida! A Nota de Entrada 101 está " +
                                std::string(c.descricao) + ", portanto não pode ser alterada.");
      // Where the situation disables the save button, changing the tab triggers the save that must
      // refuse.
      if (d.B_Grava->Enabled())
        d.B_Grava->userClick();
      else
        d.PageControl1->userSelect(d.TabSheetCusto);
      // The stored value goes back into the record before NaNota leaves the screen, so the 999 is
      // not carried into the exit.
      n->FieldByName("TOTAL_PRODUTOS")->SetValue(Variant(100.0));
    });
    EXPECT_EQ(Situacao(), c.situacao);
    EXPECT_EQ(Coluna("SELECT TOTAL_PRODUTOS FROM VORTA_MAT.NOTA_ENTRADA").AsFloat(), 100);
  }
}

}  // namespace
