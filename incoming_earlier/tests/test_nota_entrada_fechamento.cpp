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

// A return of weight loss that no physical reception counts is not closed
// while the reception comparison leaves a unit to adjust by hand.
TEST_F(NotaEntradaFechamentoTest, AWeightLossNotAdjustedInStockStopsTheClose) {
  for (const char* sql : {
           "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET SOLICITAR_BOLETIM_OCORRENCIA = 1",
           "UPDATE VORTA_VEN.PARAMETROS SET LIMITE_QUEBRA_PESO = 5 WHERE CODIGO_EMPRESA = 1",
           "INSERT INTO VORTA_VEN.MOTIVO_DEVOLUCAO_VENDA (CODIGO_MOTIVO_DEVOLUCAO_VENDA, "
           "DESCRICAO, QUEBRA_PESO) VALUES (3, 'QUEBRA', 1)",
       })
    db.exec(sql);
  // The item is on the note and nothing was received: a unit to adjust.
  for (int recepcao : {0, 1}) {
    SCOPED_TRACE(recepcao);
    const int n = recepcao + 1;
    InsereNota({n, 100 + n});
    ItemConferido(n, 100);
    db.exec("UPDATE VORTA_MAT.ITEM_ENTRADA SET QUANTIDADE = 1 WHERE SEQUENCIAL_NOTA_ENTRADA = :S",
            {{"S", Variant(n)}});
    db.exec(
        "INSERT INTO VORTA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, "
        "SEQUENCIAL_NOTA_ENTRADA, GERA_RECEPCAO_FISICA, CODIGO_MOTIVO_DEVOLUCAO_VENDA) "
        "VALUES (:B, :S, :R, 3)",
        {{"B", Variant(70 + n)}, {"S", Variant(n)}, {"R", Variant(recepcao)}});
    NaNotaAntiga(100 + n, [&](TF_Nota_Entrada_Detalhe& d) {
      if (recepcao == 0)
        ui.expectDlg(mtError,
                     "Existe divergência, por favor verificar na aba conferência, detalhes da "
                     "recepção física (Diferença)!");
      d.b_conferir_nota->userClick();
      SaiSemGravar(d, d.MainTable);
    });
    ui.verifyAllConsumed();
    EXPECT_EQ(Situacao(n), recepcao == 0 ? "A" : "F");
  }
}

// Closed on the financial tab, a note of a category whose titles come from
// elsewhere offers none of its due-date buttons.
TEST_F(NotaEntradaFechamentoTest, ClosingOnTheFinancialTabAppliesTheTitlesRule) {
  db.exec("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET OBRIGATORIO_TITULO_PAGAR = 2");
  InsereNota({1, 101});
  ItemConferido(1, 100);
  NaNotaAntiga(101, [&](TF_Nota_Entrada_Detalhe& d) {
    d.PageControl1->userSelect(d.TabSheetCusto);
    d.b_conferir_nota->userClick();
    ASSERT_TRUE(d.NotaFechada());
    EXPECT_FALSE(d.b_modifica_vencimento->Enabled());
    SaiSemGravar(d, d.MainTable);
  });
  EXPECT_EQ(Situacao(), "F");
}

// With the purchase workflow on, a note of a category that needs no order
// names its requester before it is saved; one that delivers an order does
// not.
TEST_F(NotaEntradaFechamentoTest, ANoteWithoutOrderIsNotSavedWithoutItsRequester) {
  for (const char* sql : {
           "INSERT INTO VORTA_GER.GRUPO_WORKFLOW (ID_GRUPO_WORKFLOW, ID_TABELA_BASE, ATIVO) "
           "VALUES (1, 1, 1)",
           "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET OBRIGATORIO_ORDEM_COMPRA = 0",
           "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES "
           "(400, 400, 'COMPRADOR', 1)",
           "INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE) VALUES "
           "(9, 'COMPRADOR', 400)",
       })
    db.exec(sql);
  InsereNota({1, 101});
  ItemConferido(1, 100);
  NaNotaAntiga(101, [&](TF_Nota_Entrada_Detalhe& d) {
    ASSERT_TRUE(d.panel_Solicitante->Visible());
    d.PageControl1->userSelect(d.TabSheetItens);
    ui.expectDlg(mtError, "Informe o solicitante da ordem de compra!");
    d.B_Grava->userClick();
    EXPECT_TRUE(d.Visible());
    EXPECT_EQ(d.PageControl1->ActivePage(), d.TabSheetDados);
    d.DBEdit11->typeAndLeave("9");
    d.B_Grava->userClick();
  });
  EXPECT_EQ(Situacao(), "F");
  EXPECT_EQ(db.value("SELECT CODIGO_FUNCIONARIO FROM VORTA_MAT.NOTA_ENTRADA").AsInteger(), 9);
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

// The number is typed while the note has no items yet.
TEST_F(NotaEntradaAuditoriaTest, ANewNumberIsWrittenToTheAuditOnce) {
  InsereNota({1, 101});
  NaNotaAntiga(101, [&](TF_Nota_Entrada_Detalhe& d) {
    d.DBEdit4->typeAndLeave("111");
    AceitaDivergencias();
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
  // A category of the freight register: the note has its transport tab.
  db.exec("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET REGISTRO_88_GRF = 1");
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
