// Saving, closing and reopening a note on the earlier detail screen: the
// database's validation decides the closing situation, reopening undoes
// what closing marked, and a refusal or a failure leaves the note as stored.
#include "frame/RotinasAuditoria.h"
#include "frame/tests/FaultInjection.h"
#include "incoming_earlier/tests/EarlierTest.h"
#include "platform/db/Fields.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

class NotaEntradaFechamentoTest : public EarlierTest {
 protected:
  std::string Situacao(int sequencial = 1) {
    return db
        .value("SELECT SITUACAO FROM VORTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = " +
               std::to_string(sequencial))
        .AsString();
  }
};

TEST_F(NotaEntradaFechamentoTest, ClosingTakesTheSituationTheValidationGives) {
  struct Caso {
    const char* nome;
    bool item;
    bool resolvida;  // a divergence found before and resolved since
    std::string situacao;
  };
  const Caso casos[] = {{"items adding up to the products", true, false, "F"},
                        {"a resolved divergence left", true, true, "F"},
                        {"no items", false, false, "D"}};
  int n = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    ++n;
    InsereNota({n, 100 + n});
    if (c.item) ItemConferido(n, 100);
    if (c.resolvida)
      db.exec(
          "INSERT INTO VORTA_MAT.NOTA_ENTRADA_DIVERGENCIA (ID_NOTA_ENTRADA_DIVERGENCIA, "
          "SEQUENCIAL_NOTA_ENTRADA, TIPO, SITUACAO, DESCRICAO) VALUES (:N, :S, 'O', 'R', 'Nota sem "
          "itens')",
          {{"N", Variant(900 + n)}, {"S", Variant(n)}});
    NaNotaAntiga(100 + n, [&](TF_Nota_Entrada_Detalhe& d) {
      d.b_conferir_nota->userClick();
      bool mostrou = false;
      for (const auto& r : ui.log())
        mostrou |= r.kind == DialogKind::ModalForm && r.text == "TF_Consulta_Divergencia_Detalhe";
      EXPECT_EQ(mostrou, c.situacao == "D");
      if (c.situacao == "D") {
        EXPECT_EQ(d.Q_Compra->FieldByName("OCORRENCIA")->AsString(), "Nota sem itens");
      }
      EXPECT_EQ(d.b_conferir_nota->Caption, c.situacao == "F" ? "&Reabrir Nota" : "&Fechar Nota");
      EXPECT_EQ(d.NotaFechada(), c.situacao == "F");
      if (c.situacao == "D")
        ui.expectDlg(mtConfirmation,
                     "Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?")
            .reply(mrYes);
      SaiSemGravar(d, d.MainTable);
    });
    EXPECT_EQ(Situacao(n), c.situacao);
  }
  ui.verifyAllConsumed();
}

// "&Grava" on an open note closes it first, unless its divergences were
// settled.
TEST_F(NotaEntradaFechamentoTest, SavingAnOpenNoteRunsTheConferenceFirst) {
  InsereNota({1, 101});
  ItemConferido(1, 100);
  InsereNota({2, 102, "V", kHoje, kBoiGordo, 1, kCompra, {{"DATA_BAIXA_DIVERGENCIA", "45365"}}});
  ItemConferido(2, 100);
  NaNotaAntiga(101, [&](TF_Nota_Entrada_Detalhe& d) { d.B_Grava->userClick(); });
  EXPECT_EQ(Situacao(1), "F");
  NaNotaAntiga(102, [&](TF_Nota_Entrada_Detalhe& d) {
    d.DBEdit7->typeAndLeave("100,00");
    d.B_Grava->userClick();
  });
  EXPECT_EQ(Situacao(2), "V");
}

class NotaEntradaAuditoriaTest : public EarlierTest {
 protected:
  NotaEntradaAuditoriaTest() : EarlierTest("ANA") {
    db.exec("UPDATE VORTA.CONFIG_VORTA SET ATIVA_LOG_AUDITORIA = 0");
    PermiteLogAuditoria = true;
  }
  ~NotaEntradaAuditoriaTest() override { PermiteLogAuditoria = false; }
};

TEST_F(NotaEntradaAuditoriaTest, ANewNumberIsWrittenToTheAuditOnce) {
  InsereNota({1, 101});
  ItemConferido(1, 100);
  NaNotaAntiga(101, [&](TF_Nota_Entrada_Detalhe& d) {
    d.DBEdit4->typeAndLeave("111");
    d.B_Grava->userClick();
  });
  EXPECT_EQ(db.value("SELECT NOTA_ENTRADA FROM VORTA_MAT.NOTA_ENTRADA").AsInteger(), 111);
  EXPECT_EQ(db.value("SELECT COUNT(*) FROM VORTA.LOG_VORTA WHERE FORM = 'F_Nota_Entrada_Detalhe' "
                     "AND ACTION = 'update' AND OBSERVACAO LIKE '(Alteração) Numero Antigo da "
                     "Nota: 101 - Numero Novo da Nota: 111 - Usuário: ANA - Data: %'")
                .AsInteger(),
            1);
}

TEST_F(NotaEntradaFechamentoTest, ReopeningUndoesWhatClosingMarked) {
  InsereNota({1,
              101,
              "F",
              kHoje,
              kBoiGordo,
              1,
              kCompra,
              {{"DATA_BAIXA_DIVERGENCIA", "45365"}, {"USUARIO_BAIXA_DIVERGENCIA", "'ANA'"}}});
  ItemConferido(1, 100);
  db.exec(
      "INSERT INTO VORTA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, ID_ENTIDADE, "
      "NUMERO_NOTA_ENTRADA, SERIE, DATA_FIM_PROCESSO, USUARIO_FIM_PROCESSO) VALUES (1, 150, 101, "
      "'1', 45365, 'ANA')");
  db.exec(
      "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_NOTA_ENTRADA, "
      "CODIGO_EMPRESA, VALOR, ORIGEM, OBSERVACAO) VALUES (9, 1, 1, 100, 'M', '10 - SAL GROSSO')");
  NaNotaAntiga(101, [&](TF_Nota_Entrada_Detalhe& d) {
    ASSERT_EQ(d.b_conferir_nota->Caption, "&Reabrir Nota");
    d.b_conferir_nota->userClick();
    EXPECT_EQ(d.b_conferir_nota->Caption, "&Fechar Nota");
    SaiSemGravar(d, d.MainTable);
  });
  EXPECT_EQ(Situacao(), "A");
  EXPECT_TRUE(db.value("SELECT DATA_BAIXA_DIVERGENCIA FROM VORTA_MAT.NOTA_ENTRADA").IsNull());
  EXPECT_TRUE(db.value("SELECT DATA_FIM_PROCESSO FROM VORTA_VEN.RECEPCAO_PRODUTO").IsNull());
  EXPECT_TRUE(db.value("SELECT OBSERVACAO FROM VORTA_FIN.TITULO_PAGAR").IsNull());
}

// What forbids reopening is found before anything is written.
TEST_F(NotaEntradaFechamentoTest, ReopeningIsRefusedBeforeAnythingIsWritten) {
  db.exec("UPDATE VORTA.CONFIG_VORTA SET APROVACAO_PAGAMENTO = 1");
  db.exec("INSERT INTO VORTA_FIN.PARAMETROS (CODIGO_EMPRESA) VALUES (1)");
  db.exec(
      "INSERT INTO VORTA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, DESCRICAO, "
      "NECESSITA_APROVACAO) VALUES (1, 'DUPLICATA', 0)");
  struct Caso {
    const char* nome;
    std::string origem;
    int aprovaNoFechamento;
    TMsgDlgType tipo;
    std::string mensagem;  // empty: reopened
  };
  const Caso casos[] = {
      {"a note the system generated", "A", 0, mtWarning,
       "Essa Nota de Entrada foi gerada automaticamente pelo sistema e não poderá ser reaberta. "
       "Por favor Verifique."},
      {"payables already approved", "M", 0, mtError,
       "Os títulos a pagar dessa nota já passaram por aprovação financeira! Por favor efetue o "
       "cancelamento da aprovação para depois reabrir a nota!"},
      {"approved, but approval comes with closing", "M", 1, mtInformation, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    db.exec("DELETE FROM VORTA_FIN.TITULO_PAGAR");
    db.exec("DELETE FROM VORTA_MAT.NOTA_ENTRADA");
    InsereNota({1, 101, "F"});
    db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET ORIGEM = :O", {{"O", Variant(c.origem)}});
    db.exec(
        "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_NOTA_ENTRADA, "
        "CODIGO_EMPRESA, VALOR, ORIGEM, SEQUENCIAL_ESPECIE_TITULO, SITUACAO_APROVACAO, "
        "OBSERVACAO) VALUES (9, 1, 1, 100, 'M', 1, 'A', 'ITENS')");
    db.exec("UPDATE VORTA_FIN.PARAMETROS SET APROVA_TITULO_FECHAMENTO_NOTA = :A",
            {{"A", Variant(c.aprovaNoFechamento)}});
    NaNotaAntiga(101, [&](TF_Nota_Entrada_Detalhe& d) {
      if (!c.mensagem.empty()) ui.expectDlg(c.tipo, c.mensagem);
      d.b_conferir_nota->userClick();
      SaiSemGravar(d, d.MainTable);
    });
    EXPECT_EQ(Situacao(), c.mensagem.empty() ? "A" : "F");
    EXPECT_EQ(db.value("SELECT OBSERVACAO FROM VORTA_FIN.TITULO_PAGAR").IsNull(),
              c.mensagem.empty());
    ui.verifyAllConsumed();
  }
}

TEST_F(NotaEntradaFechamentoTest, ClosingAndReopeningAreWholeOrNothing) {
  InsereNota({1, 101});
  ItemConferido(1, 100);
  db.exec(
      "INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_NOTA_ENTRADA, "
      "CODIGO_EMPRESA, VALOR, ORIGEM) VALUES (9, 1, 1, 100, 'M')");
  for (const char* acao : {"closing", "reopening"}) {
    SCOPED_TRACE(acao);
    NaNotaAntiga(101, [&](TF_Nota_Entrada_Detalhe& d) {
      FaultedSave save;
      save.Name = std::string("the note's ") + acao;
      save.Save = [&] { d.b_conferir_nota->userClick(); };
      ExpectWholeOrNothing(save);
      // The next case starts from what this one stored.
      d.b_conferir_nota->userClick();
      SaiSemGravar(d, d.MainTable);
    });
  }
  EXPECT_EQ(Situacao(), "A");
}

// Under a database that fails at each statement, a stored note's header
// changed and saved, and closed by the save, stops at the end of its save
// or its closing; a failure while the clerk leaves the supplier's edit (the
// save's first statements) is told like any other.
TEST_F(NotaEntradaFechamentoTest, AHeadersSaveIsWholeOrNothing) {
  InsereNota({1, 101});
  ItemConferido(1, 100);
  NaNotaAntiga(101, [&](TF_Nota_Entrada_Detalhe& d) {
    d.tbsTransporte->PageControl()->userSelect(d.tbsTransporte);
    d.DBEditPlacaVeiculo->typeAndLeave("ABC1D23");
    FaultedSave save;
    save.Name = "an earlier incoming note's header";
    // The save closes the note in a save of its own once it is saved.
    save.Steps = true;
    save.Save = [&] { d.B_Grava->userClick(); };
    ExpectWholeOrNothing(save);
    SaiSemGravar(d, d.MainTable);
  });
}

}  // namespace
