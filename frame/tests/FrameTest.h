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
#include "frame/U_Library.h"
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

  // `usuario`: whom USER answers on the session (the schema's owner by
  // default, whose work the audit does not record).
  explicit FrameTest(const std::string& usuario = "VORTA") : db(Options(usuario)) {
    SetClock(&clock);
    StartPrintRecorder();
    DataModule_Library = make<TDataModule_Library>(&Application(), "DataModule_Library");
    F_Erro = make<TF_Erro>(&Application(), "F_Erro");

    // The host's session rows, taken as DBSync takes them: the library's
    // login check and its parameters come the way they come in production.
    db.database().SetDatabaseName("");
    const std::pair<const char*, std::string> sessao[] = {
        {"*BDE*SERVER NAME", db.uri()},
        {"*BDE*USER NAME", db.database().Params.Value("USER NAME")}};
    double ordem = 0;
    for (const auto& [nome, valor] : sessao)
      db.exec("INSERT INTO VORTA.VORTA_SESSION (NAME, N_VALUE, C_VALUE) VALUES (:1, :2, :3)",
              {{"1", Variant(nome)}, {"2", Variant(++ordem)}, {"3", Variant(valor)}});
    SincronizaDatabase(*DataModule_Library->Database1, &db.connection(),
                       *DataModule_Library->siLangDispatcher_Main);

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

  ManualClock clock{kInicio};
  double sysdate = kInicio;
  TestDatabase db;
  ScriptedInteraction ui;
  // Runs on each showing of the error dialog, before the fixture's OK.
  std::function<void(TF_Erro&)> onError;

 private:
  TestDatabaseOptions Options(const std::string& usuario) {
    TestDatabaseOptions options;
    options.User = usuario;
    options.Sysdate = [this] { return sysdate; };
    return options;
  }
  std::vector<ShownError> errors_;
};

}  // namespace vorta
