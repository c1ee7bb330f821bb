#include "frame/tests/FrameTest.h"

#include <exception>

#include "frame/U_Datamodule_Library.h"
#include "frame/U_Erro.h"
#include "frame/tests/FrameTestPrint.h"
#include "platform/ui/Forms.h"

namespace vorta {

FrameTest::FrameTest() : db(Options()) {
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

FrameTest::~FrameTest() {
  StopPrintRecorder();
  SetClock(nullptr);
}

void FrameTest::TearDown() {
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

TestDatabaseOptions FrameTest::Options() {
  TestDatabaseOptions options;
  options.Sysdate = [this] { return sysdate; };
  return options;
}

}  // namespace vorta
