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
//            connection and holding its parameters, as DBSync leaves it (the
//            test database's own TDatabase gives the name up, so every query
//            on "Data_Base" runs through Database1);
//   F_Erro   installed as Application.OnException, as DBSync does.
//
// The error dialog is answered by the fixture: each showing is recorded
// (shown text and raw text) and closed with OK, after `onError` when a test
// sets it (to use the popup menu, say). A test takes the recorded errors
// with takeErrors(); any left over fail the test, as does a dialog left
// unscripted. Print jobs go to a recording printer (RecordedPrintJobs()).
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
#include <vector>

#include "database/TestDatabase.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/U_Erro.h"
#include "frame/tests/FaultInjection.h"
#include "frame/tests/FrameTestPrint.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/db/Database.h"
#include "platform/i18n/Translation.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedInteraction.h"

namespace vorta {

// One showing of the error dialog.
struct ShownError {
  std::string Shown;  // the dialog's text (Memo1)
  std::string Raw;    // the raw text kept for support (sMensagemTecnica)
};

class FrameTest : public ::testing::Test {
 protected:
  // 15/03/2024 10:00:00.
  static constexpr double kInicio = 45366.0 + 10.0 / 24.0;

  FrameTest() : db(Options()) {
    SetClock(&clock);
    StartPrintRecorder();
    DataModule_Library = make<TDataModule_Library>(&Application(), "DataModule_Library");
    F_Erro = make<TF_Erro>(&Application(), "F_Erro");

    db.database().SetDatabaseName("");
    TDatabase& database1 = *DataModule_Library->Database1;
    database1.Close();
    database1.Params = db.database().Params;
    database1.SetHandle(&db.connection());

    Application().OnException = [](TObject* sender, const std::exception& e) {
      if (F_Erro) F_Erro->Translate(sender, e);
    };
    ui.onModal<TF_Erro>(
        [this](TF_Erro& dialog) {
          errors_.push_back({dialog.Memo1->Text(), dialog.sMensagemTecnica});
          if (onError) onError(dialog);
          if (dialog.Modal() && dialog.ModalResult() == mrNone) dialog.SpeedButton1->userClick();
        },
        true);
  }

  ~FrameTest() override {
    StopPrintRecorder();
    SetClock(nullptr);
  }

  void TearDown() override {
    Application().OnException = nullptr;
    Application().ProcessMessages();
    Application().DestroyComponents();
    DataModule_Library = nullptr;
    F_Erro = nullptr;
    Clipboard().Clear();
    Screen().Cursor = crDefault;
    siLangDispatcher().SetActiveLanguage(1);
    try {
      ui.verifyAllConsumed();
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
    }
    for (const ShownError& e : errors_)
      ADD_FAILURE() << "error dialog not checked by the test: " << e.Shown << " [" << e.Raw << "]";
  }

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
  void DatabaseInFile(const std::string& path) {
    db.moveToFile(path);
    TDatabase& database1 = *DataModule_Library->Database1;
    database1.Close();
    database1.SetHandle(&db.connection());
  }

  ManualClock clock{kInicio};
  double sysdate = kInicio;
  TestDatabase db;
  ScriptedInteraction ui;
  // Runs on each showing of the error dialog, before the fixture's OK.
  std::function<void(TF_Erro&)> onError;

 private:
  FaultHarness Harness() {
    FaultHarness h;
    h.Database = db.connection().Native();
    h.Arm = [this] {
      errors_.clear();
      logged_ = ui.log().size();
    };
    h.Shown = [this] {
      ShownToClerk shown;
      for (const ShownError& e : errors_) shown.Errors.push_back(e.Shown);
      for (size_t i = logged_; i < ui.log().size(); ++i)
        if (ui.log()[i].text != "TF_Erro") shown.Dialogs.push_back(ui.log()[i].text);
      shown.ScriptFailures = ui.failures();
      return shown;
    };
    h.Rows = [this](const std::string& sql) {
      std::vector<std::string> rows;
      for (const std::vector<Variant>& row : db.exec(sql).Rows) {
        std::string text;
        for (const Variant& v : row) text += (text.empty() ? "" : " | ") + v.AsString();
        rows.push_back(text);
      }
      return rows;
    };
    h.TransactionOpen = [this] {
      return db.connection().InTransaction() ||
             (DataModule_Library && DataModule_Library->Database1->InTransaction());
    };
    return h;
  }
  TestDatabaseOptions Options() {
    TestDatabaseOptions options;
    options.Sysdate = [this] { return sysdate; };
    return options;
  }
  std::vector<ShownError> errors_;
  size_t logged_ = 0;
};

}  // namespace vorta
