/*
 * Drives the cancellation, volumes, form-number, confirmation and shipping-login dialogs as a
 * clerk would and checks what they leave behind. Tests that need the notes list first call
 * Romaneio, which writes the rows and puts the invoicing screen on them, and then MostraNota701,
 * which opens the list. Dialog answers are scripted through ui before the click that needs them,
 * because the click runs the modal exchange before it returns. The effects of cancelling are read
 * back with SQL through db, so they are checked in the tables and not just on the screen. Screens
 * and dialogs are shared through global pointers such as F_Nota_Faturada.
 */
#include <ostream>
#include <string>

#include "invoicing/U_ExpedicaoLogin.h"
#include "invoicing/U_Faturamento.h"
#include "invoicing/U_Faturamento_Mensagem.h"
#include "invoicing/U_Nota_Faturada.h"
#include "invoicing/U_Nota_Faturada_Volumes.h"
#include "invoicing/U_Nota_Fiscal_Cancela.h"
#include "invoicing/U_Numero_Nota.h"
#include "invoicing/tests/InvoicingTest.h"
#include "platform/db/Database.h"

namespace vorta {
namespace {

// Romaneio 700 of 15/03/2024 with order 70 invoiced in two printed notes: 71
// (number 701) and 72 (number 702), whose items took lots 1 and 2 of the
// distribution. The invoicing screen stands on the romaneio; order 70 is a
// wholesaler's (its representative is its client) when the case says so.
class NotaDialogosTest : public InvoicingTest {
 protected:
  NotaDialogosTest() {
    // Company 3 is there for the volumes test, which calls Romaneio(3).
    db.exec(
        "INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE) "
        "VALUES (3, 'OUTRA TRES', 'OUTR')");
    // The username matches the session's user, so the rights in this row are the ones the screens
    // find for whoever is clicking.
    db.exec(
        "INSERT INTO VORTA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, USERNAME, ALTERAR_NOTA_SAIDA, "
        "CANCELAR_PEDIDO) VALUES (1, 'VORTA', 1, 1)");
    // The invoicing screen creates the invoiced-notes list with itself.
    F_Faturamento = make<TF_Faturamento>(&Application(), "F_Faturamento");
  }

  // Writes romaneio 700 with its order, item, notes and lots for the given company, then moves the
  // invoicing screen to it. The keys are fixed, so it is called once per test and before
  // MostraNota701. situacaoOutraNota sets the state of note 72 alone; note 71 starts as "I", since
  // it is the one the tests cancel.
  void Romaneio(int empresa, bool atacadista = false, const char* distribuir = "",
                const char* situacaoOutraNota = "I") {
    db.exec(
        "INSERT INTO VORTA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, DISTRIBUIR) "
        "VALUES (700, :E, :H, :D)",
        {{"E", Variant(empresa)}, {"H", Variant(TDateTime(kHoje))}, {"D", Variant(distribuir)}});
    // The order starts as 'F'. The cancellation tests tell by this column whether the order was
    // left alone ('F') or cancelled with its note ('C').
    db.exec(
        "INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, "
        "CODIGO_CLIENTE, SEQUENCIAL_ROMANEIO, SITUACAO) VALUES (70, 7000, :E, 10, 700, 'F')",
        {{"E", Variant(empresa)}});
    db.exec(
        "INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
        "QUANTIDADE, QUANTIDADE_FATURAR) VALUES (1, 70, 10, 10)");
    // The order becomes a wholesaler's through a shared entity: client 10 and representative 4
    // both get ID_ENTIDADE 4, and the representative's commission type is composed as 'R'. The
    // order must also point to representative 4, or the link between the two would not be reached
    // from it.
    if (atacadista) {
      db.exec("UPDATE VORTA_FIN.CLIENTE SET ID_ENTIDADE = 4 WHERE CODIGO_CLIENTE = 10");
      db.exec("INSERT INTO VORTA_FIN.TIPO_COMISSAO (ID_TIPO_COMISSAO, COMPOSICAO) VALUES (4, 'R')");
      db.exec(
          "INSERT INTO VORTA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, ID_TIPO_COMISSAO, "
          "ID_ENTIDADE) VALUES (4, 4, 4)");
      db.exec("UPDATE VORTA_VEN.PEDIDO SET CODIGO_REPRESENTANTE = 4 WHERE SEQUENCIAL_PEDIDO = 70");
    }
    for (int nota : {71, 72}) {
      // The printed number is derived from the key: 71 * 10 - 9 gives 701, and 72 * 10 - 9 gives
      // 711.
      db.exec(
          "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO, "
          "CODIGO_EMPRESA, SITUACAO, SEQUENCIAL_ROMANEIO, CODIGO_CLIENTE, QUANTIDADE_VOLUMES, "
          "ORIGEM) VALUES (:N, :N * 10 - 9, 70, :E, :S, 700, 10, 3, 'A')",
          {{"N", Variant(nota)},
           {"E", Variant(empresa)},
           {"S", Variant(nota == 71 ? "I" : situacaoOutraNota)}});
      // Item keys are ten times the note key, 710 and 720, so a lot can be traced back to its note
      // by ID_ITEM_SAIDA_PRODUTO.
      db.exec(
          "INSERT INTO VORTA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, "
          "SEQUENCIAL_NOTA_SAIDA) VALUES (:N * 10, :N)",
          {{"N", Variant(nota)}});
      // Note 71 takes lot 1 and note 72 takes lot 2, both marked as distributed. A count of
      // DISTRIBUIDO = 1 is therefore 2 at the start, and 1 once the lot of note 71 has been freed.
      db.exec(
          "INSERT INTO VORTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, "
          "DISTRIBUIDO, ID_ITEM_SAIDA_PRODUTO) VALUES (:N - 70, 1, 1, :N * 10)",
          {{"N", Variant(nota)}});
    }
    // Comes last, when the rows the screen is placed on have been written.
    FaturamentoNoRomaneio(700);
  }

  // Shows the notes list standing on note 701.
  void MostraNota701() {
    F_Nota_Faturada->Show();
    // A failed ASSERT leaves this helper but not the calling test, which then goes on with the
    // list on whatever note is current.
    ASSERT_TRUE(F_Nota_Faturada->Q_Nota_Fiscal->Locate("SEQUENCIAL_NOTA_SAIDA", 71));
    // The handler is called directly, so the buttons are worked out for note 71 whether or not
    // Locate had to move the cursor.
    F_Nota_Faturada->Q_Nota_FiscalAfterScroll(*F_Nota_Faturada->Q_Nota_Fiscal);
  }

  // Some callers ask for a PEDIDO column without a WHERE clause. That works while order 70 is the
  // one row in the table, so a test that adds an order must name the key.
  Variant Valor(const std::string& sql) { return db.value(sql); }
};

// ---- cancelling a note --------------------------------------------------------------

struct CasoCancela {
  // Also serves as the generated test's name, so it must be unique and made of characters Google
  // Test accepts there, without spaces or dashes.
  const char* nome;
  int empresa;  // 1 meat (special), 2 trade (ordinary)
  // Written to CALCULO_FATURAMENTO before the dialog opens.
  const char* calculo;
  bool atacadista;  // order 70 is a wholesaler's
  const char* distribuir;
  // Whether the clerk ticks the re-print box before confirming.
  bool reimprimir;
  const char* outraNota;  // the order's other note
  const char* pedido;     // the order's state after
  // Expected REIMPRIMIR_NOTA of the order, with null read as 0.
  int reimprimirNota;
  // Lots still marked as distributed afterwards: 2 when none was freed, 1 when the lot of note 71
  // went back.
  int lotesDistribuidos;
};

// Google Test finds this by argument-dependent lookup, so it has to stay in the namespace of
// CasoCancela. Without it a failing case would be printed as raw bytes.
void PrintTo(const CasoCancela& c, std::ostream* os) { *os << c.nome; }

class CancelaNotaTest : public NotaDialogosTest,
                        public ::testing::WithParamInterface<CasoCancela> {};

// Runs one whole cancellation per case: set the billing method, write the rows, show the list,
// script the dialogs, click, and compare note, order and lots with the case.
TEST_P(CancelaNotaTest, CancelsTheNoteAndLeavesOrderAndLotsAsTheRomaneioAsks) {
  const CasoCancela& c = GetParam();
  db.exec("UPDATE VORTA.CONFIG_VORTA SET CALCULO_FATURAMENTO = :C", {{"C", Variant(c.calculo)}});
  Romaneio(c.empresa, c.atacadista, c.distribuir, c.outraNota);
  MostraNota701();
  ASSERT_TRUE(F_Nota_Faturada->b_Cancelar->Enabled());

  ui.expectDlg(mtInformation, "Confirma o cancelamento da Nota de Saida!").reply(mrYes);
  ui.expectDlg(mtInformation, "Cancelamento Concluído!");
  ui.onModal<TF_Nota_Fiscal_Cancela>([&](TF_Nota_Fiscal_Cancela& d) {
    // The box must be disabled under METODO_B, which is why the case with that method does not ask
    // for a re-print.
    EXPECT_EQ(d.CheckBox1->Enabled(), std::string(c.calculo) != "METODO_B");
    // The reason has 52 characters on purpose, longer than the 40 that are stored, so the cut is
    // exercised as well.
    d.Edit1->typeText("Cliente recusou a mercadoria no recebimento da carga");
    if (c.reimprimir) d.CheckBox1->userClick();
    d.B_OK->userClick();
  });
  F_Nota_Faturada->b_Cancelar->userClick();

  EXPECT_EQ(Valor("SELECT SITUACAO FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 71")
                .AsString(),
            "C");
  EXPECT_EQ(Valor("SELECT OBSERVACOES_LIVROS_FISCAIS FROM VORTA_MAT.NOTA_SAIDA "
                  "WHERE SEQUENCIAL_NOTA_SAIDA = 71")
                .AsString(),
            "Cliente recusou a mercadoria no recebime");  // 40 characters
  // With company 2 and a wholesaler's order, an active note 72 keeps the order at "F"; when note
  // 72 is already "C", note 71 was the last one and the order ends as "C".
  EXPECT_EQ(Valor("SELECT SITUACAO FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 70").AsString(),
            c.pedido);
  EXPECT_EQ(Valor("SELECT NVL(REIMPRIMIR_NOTA, 0) FROM VORTA_VEN.PEDIDO").AsInteger(),
            c.reimprimirNota);
  EXPECT_EQ(db.count("VORTA_VEN.ITEM_PEDIDO_LOTE", "DISTRIBUIDO = 1"), c.lotesDistribuidos);
  // Note 72's lot is never touched.
  EXPECT_EQ(db.count("VORTA_VEN.ITEM_PEDIDO_LOTE", "ID_ITEM_SAIDA_PRODUTO = 720"), 1);
  // The cancellation started its own transaction here, so it must also have ended it.
  EXPECT_FALSE(db.database().InTransaction());
  // The list was reopened and shows the note cancelled.
  TQuery* notas = F_Nota_Faturada->Q_Nota_Fiscal;
  ASSERT_TRUE(notas->Locate("SEQUENCIAL_NOTA_SAIDA", 71));
  EXPECT_EQ(notas->FieldByName("DESCRICAO_SITUACAO")->AsString(), "Cancelada");
}

// Cases are picked in pairs that differ in few fields, so a failure points at one rule.
// SpecialWholesalerFreesLots and SpecialWholesalerReprintKeepsLots, for example, end with 1 and 2
// distributed lots, the first without a re-print and the second with one. Both atacadista and
// distribuir "C" lead to the wholesaler rules.
INSTANTIATE_TEST_SUITE_P(
    Casos, CancelaNotaTest,
    ::testing::Values(
        // An ordinary company's order goes at once, whatever its other notes.
        CasoCancela{"OrdinaryOrderGoesAtOnce", 2, "", false, "", false, "I", "C", 0, 2},
        CasoCancela{"OrdinaryReprintMarksTheOrder", 2, "", false, "", true, "I", "C", 1, 2},
        // On a wholesaler romaneio the order waits for its last active note;
        // an ordinary company's lots are never freed.
        CasoCancela{"OrdinaryWholesalerOtherNoteActive", 2, "", true, "", false, "I", "F", 0, 2},
        CasoCancela{"OrdinaryWholesalerLastNote", 2, "", false, "C", false, "C", "C", 0, 2},
        // A special company's note goes through the package; without a new
        // note its lots return to the distribution.
        CasoCancela{"SpecialWholesalerFreesLots", 1, "", true, "", false, "I", "F", 0, 1},
        CasoCancela{"SpecialWholesalerReprintKeepsLots", 1, "", false, "C", true, "I", "F", 1, 2},
        CasoCancela{"SpecialWholesalerLastNote", 1, "", false, "C", false, "C", "C", 0, 1},
        CasoCancela{"SpecialOrderWaitsForItsLastNote", 1, "", false, "", false, "I", "F", 0, 2},
        CasoCancela{"SpecialReprintLastNote", 1, "", false, "", true, "C", "C", 1, 2},
        // The billing method makes any company special, and gives no re-print.
        CasoCancela{"MethodBCountsAsSpecial", 2, "METODO_B", false, "C", false, "I", "F", 0, 1}),
    [](const ::testing::TestParamInfo<CasoCancela>& info) { return info.param.nome; });

TEST_F(NotaDialogosTest, ReprintIsOfferedOnlyForPrintedNotesOutsideMethodsBAndH) {
  Romaneio(1);
  struct Caso {
    const char* situacao;
    const char* calculo;
    bool oferece;
  } casos[] = {{"I", "METODO_A", true},
               {"G", "METODO_A", false},
               {"I", "METODO_B", false},
               {"I", "METODO_H", false}};
  // The first row is the one that offers the re-print; the others change either the note's state
  // or the method, so each refusal has a single cause.
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.situacao) + " " + c.calculo);
    db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = :S WHERE SEQUENCIAL_NOTA_SAIDA = 71",
            {{"S", Variant(c.situacao)}});
    db.exec("UPDATE VORTA.CONFIG_VORTA SET CALCULO_FATURAMENTO = :C", {{"C", Variant(c.calculo)}});
    // Closing first makes the next Show read the note again with the state just written.
    F_Nota_Faturada->Close();
    MostraNota701();
    // The dialog is created by hand here and not by the list's button, so its Cancelou flag can be
    // read after it closes. A new one is made per turn, since the box state belongs to the state
    // and method of that turn.
    F_Nota_Fiscal_Cancela = make<TF_Nota_Fiscal_Cancela>(&Application(), "F_Nota_Fiscal_Cancela");
    Owned<TF_Nota_Fiscal_Cancela> dialogo(F_Nota_Fiscal_Cancela);
    ui.onModal<TF_Nota_Fiscal_Cancela>([&](TF_Nota_Fiscal_Cancela& d) {
      EXPECT_EQ(d.CheckBox1->Enabled(), c.oferece);
      d.B_Cancela->userClick();
    });
    dialogo->ShowModal();
    EXPECT_FALSE(dialogo->Cancelou);
  }
  EXPECT_EQ(Valor("SELECT SITUACAO FROM VORTA_VEN.PEDIDO").AsString(), "F");
}

// A "no" changes nothing; a failure part-way leaves nothing half-written.
TEST_F(NotaDialogosTest, RefusedOrFailedCancellationLeavesEverythingAsItWas) {
  // A special company with a wholesaler's order is the combination in which a completed
  // cancellation frees a lot. Two lots still distributed therefore proves that nothing went
  // through.
  Romaneio(1, true);
  MostraNota701();
  // Scripts the reason dialog and clicks cancel. The answer to the confirmation question has to be
  // queued by the caller beforehand, as it differs between the two halves.
  auto cancela = [this] {
    ui.onModal<TF_Nota_Fiscal_Cancela>([](TF_Nota_Fiscal_Cancela& d) {
      d.Edit1->typeText("Motivo");
      d.B_OK->userClick();
    });
    F_Nota_Faturada->b_Cancelar->userClick();
  };
  // The state of note 71 is left out on purpose: the second half sets it to 'C' itself, so it is
  // checked separately after the first half.
  auto nadaMudou = [this] {
    EXPECT_TRUE(Valor("SELECT OBSERVACOES_LIVROS_FISCAIS FROM VORTA_MAT.NOTA_SAIDA "
                      "WHERE SEQUENCIAL_NOTA_SAIDA = 71")
                    .IsNull());
    EXPECT_EQ(Valor("SELECT SITUACAO FROM VORTA_VEN.PEDIDO").AsString(), "F");
    EXPECT_EQ(db.count("VORTA_VEN.ITEM_PEDIDO_LOTE", "DISTRIBUIDO = 1"), 2);
    EXPECT_FALSE(db.database().InTransaction());
  };

  ui.expectDlg(mtInformation, "Confirma o cancelamento da Nota de Saida!").reply(mrNo);
  cancela();
  nadaMudou();
  EXPECT_EQ(Valor("SELECT SITUACAO FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 71")
                .AsString(),
            "I");

  // Another workstation cancelled the note meanwhile: the package refuses
  // it after the reason was already written.
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'C' WHERE SEQUENCIAL_NOTA_SAIDA = 71");
  // The list is not read again after the update above, so the screen still takes the note as
  // printed and the refusal comes from the package.
  ui.expectDlg(mtInformation, "Confirma o cancelamento da Nota de Saida!").reply(mrYes);
  cancela();
  auto erros = takeErrors();
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_NE(erros[0].Raw.find("A nota fiscal de saída já está cancelada!"), std::string::npos)
      << erros[0].Raw;
  // The reason must be null again, which shows that the write made before the refusal was undone.
  nadaMudou();
}

// A transaction the caller holds is joined: the cancellation stays in it,
// uncommitted, for the caller to end.
TEST_F(NotaDialogosTest, CancellationJoinsACallersTransactionAndLeavesItOpen) {
  // For company 2 the order is cancelled along with the note, so the rollback at the end has two
  // tables to restore.
  Romaneio(2);
  MostraNota701();
  TDatabase& banco = *Session().FindDatabase("Data_Base");
  banco.StartTransaction();
  ui.expectDlg(mtInformation, "Confirma o cancelamento da Nota de Saida!").reply(mrYes);
  ui.expectDlg(mtInformation, "Cancelamento Concluído!");
  ui.onModal<TF_Nota_Fiscal_Cancela>([](TF_Nota_Fiscal_Cancela& d) {
    d.Edit1->typeText("Motivo");
    d.B_OK->userClick();
  });
  F_Nota_Faturada->b_Cancelar->userClick();
  ASSERT_TRUE(banco.InTransaction());
  const char* situacao =
      "SELECT SITUACAO FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 71";
  // The query sees "C" before any commit, so db reads inside the same transaction as the screen.
  EXPECT_EQ(Valor(situacao).AsString(), "C");
  banco.Rollback();
  EXPECT_EQ(Valor(situacao).AsString(), "I");
  EXPECT_EQ(Valor("SELECT SITUACAO FROM VORTA_VEN.PEDIDO").AsString(), "F");
}

// ---- volumes, form number, confirmation panel -----------------------------------------

TEST_F(NotaDialogosTest, VolumesAreSavedOnTheListsCurrentNote) {
  Romaneio(3);
  MostraNota701();
  ASSERT_TRUE(F_Nota_Faturada->b_volumes->Visible());
  ui.onModal<TF_Nota_Faturada_Volumes>([](TF_Nota_Faturada_Volumes& d) {
    EXPECT_EQ(d.Caption, "Alterar Volumes Nota Fiscal Saída");
    EXPECT_EQ(d.ActiveControl(), d.DBGrid1);
    ASSERT_EQ(d.DBGrid1->ColumnCount(), 4);
    // Columns 0 to 2 identify the note and are read-only; column 3, the volume, is the one that
    // can be edited.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(d.DBGrid1->Columns(i)->ReadOnly, i < 3);
    EXPECT_EQ(d.DBGrid1->Columns(3)->Title.Caption, "Volume");
    EXPECT_EQ(d.MainTable->FieldByName("NOTA_SAIDA")->AsInteger(), 701);
    d.MainTable->FieldByName("QUANTIDADE_VOLUMES")->SetAsFloat(12);
    d.B_Grava->userClick();
  });
  F_Nota_Faturada->b_volumes->userClick();
  EXPECT_EQ(Valor("SELECT QUANTIDADE_VOLUMES FROM VORTA_MAT.NOTA_SAIDA "
                  "WHERE SEQUENCIAL_NOTA_SAIDA = 71")
                .AsInteger(),
            12);
  // Both notes start with 3 volumes, so a save that missed the key would show up here as 12.
  EXPECT_EQ(Valor("SELECT QUANTIDADE_VOLUMES FROM VORTA_MAT.NOTA_SAIDA "
                  "WHERE SEQUENCIAL_NOTA_SAIDA = 72")
                .AsInteger(),
            3);
}

// The typed text reaches v_aux by either button, so a caller has to look at ok to know whether the
// number was confirmed.
TEST_F(NotaDialogosTest, FormNumberGoesBackAsTypedOnOkAndOnCancel) {
  struct Caso {
    bool confirma;
    const char* digitado;
  } casos[] = {{true, "1240"}, {false, "99"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.digitado);
    F_Nota_Faturada->v_numero_aux = 1235;
    F_Nota_Faturada->v_aux = "";
    F_Numero_Nota = make<TF_Numero_Nota>(&Application(), "F_Numero_Nota");
    Owned<TF_Numero_Nota> dialogo(F_Numero_Nota);
    // Starts as the opposite of the expected answer, so the dialog has to set it for the check to
    // pass.
    dialogo->ok = !c.confirma;
    ui.onModal<TF_Numero_Nota>([&](TF_Numero_Nota& d) {
      EXPECT_EQ(d.Edit1->Text(), "1235");
      d.Edit1->typeText(c.digitado);
      (c.confirma ? d.B_OK : d.B_Cancela)->userClick();
    });
    dialogo->ShowModal();
    EXPECT_EQ(dialogo->ok, c.confirma);
    EXPECT_EQ(F_Nota_Faturada->v_aux, c.digitado);
  }
}

// The third action covers the panel used as a plain notice: with the yes button hidden, Enter must
// count as a "no".
TEST_F(NotaDialogosTest, ConfirmationPanelAnswers) {
  enum class Acao { Sim, Nao, EnterSemSim };
  struct Caso {
    Acao acao;
    bool confirma;
  } casos[] = {{Acao::Sim, true}, {Acao::Nao, false}, {Acao::EnterSemSim, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(static_cast<int>(c.acao));
    F_Faturamento_Mensagem =
        make<TF_Faturamento_Mensagem>(&Application(), "F_Faturamento_Mensagem");
    Owned<TF_Faturamento_Mensagem> painel(F_Faturamento_Mensagem);
    // Preset to the wrong answer, so an untouched flag fails.
    painel->confirma = !c.confirma;
    if (c.acao == Acao::EnterSemSim) {
      painel->btnSim->SetVisible(false);
      painel->btnNao->Caption = "&Sair";
    }
    ui.onModal<TF_Faturamento_Mensagem>([&](TF_Faturamento_Mensagem& f) {
      if (c.acao == Acao::Sim) f.btnSim->userClick();
      if (c.acao == Acao::Nao) f.btnNao->userClick();
      if (c.acao == Acao::EnterSemSim) f.pressKey(VK_RETURN);
    });
    painel->ShowModal();
    EXPECT_EQ(painel->confirma, c.confirma);
  }
}

// ---- shipping login ---------------------------------------------------------------------

class ExpedicaoLoginTest : public NotaDialogosTest {
 protected:
  // The member below is built before this body runs, so the dialog exists before the user does;
  // the account is first needed when a password is checked.
  ExpedicaoLoginTest() { db.addUser("MARIA", "segredo"); }
  Owned<TF_ExpedicaoLogin> login = Create<TF_ExpedicaoLogin>();
};

TEST_F(ExpedicaoLoginTest, RightPasswordConfirmsWhenThePasswordIsLeft) {
  ui.onModal<TF_ExpedicaoLogin>([](TF_ExpedicaoLogin& f) {
    EXPECT_EQ(f.Usuario->Text(), "VORTA");  // the session's user to begin with
    EXPECT_EQ(f.ActiveControl(), f.Senha);
    // The name is turned to upper case on leaving the field, which the next check relies on.
    f.Usuario->typeAndLeave("maria");
    EXPECT_EQ(f.Usuario->Text(), "MARIA");
    f.Senha->SetFocus();
    f.Senha->typeText("SeGrEdO");
    // No button is clicked: leaving the password field is what triggers the login, and a
    // successful one closes the dialog.
    f.pressKey(VK_TAB);
  });
  login->ShowModal();
  EXPECT_TRUE(login->Conectou);
  // Closing drops the second connection and the typed password.
  EXPECT_FALSE(login->Database_Login->Connected());
  EXPECT_EQ(login->Database_Login->Params.Value("PASSWORD"), "");
  EXPECT_EQ(login->Senha->Text(), "");
}

// Tries Tab and Enter as two ways to submit. Each failed attempt clears the password and leaves
// the dialog open, until Escape closes it with mrCancel.
TEST_F(ExpedicaoLoginTest, WrongPasswordKeepsTheDialogOpenUntilCancelled) {
  ui.onModal<TF_ExpedicaoLogin>([this](TF_ExpedicaoLogin& f) {
    f.Usuario->typeAndLeave("MARIA");
    f.Senha->SetFocus();
    f.Senha->typeText("errada");
    ui.expectDlg(mtError, "Senha e usuário não combinam !");
    f.pressKey(VK_TAB);
    EXPECT_TRUE(f.Modal());
    // Tab would normally move on; after a refused password the focus has to stay so the clerk can
    // type again.
    EXPECT_EQ(f.ActiveControl(), f.Senha);
    EXPECT_FALSE(f.Conectou);
    EXPECT_EQ(f.Senha->Text(), "");
    f.Senha->typeText("errada");
    ui.expectDlg(mtError, "Senha e usuário não combinam !");
    f.pressKey(VK_RETURN);
    f.pressKey(VK_ESCAPE);
  });
  EXPECT_EQ(login->ShowModal(), mrCancel);
  EXPECT_FALSE(login->Conectou);
  // The typed password must not leak into any message shown during the attempts.
  for (const DialogRecord& r : ui.log()) EXPECT_EQ(r.text.find("errada"), std::string::npos);
}

}  // namespace
}  // namespace vorta
