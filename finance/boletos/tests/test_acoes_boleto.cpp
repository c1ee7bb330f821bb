// The boleto tab of the receivable detail, driven as the clerk does.
#include <gmock/gmock.h>

#include <cstdlib>

#include "finance/boletos/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "finance/boletos/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"
#include "finance/receivables/AberturaTituloReceber.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/tests/ReceberTest.h"
#include "frame/U_Notify.h"
#include "frame/U_Preview.h"
#include "platform/os/Files.h"
#include "platform/os/Shell.h"

namespace vorta {
namespace {

// Clicks the boleto buttons of a receivable's detail and of the list's batch, then checks three
// results: the dialogs shown, the calls handed to the shell and the rows left in the database. The
// base fixture stores title 1 with a homologated bank account; the derived fixtures add what
// conversions and credit-bureau items need. The order within a test matters: rows are changed
// before the screen opens, unless the test is about a change behind its back, and answers are
// queued in `ui` before the click that raises the dialogs. Handlers run inside that click, so
// whatever they find is kept in locals captured by reference.
class AcoesBoleto : public ReceberTest {
 protected:
  // The recorder takes the shell's place before any test body runs, so a boleto that is viewed
  // ends up in `shell.Calls`, where a test can read it.
  AcoesBoleto() {
    Shell::SetRunner(&shell);
    // The rows hang together by their keys: bank 237 names account 31, account 31 belongs to
    // branch 3 of bank 237 and to company 1, and the homologation row joins kind 7 to account 31.
    // Changing one of these numbers means changing it in every row that refers to it.
    for (
        const char* sql : {
            "UPDATE VORTA_FIS.EMPRESA SET CNPJ = '11222333000181' WHERE CODIGO_EMPRESA = 1",
            "INSERT INTO VORTA_FIN.CARTEIRA (CODIGO_CARTEIRA, CARTEIRA_IMPRESSAO) VALUES ('09', '09')",
            "INSERT INTO VORTA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, "
            "CODIGO_CARTEIRA) VALUES (7, 'BOLETO', 'CO', '09')",
            "INSERT INTO VORTA_FIN.BANCO (CODIGO_BANCO, NOME, SEQUENCIAL_CONTA_CORRENTE) VALUES "
            "(237, 'BRADESCO', 31)",
            "INSERT INTO VORTA_FIN.AGENCIA (SEQUENCIAL_AGENCIA, CODIGO_BANCO, NUMERO_AGENCIA) "
            "VALUES (3, 237, '1234')",
            "INSERT INTO VORTA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_BANCO, "
            "SEQUENCIAL_AGENCIA, CODIGO_EMPRESA, NUMERO_CONTA, DIGITO, NOME, NUMERO_BOLETO, "
            "CODIGO_CEDENTE) VALUES (31, 237, 3, 1, '0012345', '6', 'COBRANCA', 0, '12345')",
            "INSERT INTO VORTA_FIN.HOMOLOGACAO_BOLETO (ID_HOMOLOGACAO_BOLETO, ID_ESPECIE_COBRANCA, "
            "SEQUENCIAL_CONTA_CORRENTE, HOMOLOGADO) VALUES (1, 7, 31, 1)",
        })
      db.exec(sql);
    // Title 1 is worth 150 and carries the same kind 7, bank 237 and account 31 as the
    // homologation row, so a boleto can be made for it without more setup.
    InsereTitulo(1, 150, "NF1-1", 30,
                 {{"ID_ESPECIE_COBRANCA", "7"},
                  {"CODIGO_BANCO", "237"},
                  {"SEQUENCIAL_CONTA_CORRENTE", "31"}});
  }
  // The destructor's body runs before the members are destroyed, so the runner is reset while
  // `shell` still exists and no pointer to it outlives the fixture.
  ~AcoesBoleto() override { Shell::SetRunner(nullptr); }
  ShellRecorder shell;
};

// The first click finds no boleto and leads through the question to the dialog; the second finds
// the one just made and hands it to the shell. No dialog is queued for the second click.
TEST_F(AcoesBoleto, ViewOffersANewBoletoWhichTheDialogGeneratesAndViewShowsAfterwards) {
  NoTitulo(1, [&](TF_Titulo_Receber_Novo_Detalhe& d) {
    d.PageControl1->userSelect(d.TabBoleto);
    // Queued ahead of the click because the question and the dialog after it both run before
    // `userClick` returns.
    ui.expectDlg(mtWarning, "ATENÇÃO: Não existe Boleto Gerado. Deseja gerar?").reply(mrYes);
    ui.onModal<TF_Titulo_Receber_Novo_Detalhe_Boleto>(
        [&](TF_Titulo_Receber_Novo_Detalhe_Boleto& f) {
          // The justification is typed before the boleto is made, since it is stored with the
          // boleto's row; the count at the end of the test looks for this text.
          f.mmJustificativa->SetText("primeira emissao");
          f.B_Visualiza->userClick();
          f.B_Sair->userClick();
        });
    d.AcoesBoleto->btnVisualizaBoleto->userClick();
    EXPECT_EQ(d.qryTituloReceberBoleto->RecordCount(), 1);
    // Emptied so that the single call counted below can only come from the second click, not from
    // the view inside the dialog.
    shell.Calls.clear();
    d.AcoesBoleto->btnVisualizaBoleto->userClick();
    ASSERT_EQ(shell.Calls.size(), 1u);
    // The last argument of the recorded call holds the file, whose name contains "Tit".
    EXPECT_NE(shell.Calls[0].back().find("Tit"), std::string::npos);
  });
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER_BOLETO", "JUSTIFICATIVA = 'primeira emissao'"), 1);
}

// A title paid through the card checkout gets no new boleto: of the tab's
// buttons only "Visualiza" and "Envia" stay.
TEST_F(AcoesBoleto, ACardAuthorisedTitleKeepsOnlyViewAndSend) {
  // No WHERE is needed, as title 1 is the only one in the table. The code is stored before the
  // detail opens, so the buttons are set from it.
  db.exec("UPDATE VORTA_FIN.TITULO_RECEBER SET SUPPLIER_CODIGO_AUTORIZACAO = 'A1B2'");
  NoTitulo(1, [&](TF_Titulo_Receber_Novo_Detalhe& d) {
    d.PageControl1->userSelect(d.TabBoleto);
    TAcoesBoletoTitulo& a = *d.AcoesBoleto;
    EXPECT_TRUE(a.btnVisualizaBoleto->Enabled());
    EXPECT_TRUE(a.btnEnvia->Enabled());
    EXPECT_FALSE(a.btnNovoBoleto->Enabled());
    EXPECT_FALSE(a.btnComplementar->Enabled());
    EXPECT_FALSE(a.btnSubstituirBoleto->Enabled());
  });
}

TEST_F(AcoesBoleto, AnAccountNotHomologatedOpensNoDialog) {
  // The homologation row has three states in these tests. Without a row the boleto is refused, as
  // here; with HOMOLOGADO null the boleto is made with a warning box; with 1 it is made without
  // one, provided the account's configuration has not changed.
  db.exec("DELETE FROM VORTA_FIN.HOMOLOGACAO_BOLETO");
  NoTitulo(1, [&](TF_Titulo_Receber_Novo_Detalhe& d) {
    d.PageControl1->userSelect(d.TabBoleto);
    ui.expectBox("ATENÇÃO: Não está homologada a impressão de boleto").containing();
    d.AcoesBoleto->btnNovoBoleto->userClick();
  });
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER_BOLETO"), 0);
}

// The list's batch over three ticked titles, the second settled: the dialog
// once, boletos for the first and third, the reason for the second.
TEST_F(AcoesBoleto, TheListsBatchAsksOnceAndRecordsWhatCouldNotBeDone) {
  // Both titles get the bank data of title 1, so that the settlement of title 2 is the one thing
  // that sets it apart.
  for (int t : {2, 3})
    InsereTitulo(t, 150, "NF" + std::to_string(t) + "-1", 30,
                 {{"ID_ESPECIE_COBRANCA", "7"},
                  {"CODIGO_BANCO", "237"},
                  {"SEQUENCIAL_CONTA_CORRENTE", "31"}});
  // A settlement date is what makes title 2 settled for the batch.
  db.exec(
      "UPDATE VORTA_FIN.TITULO_RECEBER SET DATA_BAIXA = DATA_EMISSAO WHERE "
      "SEQUENCIAL_TITULO_RECEBER = 2");
  // The account is in homologation: each boleto keeps the key of its
  // configuration (scrambled with the installation's key).
  db.exec("UPDATE VORTA_FIN.HOMOLOGACAO_BOLETO SET HOMOLOGADO = NULL");
  setenv("VORTA_CHAVE_CRIPTOGRAFA", "chave-da-instalacao", 1);
  TListaTituloReceber lista;
  lista.Abre(Variant(0), Variant(0), "S", "S", "S");
  TF_Titulo_Receber_Novo& l = lista.Lista();
  l.b_SelecionarTodos->userClick();
  int mostrado = 0;
  // The question is in the plural because three titles are ticked; the tests with a single title
  // expect its singular form.
  ui.expectDlg(mtConfirmation, "Confirma a geração dos boletos dos Títulos selecionados?")
      .reply(mrYes);
  // One box for each boleto made in homologation: titles 1 and 3 raise one each, and the refused
  // title 2 raises none.
  ui.expectBox("ATENÇÃO! Conta Corrente em Homologação!");
  ui.expectBox("ATENÇÃO! Conta Corrente em Homologação!");
  ui.onModal<TF_Titulo_Receber_Novo_Detalhe_Boleto>(
      [&](TF_Titulo_Receber_Novo_Detalhe_Boleto& f) {
        // Counts the openings, because the dialog must serve the whole batch and not come up again
        // for the third title.
        ++mostrado;
        f.mmJustificativa->SetText("lote de boletos");
        f.B_Imprime->userClick();
      },
      true);
  l.LoteBoleto->b_Boleto->userClick();
  EXPECT_EQ(mostrado, 1);
  // The text typed once reaches both boletos, so the batch carries the dialog's answers from one
  // title to the next.
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER_BOLETO", "JUSTIFICATIVA = 'lote de boletos'"), 2);
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER_BOLETO", "SEQUENCIAL_TITULO_RECEBER = 2"), 0);
  // The refusal of title 2 is stored as a row for that title instead of stopping the batch, which
  // still goes on to title 3.
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEB_INCONSISTENCIA",
                     "SEQUENCIAL_TITULO_RECEBER = 2 AND MENSAGEM = 'Não é permitido gerar boleto "
                     "de títulos liquidados!'"),
            1);
  // Each boleto made in homologation leaves one history row, so two here.
  EXPECT_EQ(db.count("VORTA_FIN.HISTORICO_HOMOLOGACAO"), 2);
  // The environment belongs to the whole process, so the key is taken out again to keep it from
  // reaching the tests that run afterwards.
  unsetenv("VORTA_CHAVE_CRIPTOGRAFA");
}

// A homologated account whose payment place changed since: the batch gives
// the title no boleto, records why, and shows what changed.
TEST_F(AcoesBoleto, TheBatchShowsTheDivergencesOfAChangedHomologatedAccount) {
  // The test has two rounds. The first makes a boleto in homologation, which keeps the key of the
  // configuration; the second runs with the account homologated and the bank's payment place
  // changed, so the key no longer fits.
  setenv("VORTA_CHAVE_CRIPTOGRAFA", "chave-da-instalacao", 1);
  // Each round opens a new list, so that it reads the rows as they stand then. `depois` queues
  // what the round expects after the boleto dialog, and so has to run before the click.
  auto lote = [&](const std::function<void()>& depois) {
    TListaTituloReceber lista;
    lista.Abre(Variant(0), Variant(0), "S", "S", "S");
    TF_Titulo_Receber_Novo& l = lista.Lista();
    l.b_SelecionarTodos->userClick();
    ui.expectDlg(mtConfirmation, "Confirma a geração do boleto do Título selecionado?")
        .reply(mrYes);
    ui.onModal<TF_Titulo_Receber_Novo_Detalhe_Boleto>(
        [&](TF_Titulo_Receber_Novo_Detalhe_Boleto& f) {
          f.mmJustificativa->SetText("lote de boletos");
          f.B_Imprime->userClick();
        });
    depois();
    l.LoteBoleto->b_Boleto->userClick();
  };
  db.exec("UPDATE VORTA_FIN.HOMOLOGACAO_BOLETO SET HOMOLOGADO = NULL");
  lote([&] { ui.expectBox("ATENÇÃO! Conta Corrente em Homologação!"); });
  // Without this boleto no configuration would have been keyed, and the second round would prove
  // nothing.
  ASSERT_EQ(db.count("VORTA_FIN.TITULO_RECEBER_BOLETO"), 1);

  // The account becomes homologated first and the payment place changes afterwards; that change is
  // the divergence the second round must find.
  db.exec("UPDATE VORTA_FIN.HOMOLOGACAO_BOLETO SET HOMOLOGADO = 1");
  db.exec("UPDATE VORTA_FIN.BANCO SET LOCAL_PAGAMENTO = 'SOMENTE NO BRADESCO'");
  // The boletos go before the titles they refer to.
  db.exec("DELETE FROM VORTA_FIN.TITULO_RECEBER_BOLETO");
  db.exec("DELETE FROM VORTA_FIN.TITULO_RECEBER");
  // A fresh title without a boleto replaces title 1. It is alone in the list, so the singular
  // question in `lote` holds for this round too.
  InsereTitulo(
      2, 150, "NF2-1", 30,
      {{"ID_ESPECIE_COBRANCA", "7"}, {"CODIGO_BANCO", "237"}, {"SEQUENCIAL_CONTA_CORRENTE", "31"}});
  // Filled inside the preview's handler and read after the click, when the preview has already
  // been closed.
  std::vector<std::string> textos;
  lote([&] {
    ui.onModal<TF_Preview>([&](TF_Preview& p) {
      // A page holds items of several kinds; `get_if` gives null for those that are not text, and
      // they are passed over.
      for (const Page& pagina : p.ppViewer1->Report()->Generate().Pages)
        for (const PageItem& item : pagina.Items)
          if (const auto* t = std::get_if<TextItem>(&item)) textos.push_back(t->Text);
      p.B_Sair->userClick();
    });
  });
  unsetenv("VORTA_CHAVE_CRIPTOGRAFA");
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER_BOLETO"), 0);
  // LIKE fixes only the beginning of the message, so the text that follows "Chave inválida!" may
  // vary.
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEB_INCONSISTENCIA",
                     "SEQUENCIAL_TITULO_RECEBER = 2 AND MENSAGEM LIKE 'Chave inválida!%'"),
            1);
  // Compares whole items: each text expected below must be printed as one item of its own, not as
  // part of a longer one.
  auto mostra = [&](const std::string& texto) {
    return std::find(textos.begin(), textos.end(), texto) != textos.end();
  };
  EXPECT_TRUE(mostra("Divergências Homologação Boleto"));
  // The report joins columns of the fixture's rows: the bank's code and name give "237 -
  // BRADESCO", and account number 0012345, digit 6 and name COBRANCA give "0012345-6 - COBRANCA".
  EXPECT_TRUE(mostra("237 - BRADESCO"));
  EXPECT_TRUE(mostra("0012345-6 - COBRANCA"));
  EXPECT_TRUE(mostra("Local Pagamento"));
  EXPECT_TRUE(mostra("SOMENTE NO BRADESCO"));
}

// A title received in part is for "Complementar": the batch stops at it,
// before any boleto is made for it.
TEST_F(AcoesBoleto, TheBatchStopsAtATitleReceivedInPart) {
  // A receipt of 50 against a title of 150 leaves it open but with a receipt history, which is
  // what the batch refuses.
  db.exec(
      "INSERT INTO VORTA_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_RECEBIMENTO_FATURA, "
      "SEQUENCIAL_TITULO_RECEBER, VALOR_BRUTO, VALOR_LIQUIDO) VALUES (1, 1, 50, 50)");
  TListaTituloReceber lista;
  lista.Abre(Variant(0), Variant(0), "S", "S", "S");
  TF_Titulo_Receber_Novo& l = lista.Lista();
  l.b_SelecionarTodos->userClick();
  // Only the question is queued and no boleto dialog, because the batch ends before it would open.
  ui.expectDlg(mtConfirmation, "Confirma a geração do boleto do Título selecionado?").reply(mrYes);
  l.LoteBoleto->b_Boleto->userClick();
  // Unlike a settled title, whose reason goes to the inconsistency table, this one ends the batch
  // with an error shown to the clerk.
  const std::vector<ShownError> erros = takeErrors();
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_EQ(erros[0].Shown,
            "Operação não permitida porque o título já possui histórico de recebimento. Por "
            "favor utilize a opção Complementar!");
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER_BOLETO"), 0);
}

// A stored boleto of the title, made `dias` days ago.
void Boleto(TestDatabase& db, int id, int titulo, const std::string& arquivo, int dias) {
  db.exec(
      "INSERT INTO VORTA_FIN.TITULO_RECEBER_BOLETO (ID_TITULO_RECEBER_BOLETO, "
      "SEQUENCIAL_TITULO_RECEBER, NOME_ARQUIVO, BOLETO_IMPRESSO, DATA_CRIACAO, ORIGEM, "
      "VALOR_BOLETO) VALUES (:I, :T, :A, :B, SYSDATE - :D, 'M', 150)",
      {{"I", Variant(id)},
       {"T", Variant(titulo)},
       {"A", Variant(arquivo)},
       {"B", Variant(Bytes{'%', 'P', 'D', 'F', static_cast<uint8_t>('0' + id)})},
       {"D", Variant(dias)}});
}

// The batch checks each title as the title's boleto tab does: a title of a
// note whose NF-e is not authorised gets no boleto, and a stored boleto that
// can no longer be printed is a reason the clerk sees.
TEST_F(AcoesBoleto, TheBatchChecksEachTitleAsTheTabDoes) {
  // Each of the three titles ends differently: title 1 gets a boleto, title 2 is held back by its
  // note, and title 3 has a boleto that disappears before it can be printed.
  for (int t : {2, 3})
    InsereTitulo(t, 150, "NF" + std::to_string(t) + "-1", 30,
                 {{"ID_ESPECIE_COBRANCA", "7"},
                  {"CODIGO_BANCO", "237"},
                  {"SEQUENCIAL_CONTA_CORRENTE", "31"}});
  // Title 2 reaches the unauthorised note in two steps: its relation row points to outgoing note
  // 900, and that one points to electronic note 5, with status 'P' and number 4321. The number
  // comes back in the message expected below.
  db.exec(
      "INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO, NUMERO_DOCUMENTO) VALUES (5, "
      "'P', '4321')");
  db.exec(
      "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, "
      "CODIGO_CLIENTE, ID_NOTA_FISCAL) VALUES (900, 4321, 1, 10, 5)");
  db.exec(
      "INSERT INTO VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
      "SEQUENCIAL_NOTA_SAIDA) VALUES (2, 900)");
  // Must be stored before the list opens, so that the list knows title 3 as having a boleto;
  // deleting it later, with the list open, is what makes the printing fail.
  Boleto(db, 1, 3, "Tit3.pdf", 0);
  // The account is in homologation, so each boleto made says so.
  db.exec("UPDATE VORTA_FIN.HOMOLOGACAO_BOLETO SET HOMOLOGADO = NULL");
  setenv("VORTA_CHAVE_CRIPTOGRAFA", "chave-da-instalacao", 1);
  TListaTituloReceber lista;
  lista.Abre(Variant(0), Variant(0), "S", "S", "S");
  TF_Titulo_Receber_Novo& l = lista.Lista();
  l.b_SelecionarTodos->userClick();
  // Title 3's boleto goes while the list is on screen.
  db.exec("DELETE FROM VORTA_FIN.TITULO_RECEBER_BOLETO");
  ui.expectDlg(mtConfirmation, "Confirma a geração dos boletos dos Títulos selecionados?")
      .reply(mrYes);
  // A single box, since title 1 is the only one that gets a new boleto.
  ui.expectBox("ATENÇÃO! Conta Corrente em Homologação!");
  ui.onModal<TF_Titulo_Receber_Novo_Detalhe_Boleto>([&](TF_Titulo_Receber_Novo_Detalhe_Boleto& f) {
    f.mmJustificativa->SetText("lote de boletos");
    f.B_Imprime->userClick();
  });
  l.LoteBoleto->b_Boleto->userClick();
  unsetenv("VORTA_CHAVE_CRIPTOGRAFA");
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER_BOLETO", "SEQUENCIAL_TITULO_RECEBER = 1"), 1);
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER_BOLETO", "SEQUENCIAL_TITULO_RECEBER = 2"), 0);
  EXPECT_EQ(db.value("SELECT NUMERO_TITULO_BANCO FROM VORTA_FIN.TITULO_RECEBER WHERE "
                     "SEQUENCIAL_TITULO_RECEBER = 2")
                .AsString(),
            ".");
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEB_INCONSISTENCIA",
                     "SEQUENCIAL_TITULO_RECEBER = 2 AND MENSAGEM = 'Só é possível visualizar o "
                     "boleto se a Nota Fiscal 4321 estiver Autorizada!'"),
            1);
  // Title 3 gets a reason and not a replacement: the batch set out to print its stored boleto, and
  // does not make a new one when that is gone.
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEB_INCONSISTENCIA",
                     "SEQUENCIAL_TITULO_RECEBER = 3 AND MENSAGEM = 'Não foi possível imprimir o "
                     "boleto gerado do título!'"),
            1);
  // The list shows the two titles with their reasons.
  ASSERT_TRUE(l.Q_Titulo_Receber->Locate("CHAVE", Variant(2)));
  // The list was never reopened by the test, so the count shows that the reasons recorded by the
  // batch reach the rows on screen. Locate is asserted first because a failed search would leave
  // the cursor on another title.
  EXPECT_EQ(l.Q_Titulo_Receber->FieldByName("QTDE_INCONSISTENCIAS")->AsInteger(), 1);
  ASSERT_TRUE(l.Q_Titulo_Receber->Locate("CHAVE", Variant(3)));
  EXPECT_EQ(l.Q_Titulo_Receber->FieldByName("QTDE_INCONSISTENCIAS")->AsInteger(), 1);
}

TEST_F(AcoesBoleto, SendAttachesTheNewestBoletoToTheClientsNotification) {
  // The older boleto is three days old and the newer is from today, so attaching the wrong one
  // shows up in both the file name and the last byte.
  Boleto(db, 1, 1, "Tit1-antigo.pdf", 3);
  Boleto(db, 2, 1, "Tit1-novo.pdf", 0);
  // Proves that the handler ran; otherwise the checks inside it would be skipped without a
  // failure.
  bool composto = false;
  NoTitulo(1, [&](TF_Titulo_Receber_Novo_Detalhe& d) {
    d.PageControl1->userSelect(d.TabBoleto);
    ui.expectDlg(mtConfirmation, "Deseja Gerar Notificação para o Título Selecionado?")
        .reply(mrYes);
    ui.onModal<TF_Notify>([&](TF_Notify& n) {
      composto = true;
      ASSERT_EQ(n.listaAnexos->Count(), 1);
      const TAnexo& anexo = *n.listaAnexos->Objects(0);
      EXPECT_EQ(anexo.nomeArquivo.AsString(), "Tit1-novo.pdf");
      // The attachment is a real file on disk holding the stored bytes; the final '2' is the id of
      // the newer boleto.
      EXPECT_EQ(ReadFileBytes(anexo.caminhoArquivo.AsString()), (Bytes{'%', 'P', 'D', 'F', '2'}));
      ASSERT_EQ(n.ListaEntidades->Count(), 1);
      const TEntidade& e = *n.ListaEntidades->Objects(0);
      EXPECT_EQ(e.idEntidade.AsFloat(), 200);
      // Tags with a value are replaced and the remittance date, which has none here, becomes
      // empty: "<LISTA_ANEXO>|<DATA_REMESSA>|" turns into "Tit1-novo.pdf||".
      EXPECT_EQ(SubstituiVariavelMensagem(e.ListaTags.get(),
                                          "<CLIENTE_RAZAO_SOCIAL> <LISTA_ANEXO>|<DATA_REMESSA>|"),
                "CASA DE CARNES BOM CORTE Tit1-novo.pdf||");
      n.B_Sair->userClick();
    });
    d.AcoesBoleto->btnEnvia->userClick();
  });
  EXPECT_TRUE(composto);
}

// What "Complementar" and "Substituir" refuse, each with the reason that
// points the clerk to the other or to what is missing.
struct CasoConversao {
  // Becomes the last part of the test's name, so it must be unique in the list and use only
  // letters, digits and underscores, as googletest requires.
  const char* nome;
  // True presses "Complementar", false presses "Substituir".
  bool complementar;
  // What title 1 has before the click: a stored boleto, a receipt, the instruction withdrawing it
  // from the bank, and an origin in an earlier conversion.
  bool boleto, historico, retirada, convertido;
  // Read only when there is a message; the cases that open the dialog carry a value that is not
  // used.
  TMsgDlgType tipo;
  const char* mensagem;  // nullptr: the conversion dialog opens
};

// Adds the company's cancellation instruction, code 6, to the base fixture. The withdrawal row of
// a case uses the same code, and the refusals quote it as "(6)", so the three must change
// together.
class ConversaoBoleto : public AcoesBoleto, public ::testing::WithParamInterface<CasoConversao> {
 protected:
  ConversaoBoleto() {
    db.exec(
        "INSERT INTO VORTA_VEN.PARAMETROS (CODIGO_EMPRESA, CODIGO_INSTRUCAO_CANCELAMENTO) "
        "VALUES (1, 6)");
  }
};

TEST_P(ConversaoBoleto, EachRefusalTellsTheClerkWhy) {
  const CasoConversao& c = GetParam();
  if (c.boleto) Boleto(db, 1, 1, "Tit1.pdf", 0);
  if (c.historico)
    db.exec(
        "INSERT INTO VORTA_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_RECEBIMENTO_FATURA, "
        "SEQUENCIAL_TITULO_RECEBER, VALOR_BRUTO, VALOR_LIQUIDO) VALUES (1, 1, 50, 50)");
  if (c.retirada)
    db.exec(
        "INSERT INTO VORTA_FIN.INSTRUCAO_TITULO (CODIGO_INSTRUCAO_COBRANCA, "
        "SEQUENCIAL_TITULO_RECEBER, DATA) VALUES (6, 1, SYSDATE)");
  // Title 1 is the destination of this conversion, not its source: it came from title 99 by way of
  // a boleto conversion ('B').
  if (c.convertido)
    db.exec(
        "INSERT INTO VORTA_FIN.ITEM_CONVERSAO_RECEBER (SEQUENCIAL_ITEM_CONVERSAO, "
        "SEQUENCIAL_CONVERSAO, SEQUENCIAL_TITULO_ORIGEM, SEQUENCIAL_TITULO_DESTINO, ORIGEM) "
        "VALUES (1, 1, 99, 1, 'B')");
  bool aberto = false;
  NoTitulo(1, [&](TF_Titulo_Receber_Novo_Detalhe& d) {
    d.PageControl1->userSelect(d.TabBoleto);
    // Exactly one of the two is queued: either the refusal's message or the conversion dialog.
    if (c.mensagem)
      ui.expectDlg(c.tipo, c.mensagem);
    else
      ui.onModal<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar>(
          [&](TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar& f) {
            aberto = true;
            // The same dialog serves both buttons; the process letter and the caption tell which
            // one opened it.
            EXPECT_EQ(f.v_origem_processo, c.complementar ? "C" : "S");
            EXPECT_EQ(f.Caption, c.complementar ? "Título a Receber Detalhe - Boleto Complementar"
                                                : "Título a Receber Detalhe - Boleto Substituto");
            f.B_Sair->userClick();
          });
    (c.complementar ? d.AcoesBoleto->btnComplementar : d.AcoesBoleto->btnSubstituirBoleto)
        ->userClick();
    SaiSemGravar(d);
  });
  // The dialog opens exactly when the case has no message, and the count below shows that neither
  // a refusal nor leaving the dialog creates a title.
  EXPECT_EQ(aberto, c.mensagem == nullptr);
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER"), 1);
}

// The last two cases are the accepted ones: a complement needs boleto, receipt and withdrawal, a
// substitute needs boleto and withdrawal but no receipt. Every refused case differs from the
// accepted case of its button in one fact, so the message can only be due to that fact. A new
// refusal should keep to this.
INSTANTIATE_TEST_SUITE_P(
    AcoesBoleto, ConversaoBoleto,
    ::testing::Values(
        CasoConversao{"sem_boleto", true, false, true, true, false, mtInformation,
                      "Não é permitido gerar um complemento se não foi gerado boleto! Por favor, "
                      "verifique!"},
        CasoConversao{"complemento_sem_historico", true, true, false, true, false, mtInformation,
                      "Operação não permitida porque o título não possui histórico de "
                      "recebimento! Por favor utilize a opção Substituir!"},
        CasoConversao{"substituto_com_historico", false, true, true, true, false, mtInformation,
                      "Operação não permitida porque o título já possui histórico de "
                      "recebimento. Por favor utilize a opção Complementar!"},
        CasoConversao{"complemento_sem_retirada", true, true, true, false, false, mtInformation,
                      "Operação não permitida! O título não possui a instrução (6) de retirada "
                      "do banco, ou já está baixado. Por favor verifique!"},
        CasoConversao{"substituto_sem_retirada", false, true, false, false, false, mtInformation,
                      "Operação não permitida! O título não possui a instrução (6) de retirada "
                      "do banco. Por favor verifique!"},
        CasoConversao{"substituto_de_convertido", false, true, false, true, true, mtError,
                      "Não é permitido gerar um Boleto Substituto de um Título que foi originado "
                      "de um Boleto Substituto ou Complementar! "},
        CasoConversao{"complemento", true, true, true, true, false, mtInformation, nullptr},
        CasoConversao{"substituto", false, true, false, true, false, mtInformation, nullptr}),
    [](const ::testing::TestParamInfo<CasoConversao>& i) { return std::string(i.param.nome); });

// The substitute of title NF1-1 (NF1-2 taken) is NF1-3, worth what the
// title owes, and goes away on undo only while it has no boleto.
TEST_F(AcoesBoleto, ASubstituteTitleTakesTheNextFreeNumberAndIsUndoneUntilItsBoletoIsPrinted) {
  // Code 6 is the company's withdrawal instruction, and the next insert records it on title 1;
  // without it the substitute would be refused.
  db.exec(
      "INSERT INTO VORTA_VEN.PARAMETROS (CODIGO_EMPRESA, CODIGO_INSTRUCAO_CANCELAMENTO) "
      "VALUES (1, 6)");
  db.exec(
      "INSERT INTO VORTA_FIN.INSTRUCAO_TITULO (CODIGO_INSTRUCAO_COBRANCA, "
      "SEQUENCIAL_TITULO_RECEBER, DATA) VALUES (6, 1, SYSDATE)");
  // Takes the number NF1-2, so that the substitute has to go on to NF1-3.
  InsereTitulo(2, 80, "NF1-2", 30);
  Boleto(db, 1, 1, "Tit1.pdf", 0);
  // Titles 1 and 2 were inserted with fixed keys, so two values are drawn to move the sequence
  // past them before the conversion takes a key from it.
  for (int i = 0; i < 2; ++i) db.value("SELECT VORTA_FIN.SQ_TITULO_RECEBER.NEXTVAL FROM DUAL");
  // Table and condition in one string, so it serves both as the argument of `count` and after FROM
  // when the key is read. It describes the substitute: next number, the full 150 of title 1, and
  // the same account and kind.
  const std::string gerado =
      "VORTA_FIN.TITULO_RECEBER WHERE NUMERO_TITULO = 'NF1-3' AND VALOR = 150 AND "
      "SEQUENCIAL_CONTA_CORRENTE = 31 AND ID_ESPECIE_COBRANCA = 7 AND SITUACAO = 'A'";
  NoTitulo(1, [&](TF_Titulo_Receber_Novo_Detalhe& d) {
    d.PageControl1->userSelect(d.TabBoleto);
    ui.onModal<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar>(
        [&](TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar& f) {
          EXPECT_EQ(f.edtTitulo->Text(), "NF1-3");
          EXPECT_EQ(f.edtBanco->Text(), "237");
          EXPECT_EQ(f.edtContaCorrente->Text(), "0012345");
          EXPECT_EQ(f.txtValor->Caption, "150,00");
          // There is nothing to print until the conversion has been recorded.
          EXPECT_FALSE(f.b_imprime->Enabled());
          // The key of the new title follows this text, so only the beginning of the message is
          // expected.
          ui.expectDlg(mtInformation, "Conversão realizada com sucesso! Gerado a Chave ")
              .containing();
          f.B_Gravar->userClick();
          EXPECT_EQ(db.count(gerado), 1);
          EXPECT_EQ(db.count("VORTA_FIN.ITEM_CONVERSAO_RECEBER",
                             "SEQUENCIAL_TITULO_ORIGEM = 1 AND ORIGEM = 'B'"),
                    1);
          // One button both records and undoes, and its caption says which comes next; the clicks
          // below therefore depend on their order.
          EXPECT_EQ(f.B_Gravar->Caption, "&Desfazer");
          ui.expectDlg(mtConfirmation, "Deseja realmente desfazer a Conversão do Título?")
              .reply(mrYes);
          ui.expectDlg(mtInformation, "Conversão desfeita com sucesso!");
          f.B_Gravar->userClick();
          EXPECT_EQ(db.count(gerado), 0);
          EXPECT_EQ(f.B_Gravar->Caption, "&Gravar");

          // Recorded a second time after the undo, which shows that the undo freed NF1-3: the same
          // condition finds the new title again.
          ui.expectDlg(mtInformation, "Conversão realizada com sucesso! Gerado a Chave ")
              .containing();
          f.B_Gravar->userClick();
          // The key is read back because it comes from the sequence and differs from that of the
          // title undone before.
          const int novo = static_cast<int>(
              db.value("SELECT SEQUENCIAL_TITULO_RECEBER FROM " + gerado).AsFloat());
          // Without a boleto the new title is printed through the boleto dialog.
          bool impresso = false;
          // Queued from within the outer dialog's handler, as this dialog opens on top of it. It
          // becomes true only if the dialog was opened for the new title and not for title 1.
          ui.onModal<TF_Titulo_Receber_Novo_Detalhe_Boleto>(
              [&](TF_Titulo_Receber_Novo_Detalhe_Boleto& b) {
                impresso = b.SequencialTitulo == novo;
                b.B_Sair->userClick();
              });
          f.b_imprime->userClick();
          EXPECT_TRUE(impresso);
          // The boleto dialog was left without printing, so the boleto is stored directly; from
          // here on the undo must be refused.
          Boleto(db, 2, novo, "TitNovo.pdf", 0);
          ui.expectDlg(mtConfirmation, "Deseja realmente desfazer a Conversão do Título?")
              .reply(mrYes);
          // The refusal comes after the clerk has confirmed, so both the question and the error
          // are expected, in this order.
          ui.expectDlg(mtError, "Operação não permitida o boleto já foi impresso!");
          f.B_Gravar->userClick();
          EXPECT_EQ(db.count(gerado), 1);
          f.B_Sair->userClick();
        });
    d.AcoesBoleto->btnSubstituirBoleto->userClick();
    SaiSemGravar(d);
  });
}

// Remittance 15 holds the credit-bureau boleto item 5 ('B'), worth 230.00
// and covering titles 1 (150.00) and 2 (80.00); title 3 is only under a
// negative-record item ('N') of the same remittance.
class BoletoSerasa : public AcoesBoleto {
 protected:
  // Builds the remittance from the title keys upwards. It stays open; a test that needs it closed
  // calls `FechaRemessa` before opening the detail.
  BoletoSerasa() {
    for (int t : {2, 3})
      InsereTitulo(t, t == 2 ? 80 : 40, "NF" + std::to_string(t) + "-1", 30,
                   {{"ID_ESPECIE_COBRANCA", "7"},
                    {"CODIGO_BANCO", "237"},
                    {"SEQUENCIAL_CONTA_CORRENTE", "31"}});
    // Moves the sequence past the fixed keys 1 to 3, so a title generated for printing gets a
    // higher key. The check for leftover titles with a key above 3 relies on this.
    for (int i = 0; i < 3; ++i) db.value("SELECT VORTA_FIN.SQ_TITULO_RECEBER.NEXTVAL FROM DUAL");
    db.exec("INSERT INTO VORTA_FIN.SERASA_PEFIN (ID_SERASA_PEFIN, NUMERO_REMESSA) VALUES (1, 15)");
    // Each text fills the first four columns, and the part appended after it is the same for both
    // items: remittance 1, company 1, due in 20 days, kind 7.
    for (const char* item : {"5, 'B', 'PEFIN-5', 230", "6, 'N', 'PEFIN-6', 40"})
      db.exec(std::string("INSERT INTO VORTA_FIN.SERASA_PEFIN_ITEM (ID_SERASA_PEFIN_ITEM, "
                          "INDICADOR_TIPO_COMUNICADO, NUMERO_TITULO, VALOR_BOLETO, "
                          "ID_SERASA_PEFIN, CODIGO_EMPRESA, DATA_EMISSAO, DATA_VENCIMENTO, "
                          "ID_ESPECIE_COBRANCA, DATA_BASE) VALUES (") +
              item + ", 1, 1, TRUNC(SYSDATE), TRUNC(SYSDATE) + 20, 7, TRUNC(SYSDATE))");
    // Each triple is document, item and title: titles 1 and 2 fall under item 5, which gives 150 +
    // 80 = 230, and title 3 under item 6.
    for (const char* documento : {"(1, 5, 1)", "(2, 5, 2)", "(3, 6, 3)"})
      db.exec(std::string("INSERT INTO VORTA_FIN.SERASA_PEFIN_ITEM_DOCUMENTO "
                          "(ID_SERASA_PEFIN_ITEM_DOCUMENTO, ID_SERASA_PEFIN_ITEM, "
                          "SEQUENCIAL_TITULO_RECEBER) VALUES ") +
              documento);
  }
  // Sets the closing date and user on every remittance; the fixture has just one.
  void FechaRemessa() {
    db.exec(
        "UPDATE VORTA_FIN.SERASA_PEFIN SET DATA_FECHAMENTO = SYSDATE, USUARIO_FECHAMENTO = "
        "'COBRANCA'");
  }
};

// The detail is opened on title 2, yet the origin grid must list both titles of item 5, because
// the boleto covers them together.
TEST_F(BoletoSerasa, TheTabShowsTheBoletoItemOfTheTitleAndAnOpenRemittanceShowsNoBoleto) {
  NoTitulo(2, [&](TF_Titulo_Receber_Novo_Detalhe& d) {
    std::vector<std::string> abas;
    for (int i = 0; i < d.PageControl1->PageCount(); ++i)
      abas.push_back(d.PageControl1->Pages(i)->Caption);
    // Checks the captions, their number and their order, so a tab added, renamed or moved fails
    // here.
    EXPECT_THAT(abas, ::testing::ElementsAre("Documento", "Instruções", "Boleto", "Negociação",
                                             "Histórico Recebimento", "Conversão", "Serasa/PEFIN",
                                             "Lucros e Perdas", "Observações", "Comentários",
                                             "Comissão", "Hist. Cancelamento Baixa"));
    d.PageControl1->userSelect(d.TabSerasa);
    TcxGridDBTableView* origem = d.GridOrigemSerasaDBTableView1;
    ASSERT_EQ(origem->RowCount(), 2);
    EXPECT_EQ(origem->CellText(0, origem->GetColumnByFieldName("NUMERO_TITULO")), "NF1-1");
    EXPECT_EQ(origem->CellText(1, origem->GetColumnByFieldName("VALOR")), "80,00");
    // The footer adds up the titles of the item, 150,00 + 80,00, and so agrees with the boleto's
    // own value further down.
    EXPECT_EQ(origem->DataController.FooterSummaryText(0), "230,00");
    TcxGridDBTableView* boleto = d.GridBoletoSerasaDBTableView1;
    ASSERT_EQ(boleto->RowCount(), 1);
    EXPECT_EQ(boleto->CellText(0, boleto->GetColumnByFieldName("NUMERO_TITULO")), "PEFIN-5");
    EXPECT_EQ(boleto->CellText(0, boleto->GetColumnByFieldName("VALOR_BOLETO")), "230,00");
    // The button stays enabled while the remittance is open; the refusal comes on the click and
    // gives the remittance number, 15.
    ASSERT_TRUE(d.AcoesBoleto->btnVisualizaBoletoSerasa->Enabled());
    ui.expectDlg(mtError,
                 "Atenção! Não é possivel visualizar o boleto pois a remessa 15 ainda não foi "
                 "fechada. Por favor, verifique!");
    d.AcoesBoleto->btnVisualizaBoletoSerasa->userClick();
  });
  // The refusal comes before anything is written: no title is generated and no item receives a
  // boleto.
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER"), 3);
  EXPECT_EQ(db.count("VORTA_FIN.SERASA_PEFIN_ITEM", "BOLETO_IMPRESSO IS NOT NULL"), 0);
  // A negative record is no boleto: nothing to show or view.
  NoTitulo(3, [&](TF_Titulo_Receber_Novo_Detalhe& d) {
    d.PageControl1->userSelect(d.TabSerasa);
    EXPECT_EQ(d.Q_OrigemSerasa->RecordCount(), 0);
    EXPECT_EQ(d.Q_BoletoSerasa->RecordCount(), 0);
    EXPECT_FALSE(d.AcoesBoleto->btnVisualizaBoletoSerasa->Enabled());
  });
}

// The boleto of a closed remittance's item is printed on a title made for
// it and kept on the item; the title is gone afterwards, and a failure at
// any statement leaves neither the title nor half a boleto.
TEST_F(BoletoSerasa, AClosedItemsBoletoIsKeptOnTheItemAndItsTitleNeverStays) {
  // Closed before the detail opens, otherwise the click would end in the refusal for an open
  // remittance.
  FechaRemessa();
  NoTitulo(1, [&](TF_Titulo_Receber_Novo_Detalhe& d) {
    d.PageControl1->userSelect(d.TabSerasa);
    FaultedSave save;
    save.Name = "credit-bureau boleto";
    save.Save = [&] { d.AcoesBoleto->btnVisualizaBoletoSerasa->userClick(); };
    // Both queries find nothing before the click and nothing after a successful one, so any row is
    // a leftover: a title generated for printing, or an item still pointing to one.
    save.Invariants = {
        "SELECT SEQUENCIAL_TITULO_RECEBER FROM VORTA_FIN.TITULO_RECEBER WHERE "
        "SEQUENCIAL_TITULO_RECEBER > 3",
        "SELECT ID_SERASA_PEFIN_ITEM FROM VORTA_FIN.SERASA_PEFIN_ITEM WHERE "
        "SEQUENCIAL_TITULO_GERADO IS NOT NULL"};
    ExpectWholeOrNothing(save);
    // The runs with failures may end without a stored boleto; one plain click then makes it, so
    // that the checks below have a boleto to look at.
    if (db.count("VORTA_FIN.SERASA_PEFIN_ITEM", "BOLETO_IMPRESSO IS NOT NULL") == 0)
      d.AcoesBoleto->btnVisualizaBoletoSerasa->userClick();
    EXPECT_TRUE(d.Q_BoletoSerasa->FieldByName("SEQUENCIAL_TITULO_GERADO")->IsNull());
  });
  // The generated title and its own boleto row are both gone; what remains is the copy kept on the
  // item.
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER"), 3);
  EXPECT_EQ(db.count("VORTA_FIN.TITULO_RECEBER_BOLETO"), 0);
  const auto item = db.connection()
                        .Run(
                            "SELECT BOLETO_IMPRESSO, NOME_ARQUIVO, LINHA_DIGITAVEL, "
                            "SEQUENCIAL_TITULO_GERADO FROM VORTA_FIN.SERASA_PEFIN_ITEM WHERE "
                            "ID_SERASA_PEFIN_ITEM = 5")
                        .Rows;
  ASSERT_EQ(item.size(), 1u);
  const Bytes pdf = item[0][0].AsBytes();
  ASSERT_GT(pdf.size(), 4u);
  EXPECT_EQ(std::string(pdf.begin(), pdf.begin() + 4), "%PDF");
  // A search backwards limited to position 0 is a test for "starts with".
  EXPECT_EQ(item[0][1].AsString().rfind("Tit", 0), 0u);
  // The digitable line ends with the item's value: 230,00.
  std::string digitos;
  // Drops the dots and spaces of the printed form, leaving the 47 digits of a bank boleto's line.
  for (char c : item[0][2].AsString())
    if (c >= '0' && c <= '9') digitos += c;
  ASSERT_EQ(digitos.size(), 47u);
  // The last ten digits are the amount in centavos, padded with zeros: 230.00 is 23000, so
  // positions 37 to 46 read 0000023000.
  EXPECT_EQ(digitos.substr(37), "0000023000");
  EXPECT_TRUE(item[0][3].IsNull());
  // Shown, not printed.
  ASSERT_FALSE(shell.Calls.empty());
  // Looks at the last argument of the most recent call, which holds the path of the file shown.
  EXPECT_NE(shell.Calls.back().back().find("Merge.pdf"), std::string::npos);
}

}  // namespace
}  // namespace vorta
