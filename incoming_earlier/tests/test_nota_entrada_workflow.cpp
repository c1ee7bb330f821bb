// Writing off a note's divergences on the earlier detail screen: directly,
// closing the note with a justification, or through the approval workflow,
// whose pending request keeps the note locked until it is rejected.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "frame/U_Login_Confirmacao.h"
#include "incoming_earlier/tests/EarlierTest.h"
#include "platform/db/Fields.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Keys.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

class NotaEntradaWorkflowTest : public EarlierTest {
 protected:
  using Detalhe = TF_Nota_Entrada_Detalhe;

  NotaEntradaWorkflowTest() {
    InsereNota({1, 101, "V"});
    ItemConferido(1, 100);
    db.exec("INSERT INTO VORTA_MAT.NOTA_ENTRADA_PARAMETROS (CODIGO_EMPRESA) VALUES (1)");
  }
  void PeloWorkflow() {
    db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA_PARAMETROS SET FORMA_BAIXAR_DIVERGENCIA = 1");
  }
  Variant Coluna(const char* coluna) {
    return db.value(std::string("SELECT ") + coluna +
                    " FROM VORTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 1");
  }
  void Responde(const char* situacao) {
    db.exec("UPDATE VORTA_MAT.APROVACAO_DIVERGENCIA_WORKFLOW SET SITUACAO = :S",
            {{"S", Variant(situacao)}});
  }
  // Locked: only new, save, leave and the reopening of the divergences.
  static void ExpectTravada(Detalhe& d, bool travada) {
    EXPECT_EQ(d.b_reabrir->Enabled(), travada);
    EXPECT_EQ(d.ReabrirDivergencias1->Enabled, travada);
    EXPECT_EQ(d.FecharNota1->Enabled, !travada);
    EXPECT_EQ(d.BaixarDivergencias1->Enabled, !travada);
    EXPECT_EQ(d.b_baixar->Enabled(), !travada);
    EXPECT_EQ(d.b_conferir_nota->Enabled(), !travada);
    EXPECT_EQ(d.b_add_item->Enabled(), !travada);
    EXPECT_EQ(d.DBEdit8->Enabled(), !travada);
    EXPECT_EQ(d.DBEdit8->Color, travada ? clMenu : clWindow);
    EXPECT_EQ(d.DBMemoObservacao->Enabled(), !travada);
    for (TSpeedButton* b : {d.B_Novo, d.B_Grava, d.B_Sair}) EXPECT_TRUE(b->Enabled());
  }
  void FalhaAoGravarNota() {
    ASSERT_EQ(sqlite3_exec(db.connection().Native(),
                           "CREATE TRIGGER NOTA_PRESA_WORKFLOW BEFORE UPDATE ON "
                           "\"vorta_mat.nota_entrada\" BEGIN SELECT RAISE(ABORT, 'nota "
                           "bloqueada'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
  }
  void LiberaGravacaoNota() {
    sqlite3_exec(db.connection().Native(), "DROP TRIGGER NOTA_PRESA_WORKFLOW", nullptr, nullptr,
                 nullptr);
  }
};

TEST_F(NotaEntradaWorkflowTest, AJustifiedWriteOffClosesTheNoteAtOnce) {
  ValidacaoEncontra({{"A", "NF"}});
  NaNotaAntigaSemGravar(101, [&](Detalhe& d) {
    // Writing off on the note itself: no workflow to show or reopen.
    EXPECT_TRUE(d.Panel14->Visible());
    EXPECT_FALSE(d.pnlWorkflow->Visible());
    EXPECT_FALSE(d.b_reabrir->Visible());
    EXPECT_EQ(d.btnProtocolo->Left, 510);
    ASSERT_TRUE(d.b_baixar->Enabled());
    JustificaBaixa("");
    d.b_baixar->userClick();
    EXPECT_EQ(d.MainTable->FieldByName("SITUACAO")->AsString(), "V");
    JustificaBaixa("peso conferido com o fornecedor");
    d.b_baixar->userClick();
    EXPECT_EQ(d.b_conferir_nota->Caption, "&Reabrir Nota");
    EXPECT_EQ(d.FindComponent<TDBEdit>("txtJustificativaBaixaDivergencia")->Text(),
              "peso conferido com o fornecedor");
  });
  EXPECT_EQ(Coluna("SITUACAO").AsString(), "F");
  EXPECT_EQ(Coluna("JUSTIFICATIVA_BAIXA_DIVERGEN").AsString(), "peso conferido com o fornecedor");
  EXPECT_EQ(Coluna("USUARIO_BAIXA_DIVERGENCIA").AsString(),
            db.value("SELECT USER FROM DUAL").AsString());
  EXPECT_FALSE(Coluna("DATA_BAIXA_DIVERGENCIA").IsNull());
  EXPECT_EQ(db.count("VORTA_MAT.APROVACAO_DIVERGENCIA_WORKFLOW"), 0);
}

// A mandatory divergence is refused before any justification is asked, in
// the words of the mode; a resolved one no longer holds the note back.
TEST_F(NotaEntradaWorkflowTest, AMandatoryDivergenceStopsTheWriteOffInEitherMode) {
  struct Caso {
    const char* nome;
    bool workflow;
    const char* mensagem;
  };
  const Caso casos[] = {
      {"directly", false, "É necessário resolver todas as divergências do tipo \"Obrigatório!\""},
      {"through the workflow", true,
       "Para baixar divergências pelo workflow é necessário resolver todas as divergências do "
       "tipo \"Obrigatório!\""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    if (c.workflow) PeloWorkflow();
    ValidacaoEncontra({{"O", "NF"}, {"A", "NF"}});
    NaNotaAntigaSemGravar(101, [&](Detalhe& d) {
      ui.expectDlg(mtInformation, c.mensagem);
      d.b_baixar->userClick();
      EXPECT_EQ(d.MainTable->FieldByName("SITUACAO")->AsString(), "V");
    });
    ui.verifyAllConsumed();
    EXPECT_EQ(Coluna("SITUACAO").AsString(), "V");
    EXPECT_TRUE(Coluna("JUSTIFICATIVA_BAIXA_DIVERGEN").IsNull());
    EXPECT_EQ(db.count("VORTA_MAT.APROVACAO_DIVERGENCIA_WORKFLOW"), 0);
  }
  // The validation keeps a divergence resolved since; it no longer counts.
  ValidacaoEncontra({{"A", "NF"}});
  db.exec(
      "INSERT INTO VORTA_MAT.NOTA_ENTRADA_DIVERGENCIA (ID_NOTA_ENTRADA_DIVERGENCIA, "
      "SEQUENCIAL_NOTA_ENTRADA, TIPO, SITUACAO, DESCRICAO) VALUES (900, 1, 'O', 'R', 'X')");
  NaNotaAntigaSemGravar(101, [&](Detalhe& d) {
    JustificaBaixa("resolvida no console");
    d.b_baixar->userClick();
  });
  EXPECT_EQ(db.count("VORTA_MAT.APROVACAO_DIVERGENCIA_WORKFLOW", "SITUACAO = 'P'"), 1);
}

// A save that fails leaves neither the database nor the record changed: the
// clerk's next save cannot close the note by the way.
TEST_F(NotaEntradaWorkflowTest, AFailedWriteOffLeavesTheNoteAsItWas) {
  ValidacaoEncontra({{"A", "NF"}});
  for (bool workflow : {false, true}) {
    SCOPED_TRACE(workflow ? "through the workflow" : "directly");
    if (workflow) PeloWorkflow();
    NaNotaAntigaSemGravar(101, [&](Detalhe& d) {
      FalhaAoGravarNota();
      JustificaBaixa("conferido");
      d.b_baixar->userClick();
      LiberaGravacaoNota();
      EXPECT_EQ(takeErrors().size(), 1u);
      TQuery* n = d.MainTable;
      EXPECT_EQ(n->FieldByName("SITUACAO")->AsString(), "V");
      for (const char* campo :
           {"JUSTIFICATIVA_BAIXA_DIVERGEN", "USUARIO_BAIXA_DIVERGENCIA", "DATA_BAIXA_DIVERGENCIA"})
        EXPECT_TRUE(n->FieldByName(campo)->IsNull()) << campo;
      EXPECT_EQ(d.EnviaWebHooks, "N");
      EXPECT_FALSE(d.b_reabrir->Enabled());
    });
    EXPECT_EQ(Coluna("SITUACAO").AsString(), "V");
    EXPECT_TRUE(Coluna("JUSTIFICATIVA_BAIXA_DIVERGEN").IsNull());
    EXPECT_EQ(db.count("VORTA_MAT.APROVACAO_DIVERGENCIA_WORKFLOW"), 0);
    EXPECT_FALSE(db.connection().InTransaction());
  }
}

// Pending and endorsed requests lock the note, a rejection frees it, an
// approval leaves it as it was; a new request after a rejection locks it
// again.
TEST_F(NotaEntradaWorkflowTest, TheLatestRequestDecidesWhetherTheNoteIsLocked) {
  PeloWorkflow();
  ValidacaoEncontra({{"A", "NF"}});
  NaNotaAntigaSemGravar(101, [&](Detalhe& d) {
    EXPECT_FALSE(d.Panel14->Visible());
    EXPECT_TRUE(d.pnlWorkflow->Visible());
    EXPECT_TRUE(d.b_reabrir->Visible());
    EXPECT_EQ(d.btnProtocolo->Left, 646);
    ExpectTravada(d, false);
    // Rules of their own keep these as they were.
    EXPECT_FALSE(d.btnProtocolo->Enabled());
    EXPECT_FALSE(d.DBEdit4->Enabled());

    JustificaBaixa("aguardando o comprador");
    d.b_baixar->userClick();
    {
      SCOPED_TRACE("pending");
      ExpectTravada(d, true);
    }
    EXPECT_EQ(d.FindComponent<TDBEdit>("txtSituacaoWorkflow")->Text(), "Pendente");
    for (const char* resposta : {"V", "A"}) {
      SCOPED_TRACE(resposta);
      Responde(resposta);
      d.b_reabrir->userClick();
      ExpectTravada(d, true);
    }
    Responde("R");
    d.ReabrirDivergencias1->userClick();
    {
      SCOPED_TRACE("rejected");
      ExpectTravada(d, false);
      EXPECT_FALSE(d.btnProtocolo->Enabled());
      EXPECT_FALSE(d.DBEdit4->Enabled());
      EXPECT_EQ(d.DBEdit4->Color, clWindow);
      EXPECT_FALSE(d.DBDateEdit1->Enabled());
    }
    JustificaBaixa("corrigido o peso");
    d.b_baixar->userClick();
    {
      SCOPED_TRACE("asked again");
      ExpectTravada(d, true);
    }
  });
  EXPECT_EQ(Coluna("SITUACAO").AsString(), "V");
  EXPECT_EQ(Coluna("JUSTIFICATIVA_BAIXA_DIVERGEN").AsString(), "corrigido o peso");
  EXPECT_EQ(db.count("VORTA_MAT.APROVACAO_DIVERGENCIA_WORKFLOW",
                     "SEQUENCIAL_NOTA_ENTRADA = 1 AND JUSTIFICATIVA IS NULL AND USUARIO = USER"),
            2);
  EXPECT_EQ(db.count("VORTA_MAT.APROVACAO_DIVERGENCIA_WORKFLOW", "SITUACAO = 'P'"), 1);
}

// Opening a note with a request still pending shows it locked; a closed
// note only keeps its reopening of divergences off.
TEST_F(NotaEntradaWorkflowTest, OpeningANoteAppliesItsRequestUnlessTheNoteIsClosed) {
  PeloWorkflow();
  InsereNota({2, 102, "F"});
  ItemConferido(2, 100);
  db.exec(
      "INSERT INTO VORTA_MAT.APROVACAO_DIVERGENCIA_WORKFLOW (ID_APROVACAO_DIVERG_WORKFLOW, "
      "SEQUENCIAL_NOTA_ENTRADA, DATA, USUARIO, SITUACAO, JUSTIFICATIVA) VALUES (1, 1, 45366, "
      "'ANA', 'P', NULL), (2, 2, 45366, 'ANA', 'P', NULL)");
  NaNotaAntigaSemGravar(101, [&](Detalhe& d) { ExpectTravada(d, true); });
  NaNotaAntigaSemGravar(102, [&](Detalhe& d) {
    EXPECT_TRUE(d.b_reabrir->Visible());
    EXPECT_FALSE(d.b_reabrir->Enabled());
    EXPECT_TRUE(d.b_conferir_nota->Enabled());
    EXPECT_EQ(d.b_conferir_nota->Caption, "&Reabrir Nota");
  });
}

TEST_F(NotaEntradaWorkflowTest, AClosedTaxPeriodKeepsTheNoteClosed) {
  db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET SITUACAO = 'F'");
  db.exec(
      "INSERT INTO VORTA_FIS.APURACAO_ICMS (ID_APURACAO_ICMS, CODIGO_EMPRESA, DATA_INICIAL, "
      "DATA_FINAL, DATA_FECHAMENTO) VALUES (1, 1, 45352, 45382, 45383)");
  NaNotaAntigaSemGravar(101, [&](Detalhe& d) {
    ui.expectDlg(mtError,
                 "Não é possível reabrir a nota porque a Apuração ICMS/IPI deste período já está "
                 "fechada. Por favor, reabra a apuração para prosseguir com a reabertura da Nota!");
    d.b_conferir_nota->userClick();
    EXPECT_EQ(d.b_conferir_nota->Caption, "&Reabrir Nota");
  });
  EXPECT_EQ(Coluna("SITUACAO").AsString(), "F");
}

// A product its shipping documents build by composition makes the note one
// of composed items, whether or not it entered as its components; with no
// component rows for it the conference tab still shows no components grid.
TEST_F(NotaEntradaWorkflowTest, AComposedProductOpensIntoItsComponents) {
  db.exec(
      "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, "
      "CODIGO_MATERIAL, ROMANEIO_COMPOSICAO) VALUES (7, 700, 'SAL GROSSO', 10, 1)");
  NaNotaAntigaSemGravar(101, [&](Detalhe& d) {
    d.PageControl1->userSelect(d.TabSheetConferencia);
    EXPECT_TRUE(d.existemItensCompostos());
    EXPECT_FALSE(d.cxGridDBRecepcaoFisicaDet->Control()->Visible());
  });
}

// Physical-reception divergences are not written off while stock is
// controlled by reception; where the company lists who may write off, a
// user not listed is refused after proving their password.
TEST_F(NotaEntradaWorkflowTest, WhoAndWhatMayBeWrittenOff) {
  ValidacaoEncontra({{"A", "RF"}});
  db.exec("UPDATE VORTA.CONFIG_VORTA SET VERSAO_CONTROLE_ESTOQUE = 2");
  NaNotaAntigaSemGravar(101, [&](Detalhe& d) {
    ui.expectDlg(mtWarning, "Não é possível baixar divergências do tipo Recepção Física.");
    d.b_baixar->userClick();
  });
  EXPECT_EQ(Coluna("SITUACAO").AsString(), "V");

  db.exec("UPDATE VORTA.CONFIG_VORTA SET VERSAO_CONTROLE_ESTOQUE = NULL");
  db.exec(
      "INSERT INTO VORTA_MAT.PARAMETRO_MATERIAIS (CODIGO_EMPRESA) SELECT 1 FROM DUAL WHERE NOT "
      "EXISTS (SELECT 1 FROM VORTA_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = 1)");
  db.exec("UPDATE VORTA_MAT.PARAMETRO_MATERIAIS SET PERMITE_BAIXAR_DIVERGENCIA_NE = 1");
  db.addUser("JOAO", "segredo");
  NaNotaAntigaSemGravar(101, [&](Detalhe& d) {
    ui.onModal<TF_Login_Confirmacao>([](TF_Login_Confirmacao& l) {
      l.Usuario->typeAndLeave("JOAO");
      l.Senha->typeText("segredo");
      l.pressKey(VK_RETURN);
    });
    ui.expectDlg(mtWarning,
                 "ATENÇÃO! Usuário sem permissão para Baixar Divergência!\rVerifique em "
                 "Parâmetros de Materiais, aba Compras, sub-aba Usuários!");
    d.b_baixar->userClick();
  });
  EXPECT_EQ(Coluna("SITUACAO").AsString(), "V");
  ui.verifyAllConsumed();
}

}  // namespace
