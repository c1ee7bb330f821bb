// The console's observation dialog and the note-number check before printing
// on pre-numbered forms.
#include <sqlite3.h>

#include "edocs/console/U_eDoc.h"
#include "edocs/dialogs/U_eDocObservacao.h"
#include "edocs/dialogs/U_eDocValidaNumeroNota.h"
#include "edocs/tests/EdocsTest.h"
#include "platform/ui/DBCtrls.h"

namespace vorta {

namespace {

// The observation tests invoice a romaneio, open the dialog from the console with its notes
// selected, and read the text back from the sale table. Writing is all or nothing: a refusal or a
// failing row leaves the old text on every note. The number tests build the check dialog directly
// and take its verdict from ShowModal. Handlers and expected boxes are queued before the click
// that raises them.
const char* const kPergunta =
    "Atenção! Existe mais de uma NFe selecionada. Esta observação será aplicada em todas "
    "NFe´s selecionadas.\rCofirma a operação?";

class Observacao : public EdocsTest {
 protected:
  // Reads the stored column by invoice id, so the result shows what reached the table and not what
  // the dialog displays.
  std::string Corpo(int id) {
    return db
        .value("SELECT OBSERVACOES_CORPO FROM VORTA_MAT.NOTA_SAIDA WHERE ID_NOTA_FISCAL = :I",
               {{"I", Variant(id)}})
        .AsString();
  }
  // Opens the dialog on all the romaneio's notes; `pessoa` works it.
  void Abre(int romaneio, const std::function<void(TF_eDocObservacao&)>& pessoa) {
    Romaneio(romaneio, [&](TF_eDoc& f) {
      f.btnSelecionarTodos->userClick();
      // The handler is queued inside the console's own run, just before the click that opens the
      // dialog.
      ui.onModal<TF_eDocObservacao>(pessoa);
      f.btnObservacoesRomaneio->userClick();
    });
  }
};

TEST_F(Observacao, OneTextGoesToEverySelectedNoteOnlyWhenTheClerkConfirms) {
  std::vector<int> notas = Fatura(1, 3);
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = 'antiga'");
  // The answer No comes first and must leave the old text, since the second pass begins by
  // expecting "antiga" again.
  for (int resposta : {IDNO, IDYES}) {
    Abre(1, [&](TF_eDocObservacao& d) {
      EXPECT_EQ(d.DBMemo1->Text(), "antiga");
      // The quotes and the semicolon must arrive as typed; pasted raw into an SQL literal, they
      // would end it early.
      d.DBMemo1->typeText("Entregar na doca 3; cliente liga antes: 'ok'");
      ui.expectBox(kPergunta).withCaption("Atenção").reply(resposta);
      d.B_Grava->userClick();
      // The result is mrCancel after Yes as well as after No, so it does not tell whether the text
      // was saved; the table does.
      EXPECT_EQ(d.ModalResult(), mrCancel);
    });
    for (int id : notas)
      EXPECT_EQ(Corpo(id),
                resposta == IDYES ? "Entregar na doca 3; cliente liga antes: 'ok'" : "antiga");
  }
}

TEST_F(Observacao, OneNoteIsWrittenWithoutAQuestion) {
  std::vector<int> notas = Fatura(1);
  Abre(1, [&](TF_eDocObservacao& d) {
    d.DBMemo1->typeText("Nova observação");
    d.B_Grava->userClick();
  });
  EXPECT_EQ(Corpo(notas[0]), "Nova observação");
}

TEST_F(Observacao, AFailingNoteLeavesEveryNoteAsItWas) {
  std::vector<int> notas = Fatura(1, 2);
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = 'antiga'");
  // The trigger rejects the second note only, so a write already made on the first has to be
  // undone. The dot is part of the SQLite table's name, hence the quotes around it.
  const std::string gatilho =
      "CREATE TRIGGER OBS_PRESA BEFORE UPDATE OF OBSERVACOES_CORPO ON \"vorta_mat.nota_saida\" "
      "WHEN NEW.ID_NOTA_FISCAL = " +
      std::to_string(notas[1]) + " BEGIN SELECT RAISE(ABORT, 'nota presa'); END";
  sqlite3_exec(db.connection().Native(), gatilho.c_str(), nullptr, nullptr, nullptr);
  Abre(1, [&](TF_eDocObservacao& d) {
    d.DBMemo1->typeText("Nova");
    ui.expectBox(kPergunta).reply(IDYES);
    d.B_Grava->userClick();
    EXPECT_EQ(d.ModalResult(), mrCancel);
  });
  auto erros = takeErrors();
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_EQ(erros[0].Raw.rfind("Problemas ao gravar Observações!\r", 0), 0u) << erros[0].Raw;
  for (int id : notas) EXPECT_EQ(Corpo(id), "antiga");
  // The failure must also end the transaction, or later work on this connection would run inside
  // it.
  EXPECT_FALSE(db.database().InTransaction());
}

TEST_F(Observacao, ACancelledNotesObservationIsShownButNotEdited) {
  Fatura(1);
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = 'cancelada por erro'");
  db.exec("UPDATE VORTA_NFE.NOTA_FISCAL SET SITUACAO = 'C'");
  Abre(1, [&](TF_eDocObservacao& d) {
    EXPECT_EQ(d.DBMemo1->Text(), "cancelada por erro");
    EXPECT_TRUE(d.DBMemo1->ReadOnly);
    // Typing into the read-only memo leaves the text as it was.
    d.DBMemo1->typeText("outra");
    EXPECT_EQ(d.DBMemo1->Text(), "cancelada por erro");
    d.Close();
  });
}

using NumeroNota = EdocsTest;

TEST_F(NumeroNota, TheTypedNumberMustBeTheFirstNotesNumber) {
  // An empty `erro` marks a number that is accepted. "01234" passes for 1234, so leading zeros do
  // not matter.
  struct Caso {
    std::string digitado, erro;
  } casos[] = {
      {"1234", ""},
      {"01234", ""},
      {"", "É necessário informar o número da Nota!"},
      {"1235",
       "O Número de Documento informado (1235) não corresponde com a Sequencia correta de "
       "Numeração das Notas (1234). Por favor, verifique!"},
  };
  for (const Caso& c : casos) {
    Owned<TF_eDocValidaNumeroNota> d(make<TF_eDocValidaNumeroNota>(&Application(), "F"));
    // The expected number has to be set before ShowModal, because the check compares the typed
    // text with it.
    d->v_numero_nota = 1234;
    ui.onModal<TF_eDocValidaNumeroNota>([&](TF_eDocValidaNumeroNota& f) {
      f.Edit1->typeText(c.digitado);
      if (!c.erro.empty()) ui.expectDlg(mtError, c.erro);
      f.SpeedButton2->userClick();
      if (!c.erro.empty()) {
        // A rejected number leaves the dialog open with no result; the other button then closes
        // it, which gives the mrCancel expected below.
        EXPECT_EQ(f.ModalResult(), mrNone) << c.digitado;
        f.SpeedButton1->userClick();
      }
    });
    EXPECT_EQ(d->ShowModal(), c.erro.empty() ? mrOk : mrCancel) << c.digitado;
  }
}

}  // namespace
}  // namespace vorta
