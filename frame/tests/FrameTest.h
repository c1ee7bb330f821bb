#pragma once
// The fixture of the frame tests: the library as the host leaves it after
// DBSync, headless, with a scripted person at the screen.
//
// Each test gets
//   db       a fresh TestDatabase (whole schema, package stand-ins);
//   ui       the ScriptedInteraction that answers every dialog and modal form;
//   clock    the run-time's clock (Now), standing still at `kInicio` until moved;
//   sysdate  what SYSDATE answers on the database, also `kInicio` at first;
//   DataModule_Library, with Database1 ("Data_Base") attached to db's
//            connection and holding its parameters, left by DBSync's own
//            steps from the session rows a host writes (the test database's
//            own TDatabase gives the name up, so every query on "Data_Base"
//            runs through Database1), the session's login check judging
//            typed users against db's user store as in production;
//   F_Erro   installed as Application.OnException, as DBSync does.
//
// The error dialog is answered by the fixture: each showing is recorded
// (shown text and raw text) and closed with OK, after `onError` when a test
// sets it (to use the popup menu, say). A test takes the recorded errors
// with takeErrors(); any left over fail the test, as does a dialog left
// unscripted. Print jobs go to a recording printer (RecordedPrintJobs() of
// FrameTestPrint.h). A case that reads the data module or the error dialog
// includes their units itself.
//
// At the end the fixture frees every component the application owns (the
// forms a test created through the application, F_Erro and the data
// module), checks that the script was played out and restores the clock.
//
//   TEST_F(FrameTest, Example) {
//     db.exec("INSERT INTO ...");
//     auto form = Create<TF_Algo>();
//     ui.expectDlg(mtConfirmation, "Deseja excluir registro?").reply(mrYes);
//     form->B_Exclui->userClick();
//     EXPECT_EQ(db.count("VORTA.ALGO"), 0);
//   }
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "database/TestDatabase.h"
#include "frame/tests/FaultInjection.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/db/Database.h"
#include "platform/i18n/Translation.h"
#include "platform/os/Exports.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedInteraction.h"

namespace vorta {

class TF_Erro;

// One showing of the error dialog.
struct ShownError {
  std::string Shown;  // the dialog's text (Memo1)
  std::string Raw;    // the raw text kept for support (sMensagemTecnica)
};

class FrameTest : public ::testing::Test {
 protected:
  // 15/03/2024 10:00:00.
  static constexpr double kInicio = 45366.0 + 10.0 / 24.0;

  // `usuario`: whom USER answers on the session (the schema's owner by
  // default, whose work the audit does not record).
  explicit FrameTest(const std::string& usuario = "VORTA");
  ~FrameTest() override;
  void TearDown() override;

  // The errors the dialog showed since the last call, oldest first.
  std::vector<ShownError> takeErrors() {
    std::vector<ShownError> taken;
    taken.swap(errors_);
    return taken;
  }

  // The save run again under a database fault at each of its statements,
  // and killed at `points` of them on a file (see FaultInjection.h); each
  // run starts from the rows and screens as the test leaves them here.
  FaultCoverage ExpectWholeOrNothing(const FaultedSave& save) {
    return CheckWholeOrNothing(Harness(), save);
  }
  FaultCoverage ExpectCrashConsistent(const FaultedSave& save, int points) {
    return CheckCrashConsistent(Harness(), save, points);
  }
  // Carries the test's rows over to a database file in WAL mode, on which
  // the test goes on (before any screen opens).
  void DatabaseInFile(const std::string& path);
  // What the host's session gives a connection the library opens of its own
  // (the service integrations' connectors): the session user's password as
  // "*BDE*PASSWORD" leaves it, proved by the login check against the user
  // store (the user is added with it when the store lacks him), and the
  // installation's role password (VORTA_ROLE_PASSWORD, taken away again at
  // the end when the test set it).
  void SessaoParaConexoesProprias(const std::string& senha = "sessao");
  // The library's own exports (its print layouts and routines chosen by
  // name), as its main block receives them; the main block's data module
  // and error dialog give way to the fixture's.
  void ExportsDaBiblioteca(ExportTable tabela);

  ManualClock clock{kInicio};
  double sysdate = kInicio;
  TestDatabase db;
  ScriptedInteraction ui;
  // Runs on each showing of the error dialog, before the fixture's OK.
  std::function<void(TF_Erro&)> onError;

 private:
  FaultHarness Harness();
  TestDatabaseOptions Options(const std::string& usuario);
  std::vector<ShownError> errors_;
  size_t logged_ = 0;
  bool struck_ = false;  // the fault harness's fault struck in this run
  // The modal forms whose close it struck, with the result they closed with.
  std::vector<std::pair<TForm*, TModalResult>> closing_;
  bool papelDaSessao_ = false;
};

}  // namespace vorta
