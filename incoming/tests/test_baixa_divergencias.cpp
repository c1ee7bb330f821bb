// Writing off a closed note's warnings: directly with a justification, or as
// a request to the approval workflow, and who may do it.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "frame/U_Login_Confirmacao.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/U_Nota_Entrada_Novo.h"
#include "incoming/tests/IncomingTest.h"
#include "platform/db/Fields.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

using namespace vorta;

namespace {

// Starts from note 101 in situation V and lets each test choose the divergences the validation
// will find. Two ways lead to the window: NaNota for the note with warnings, and
// ListaNotaDoConsole for a divergent note of a company that uses the console, where the test opens
// the note itself.
class BaixaDivergenciasTest : public IncomingTest {
 protected:
  using Detalhe = TF_Nota_Entrada_Detalhe_Novo;

  BaixaDivergenciasTest() {
    InsereNota({1, 101, "V"});
    // The tests change these two parameter rows with UPDATE, which would silently do nothing if
    // the rows did not exist.
    db.exec("INSERT INTO VORTA_MAT.NOTA_ENTRADA_PARAMETROS (CODIGO_EMPRESA) VALUES (1)");
    db.exec("INSERT INTO VORTA_MAT.PARAMETRO_MATERIAIS (CODIGO_EMPRESA) VALUES (1)");
  }
  // The validation finds these divergences: (TIPO, TIPO_DIVERGENCIA).
  void Divergencias(std::vector<std::pair<std::string, std::string>> linhas) {
    // In TIPO, O marks a mandatory divergence, which blocks the write-off, and A one that can be
    // written off with a justification.
    ValidacaoEncontra(std::move(linhas));
  }

  void NaNota(const std::function<void(Detalhe&)>& acao) {
    AbreLista();
    // The list is filtered by situation; this box brings in the notes in situation V.
    lista->CkbAdvertencia->SetChecked(true);
    lista->btnLocaliza->userClick();
    // A failed ASSERT leaves only this helper. It comes before the handler is registered, so no
    // handler is left waiting for a window that never opens.
    ASSERT_TRUE(lista->Q_Nota_Entrada->Locate("NOTA_ENTRADA", Variant(101)));
    ui.onModal<Detalhe>([&](Detalhe& d) {
      acao(d);
      SaiSemGravar(d, d.Nota());
    });
    lista->B_Altera->userClick();
  }
  // The note, divergent, on a company that resolves divergences in the
  // purchase console, with the console's rows; the list shows it.
  void ListaNotaDoConsole(std::initializer_list<const char*> linhas) {
    // Situation D needs the divergent filter below, where NaNota ticks the one for warnings.
    db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA SET SITUACAO = 'D'");
    db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA_PARAMETROS SET UTILIZA_CONSOLE_DIVERGENCIA = 1");
    for (const char* sql : linhas) db.exec(sql);
    AbreLista();
    lista->CkbDivergentes->SetChecked(true);
    lista->btnLocaliza->userClick();
    ASSERT_TRUE(lista->Q_Nota_Entrada->Locate("NOTA_ENTRADA", Variant(101)));
  }
  Variant Coluna(const char* coluna) {
    // Reads the stored row and not the window's dataset, so a test can use it while the window is
    // open to see what has really been written.
    return db.value(std::string("SELECT ") + coluna +
                    " FROM VORTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 1");
  }
};

TEST_F(BaixaDivergenciasTest, AJustifiedWriteOffClosesTheNoteAndACancelLeavesIt) {
  Divergencias({{"A", "NF"}});
  NaNota([&](Detalhe& d) {
    ASSERT_TRUE(d.b_baixar->Enabled());
    // An empty justification stands for the cancel: the note must still be in V, and the button
    // must work again for the second try.
    JustificaBaixa("");
    d.b_baixar->userClick();
    EXPECT_EQ(d.Nota()->FieldByName("SITUACAO")->AsString(), "V");
    JustificaBaixa("conferido com o fornecedor");
    d.b_baixar->userClick();
    EXPECT_EQ(d.EnviaWebHooks, "S");
    // A written-off note counts as closed, so the same button now offers to reopen it.
    EXPECT_EQ(d.b_conferir_nota->Caption, "&Reabrir Nota");
    // Panel36 shows a direct write-off and pnlWorkflow a request; the workflow test expects the
    // opposite pair.
    EXPECT_TRUE(d.Panel36->Visible());
    EXPECT_FALSE(d.pnlWorkflow->Visible());
    EXPECT_EQ(d.txtJustificativaBaixaDivergencia->Text(), "conferido com o fornecedor");
    EXPECT_EQ(d.txtUsuarioBaixaDivergencia->Text(), db.value("SELECT USER FROM DUAL").AsString());
    EXPECT_FALSE(d.txtDataBaixaDivergencia->Text().empty());
  });
  // The window was left without saving, so F shows that the write-off stores its own result at
  // once.
  EXPECT_EQ(Coluna("SITUACAO").AsString(), "F");
  EXPECT_EQ(Coluna("JUSTIFICATIVA_BAIXA_DIVERGEN").AsString(), "conferido com o fornecedor");
  EXPECT_EQ(Coluna("USUARIO_BAIXA_DIVERGENCIA").AsString(),
            db.value("SELECT USER FROM DUAL").AsString());
  EXPECT_FALSE(Coluna("DATA_BAIXA_DIVERGENCIA").IsNull());
}

TEST_F(BaixaDivergenciasTest, WhatStopsAWriteOff) {
  // One refusal: the divergences found, the SQL that sets the company up for it, and the dialog
  // expected in answer.
  struct Caso {
    const char* nome;
    std::vector<std::pair<std::string, std::string>> linhas;
    std::vector<std::string> prepara;
    TMsgDlgType tipo;
    std::string mensagem;
  };
  // The first case mixes O and A to show that a single mandatory divergence is enough to refuse.
  // The second has only an A, so its refusal comes from the RF type together with stock control 2.
  const Caso casos[] = {
      {"a mandatory divergence",
       {{"O", "NF"}, {"A", "NF"}},
       {},
       mtInformation,
       "É necessário resolver todas as divergências do tipo \"Obrigatório!\""},
      {"a physical reception with stock control 2",
       {{"A", "RF"}},
       {"UPDATE VORTA.CONFIG_VORTA SET VERSAO_CONTROLE_ESTOQUE = 2"},
       mtWarning,
       "Não é possível baixar divergências do tipo Recepção Física."},
      {"the workflow with a mandatory divergence",
       {{"O", "NF"}},
       {"UPDATE VORTA_MAT.NOTA_ENTRADA_PARAMETROS SET FORMA_BAIXAR_DIVERGENCIA = 1"},
       mtInformation,
       "Para baixar divergências pelo workflow é necessário resolver todas as divergências do "
       "tipo \"Obrigatório!\""},
  };
  for (const Caso& c : casos) {
    // Names the case in a failure message, as the three share the same checks.
    SCOPED_TRACE(c.nome);
    Divergencias(c.linhas);
    for (const std::string& sql : c.prepara) db.exec(sql);
    NaNota([&](Detalhe& d) {
      ui.expectDlg(c.tipo, c.mensagem);
      d.b_baixar->userClick();
    });
    // A refusal must leave the note in V and create no workflow request either.
    EXPECT_EQ(Coluna("SITUACAO").AsString(), "V");
    EXPECT_EQ(db.count("VORTA_MAT.APROVACAO_DIVERGENCIA_WORKFLOW"), 0);
    // NaNota opens the list anew in each round, so this round's list has to go first.
    FechaLista();
    // The rounds share one database. Without this reset, the stock control 2 of the second case
    // would still be set in the third.
    db.exec("UPDATE VORTA.CONFIG_VORTA SET VERSAO_CONTROLE_ESTOQUE = NULL");
    db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA_PARAMETROS SET FORMA_BAIXAR_DIVERGENCIA = 0");
  }
}

// Only a user listed for the company, proving their password, writes off.
TEST_F(BaixaDivergenciasTest, AListedUserMustConfirmTheWriteOff) {
  Divergencias({{"A", "NF"}});
  // Turns the user check on; the other tests leave it off and meet no login.
  db.exec("UPDATE VORTA_MAT.PARAMETRO_MATERIAIS SET PERMITE_BAIXAR_DIVERGENCIA_NE = 1");
  // Both users have the same password and only MARIA is listed, so JOAO can be refused only for
  // the missing permission.
  db.addUser("MARIA", "segredo");
  db.addUser("JOAO", "segredo");
  db.exec(
      "INSERT INTO VORTA_MAT.PARAMETRO_MATERIAIS_USUARIO_CP (CODIGO_EMPRESA, USUARIO) VALUES (1, "
      "'MARIA')");
  auto login = [&](const char* usuario, const char* senha) {
    // Captured by value: the handler runs at the later click, when this lambda has returned and
    // its parameters are gone.
    ui.onModal<TF_Login_Confirmacao>([=](TF_Login_Confirmacao& l) {
      l.Usuario->typeAndLeave(usuario);
      l.Senha->typeText(senha);
      l.pressKey(VK_RETURN);
      // A refused password keeps the login open with mrNone; the cancel closes it, or the modal
      // window would never end.
      if (l.ModalResult() == mrNone) l.B_Cancela->userClick();
    });
  };
  NaNota([&](Detalhe& d) {
    // The order goes from the outer check inwards: a wrong password, a right one without
    // permission, then both in order. Only the last try reaches the justification.
    login("MARIA", "errada");
    ui.expectDlg(mtError, "Senha e usuário não combinam !");
    d.b_baixar->userClick();
    login("JOAO", "segredo");
    ui.expectDlg(mtWarning,
                 "ATENÇÃO! Usuário sem permissão para Baixar Divergência!\rVerifique em "
                 "Parâmetros de Materiais, aba Compras, sub-aba Usuários!");
    d.b_baixar->userClick();
    // Read while the window is still open, to show that neither refused try touched the note.
    EXPECT_EQ(Coluna("SITUACAO").AsString(), "V");
    login("MARIA", "segredo");
    JustificaBaixa("ok");
    d.b_baixar->userClick();
  });
  EXPECT_EQ(Coluna("SITUACAO").AsString(), "F");
}

// In workflow mode the write-off is a request: a pending row, and the note
// waits locked with only the divergences' reopening offered.
TEST_F(BaixaDivergenciasTest, AWorkflowRequestIsRecordedAndLocksTheNote) {
  Divergencias({{"A", "NF"}});
  // The value 1 makes the write-off button send a request instead of closing the note.
  db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA_PARAMETROS SET FORMA_BAIXAR_DIVERGENCIA = 1");
  NaNota([&](Detalhe& d) {
    JustificaBaixa("aguardando o comprador");
    d.b_baixar->userClick();
    EXPECT_TRUE(d.b_reabrir->Enabled());
    EXPECT_FALSE(d.b_baixar->Enabled());
    EXPECT_FALSE(d.FecharNota1->Enabled);
    EXPECT_FALSE(d.DBEdit8->Enabled());
    // Saving stays possible although the fields and the closing of the note are locked.
    EXPECT_TRUE(d.B_Grava->Enabled());
    EXPECT_FALSE(d.Panel36->Visible());
    EXPECT_TRUE(d.pnlWorkflow->Visible());
  });
  // The request does not close the note: it stays in V with the justification on its own row,
  // while the pending workflow row has its JUSTIFICATIVA still null.
  EXPECT_EQ(Coluna("SITUACAO").AsString(), "V");
  EXPECT_EQ(Coluna("JUSTIFICATIVA_BAIXA_DIVERGEN").AsString(), "aguardando o comprador");
  EXPECT_EQ(db.count("VORTA_MAT.APROVACAO_DIVERGENCIA_WORKFLOW",
                     "SEQUENCIAL_NOTA_ENTRADA = 1 AND SITUACAO = 'P' AND JUSTIFICATIVA IS NULL"),
            1);
}

// With the purchase-divergence console, a divergence taken into an open
// occurrence is listed apart, and the note can be sent to analysis and
// brought back while nothing was resolved there.
TEST_F(BaixaDivergenciasTest, TheConsolesDivergencesGoToAnalysisAndComeBackUntilResolved) {
  // Divergence 10 is mandatory and 11 is not; items 50 and 51 put both into the pending occurrence
  // 5.
  ListaNotaDoConsole({
      "INSERT INTO VORTA_MAT.NOTA_ENTRADA_DIVERGENCIA (ID_NOTA_ENTRADA_DIVERGENCIA, "
      "SEQUENCIAL_NOTA_ENTRADA, TIPO, TIPO_DIVERGENCIA, SITUACAO, DESCRICAO) VALUES (10, 1, "
      "'O', 'NO', 'P', 'PRECO ACIMA DA ORDEM'), (11, 1, 'A', 'NF', 'P', 'PESO')",
      "INSERT INTO VORTA_MAT.NOTA_ENTRADA_OCORRENCIA (ID_NOTA_ENTRADA_OCORRENCIA, SITUACAO) "
      "VALUES (5, 'P')",
      "INSERT INTO VORTA_MAT.NOTA_ENTRADA_OCORR_ITEM (ID_NOTA_ENTRADA_OCORR_ITEM, "
      "ID_NOTA_ENTRADA_OCORRENCIA, ID_NOTA_ENTRADA_DIVERGENCIA, TIPO_DIVERGENCIA, SITUACAO) "
      "VALUES (50, 5, 10, 'NO', 'P'), (51, 5, 11, 'NF', 'P')",
  });
  // An ASSERT that fails in the helper ends only the helper, so the test must stop here by itself.
  if (HasFatalFailure()) return;
  ui.onModal<Detalhe>([&](Detalhe& d) {
    d.PageControl1->userSelect(d.TabSheetConferencia);
    ASSERT_TRUE(d.tbsDivergenciaCompra->TabVisible);
    // The note's page lists only what is not in the console.
    EXPECT_EQ(d.Q_Compra->RecordCount(), 0);
    d.pgcConferencia->userSelect(d.tbsDivergenciaCompra);
    ASSERT_EQ(d.Q_DivergenciaCompra->RecordCount(), 2);
    EXPECT_EQ(d.txtIdOcorrencia->Text(), "5");
    EXPECT_EQ(d.txtSituacaoOcorrencia->Text(), "Pendente");
    // The mandatory one in red; the selected row white on dark blue.
    TcxGridDBTableView* v = d.cxGridDBTableView1;
    // The selection hides a row's own colour, so the focus goes to row 1 to see row 0 in red, then
    // to row 0 to see row 1 in black.
    v->SetFocusedRowIndex(1);
    EXPECT_EQ(v->CellStyle(0, v->GetColumnByFieldName("TIPO")).TextColor, clRed);
    EXPECT_EQ(v->CellStyle(1, v->GetColumnByFieldName("TIPO")).TextColor, clWhite);
    v->SetFocusedRowIndex(0);
    EXPECT_EQ(v->CellStyle(1, v->GetColumnByFieldName("TIPO")).TextColor, clBlack);
    // One button sends and undoes, and its caption tells which comes next; the steps below depend
    // on starting from the sending side.
    ASSERT_EQ(d.b_EnviarAnalise->Caption, "Enviar para Análise");
    ui.expectDlg(mtConfirmation,
                 "Confirma o envio das divergências da Nota Fiscal de Entrada para Análise?")
        .reply(mrYes);
    d.b_EnviarAnalise->userClick();
    // Sending moves the note from D to O and stores it at once.
    EXPECT_EQ(Coluna("SITUACAO").AsString(), "O");
    EXPECT_EQ(d.b_EnviarAnalise->Caption, "Desfazer Envio");
    EXPECT_FALSE(d.B_Grava->Enabled());
    const char* desfazer =
        "Deseja \"desfazer\" o envio das divergências da Nota Fiscal de Entrada para Análise?";
    // Resolves divergence 10 behind the open window, as the console would. The undo must notice it
    // from the database, since nothing in the window was refreshed.
    db.exec(
        "UPDATE VORTA_MAT.NOTA_ENTRADA_DIVERGENCIA SET SITUACAO = 'R' WHERE "
        "ID_NOTA_ENTRADA_DIVERGENCIA = 10");
    ui.expectDlg(mtConfirmation, desfazer).reply(mrYes);
    // Two dialogs answer one click: the confirmation comes first, and only after the yes is the
    // undo refused.
    ui.expectDlg(mtWarning,
                 "É necessário desfazer a Resolução no Console de Divergências Compras "
                 "Suprimentos antes de Desfazer o Envio!");
    d.b_EnviarAnalise->userClick();
    EXPECT_EQ(Coluna("SITUACAO").AsString(), "O");
    // With no WHERE clause, both divergences are pending again and the undo can go through.
    db.exec("UPDATE VORTA_MAT.NOTA_ENTRADA_DIVERGENCIA SET SITUACAO = 'P'");
    ui.expectDlg(mtConfirmation, desfazer).reply(mrYes);
    d.b_EnviarAnalise->userClick();
    EXPECT_EQ(d.b_EnviarAnalise->Caption, "Enviar para Análise");
    // The divergences are still there after the undo, so leaving the window asks once more; the
    // answer must be prepared before the exit.
    ui.expectDlg(mtConfirmation,
                 "Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?")
        .reply(mrYes);
    SaiSemGravar(d, d.Nota());
  });
  lista->B_Altera->userClick();
  // The undo brings the note back to D and leaves nothing in SITUACAO_ANTERIOR.
  EXPECT_EQ(Coluna("SITUACAO").AsString(), "D");
  EXPECT_TRUE(Coluna("SITUACAO_ANTERIOR").IsNull());
}

}  // namespace

// A divergence the console resolved shows how it was resolved, why, and who
// created and approved the resolution.
TEST_F(BaixaDivergenciasTest, AResolvedDivergenceShowsItsResolutionAndWhoTookIt) {
  // The row shown joins three sources: divergence 10 gives its description, occurrence type 3 the
  // name of the resolution, and item 50 the justification and the two users. The item's situation
  // A is what appears as "Aprovada".
  ListaNotaDoConsole({
      "INSERT INTO VORTA_MAT.NOTA_ENTRADA_DIVERGENCIA (ID_NOTA_ENTRADA_DIVERGENCIA, "
      "SEQUENCIAL_NOTA_ENTRADA, TIPO, TIPO_DIVERGENCIA, SITUACAO, DESCRICAO) VALUES (10, 1, "
      "'O', 'NO', 'R', 'PRECO ACIMA DA ORDEM')",
      "INSERT INTO VORTA_MAT.NOTA_ENTRADA_OCORRENCIA (ID_NOTA_ENTRADA_OCORRENCIA, SITUACAO) "
      "VALUES (5, 'R')",
      "INSERT INTO VORTA_MAT.OCORRENCIAS_COMPRAS (ID_OCORRENCIAS_COMPRAS, DESCRICAO, "
      "NECESSITA_JUSTIFICATIVA, NECESSITA_APROVACAO, OPERACAO) VALUES (3, 'ACEITA COM "
      "DESCONTO', 1, 1, 'A')",
      "INSERT INTO VORTA_MAT.NOTA_ENTRADA_OCORR_ITEM (ID_NOTA_ENTRADA_OCORR_ITEM, "
      "ID_NOTA_ENTRADA_OCORRENCIA, ID_NOTA_ENTRADA_DIVERGENCIA, TIPO_DIVERGENCIA, SITUACAO, "
      "ID_OCORRENCIAS_COMPRAS, JUSTIFICATIVA, USUARIO_CRIACAO, DATA_CRIACAO, "
      "USUARIO_APROVACAO, DATA_APROVACAO) VALUES (50, 5, 10, 'NO', 'A', 3, 'DESCONTO NA "
      "PROXIMA COMPRA', 'ANA', 45300, 'BETO', 45301)",
  });
  if (HasFatalFailure()) return;
  ui.onModal<Detalhe>([&](Detalhe& d) {
    d.PageControl1->userSelect(d.TabSheetConferencia);
    ASSERT_TRUE(d.tbsDivergenciaResolvida->TabVisible);
    d.pgcConferencia->userSelect(d.tbsDivergenciaResolvida);
    TcxGridDBTableView* v = d.view_ItensOcorencias;
    ASSERT_EQ(d.Q_ItensOcorencias->RecordCount(), 1);
    // Two columns share the heading "Usuário", one for who created and one for who approved, so
    // they are looked up by field name and not by heading.
    struct {
      const char* campo;
      const char* titulo;
      const char* valor;
    } colunas[] = {
        {"DESCRICAO_OCORRENCIA_COMPRAS", "Ocorrência", "ACEITA COM DESCONTO"},
        {"JUSTIFICATIVA", "Justificativa", "DESCONTO NA PROXIMA COMPRA"},
        {"USUARIO_CRIACAO", "Usuário", "ANA"},
        {"USUARIO_APROVACAO", "Usuário", "BETO"},
        {"DESCRICAO_DIVERGENCIA", "Divergência", "PRECO ACIMA DA ORDEM"},
        {"DESCRICAO_SITUACAO", "Situação", "Aprovada"},
    };
    for (const auto& c : colunas) {
      SCOPED_TRACE(c.campo);
      TcxGridDBColumn* coluna = v->GetColumnByFieldName(c.campo);
      // Stops before a missing column is dereferenced on the next line.
      ASSERT_NE(coluna, nullptr);
      EXPECT_EQ(coluna->Caption, c.titulo);
      EXPECT_EQ(d.Q_ItensOcorencias->FieldByName(c.campo)->AsString(), c.valor);
    }
    // The question on leaving comes up here too, though the only divergence has been resolved in
    // the console.
    ui.expectDlg(mtConfirmation,
                 "Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?")
        .reply(mrYes);
    SaiSemGravar(d, d.Nota());
  });
  lista->B_Altera->userClick();
}
