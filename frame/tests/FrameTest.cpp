/*
 * Sets up a headless application around the test database and answers the error dialog and the
 * character printer's forms itself. The constructor installs the clock, print recorder, data
 * module and error dialog; TearDown and the destructor take them away. The fault checks drive the
 * same fixture through Harness: Arm resets the record, Struck marks the fault, the error dialog's
 * handler then puts ui into leaving, and Leave acts only once that has happened.
 */
#include "frame/tests/FrameTest.h"

#include <cstdlib>
#include <exception>
#include <string>
#include <utility>

#include "frame/U_Datamodule_Library.h"
#include "frame/U_Erro.h"
#include "frame/U_ImpressoraTexto.h"
#include "frame/U_Library.h"
#include "frame/tests/FrameTestPrint.h"
#include "platform/ui/Forms.h"

namespace vorta {

FrameTest::FrameTest(const std::string& usuario) : db(Options(usuario)) {
  SetClock(&clock);
  StartPrintRecorder();
  DataModule_Library = make<TDataModule_Library>(&Application(), "DataModule_Library");
  F_Erro = make<TF_Erro>(&Application(), "F_Erro");

  // The host's session rows, taken as DBSync takes them: the library's
  // login check and its parameters come the way they come in production.
  db.database().SetDatabaseName("");
  const std::pair<const char*, std::string> sessao[] = {
      {"*BDE*SERVER NAME", db.uri()}, {"*BDE*USER NAME", db.database().Params.Value("USER NAME")}};
  // Raised before each use, so the two rows get N_VALUE 1 and 2.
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
        // The clerk has read the fault the harness injected: what follows
        // is the clerk leaving, not the save's script (FaultInjection.h).
        if (struck_) ui.leave();
        if (onError) onError(dialog);
        // Skipped when onError has already closed the dialog, or when it was not shown modally.
        if (dialog.Modal() && dialog.ModalResult() == mrNone) dialog.SpeedButton1->userClick();
      },
      true);
  // The character printer's set-up is answered as the print dialog of the
  // same title the case scripts: confirmed with its printer, or cancelled.
  ui.onModal<TF_Configura_Impressora>(
      [this](TF_Configura_Impressora& setup) {
        Owned<TPrintDialog> dialogo = Create<TPrintDialog>();
        dialogo->Title = setup.Titulo;
        if (!ui.executeDialog(*dialogo)) {
          setup.B_Cancela->userClick();
          return;
        }
        setup.B_OK->userClick();
        // Set after the OK click, so nothing the click stores in Escolha can replace the scripted
        // printer; an empty name keeps the form's own choice.
        if (!dialogo->PrinterName.empty()) setup.Escolha.PrinterName = dialogo->PrinterName;
      },
      true);
  // Its preview is looked at and left, as the recorder's previews are.
  ui.onModal<TF_Visualiza_Impressao>(
      [](TF_Visualiza_Impressao& previa) { previa.B_Sair->userClick(); }, true);
}

FrameTest::~FrameTest() {
  StopPrintRecorder();
  // The clock is a member, so the global pointer to it must go before the member does.
  SetClock(nullptr);
}

void FrameTest::TearDown() {
  // Removed first, so an exception from the messages still waiting does not reach the dialog about
  // to be freed.
  Application().OnException = nullptr;
  Application().ProcessMessages();
  Application().DestroyComponents();
  DataModule_Library = nullptr;
  F_Erro = nullptr;
  Clipboard().Clear();
  Screen().Cursor = crDefault;
  siLangDispatcher().SetActiveLanguage(1);
  // Caught here so that the leftover errors below are still reported and the environment is still
  // restored.
  try {
    ui.verifyAllConsumed();
  } catch (const std::exception& e) {
    ADD_FAILURE() << e.what();
  }
  for (const ShownError& e : errors_)
    ADD_FAILURE() << "error dialog not checked by the test: " << e.Shown << " [" << e.Raw << "]";
  if (papelDaSessao_) unsetenv("VORTA_ROLE_PASSWORD");
}

void FrameTest::SessaoParaConexoesProprias(const std::string& senha) {
  TDatabase& sessao = *DataModule_Library->Database1;
  const std::string usuario = sessao.Params.Value("USER NAME");
  // A user already in the store is left as he is; the password then goes only into the session's
  // parameters.
  if (db.count("VORTA.USUARIO", "USERNAME = UPPER('" + usuario + "')") == 0)
    db.addUser(usuario, senha);
  sessao.Params.SetValue("PASSWORD", senha);
  if (!std::getenv("VORTA_ROLE_PASSWORD")) {
    setenv("VORTA_ROLE_PASSWORD", "PAPEL_TESTE", 1);
    // Marks the variable for removal in TearDown; one the environment already had is neither
    // changed nor removed.
    papelDaSessao_ = true;
  }
}

void FrameTest::ExportsDaBiblioteca(ExportTable tabela) {
  TDataModule_Library* dm = DataModule_Library;
  TF_Erro* erro = F_Erro;
  // The fixture's pair gives up its names while LibraryMain puts its own pair in the globals; that
  // pair is freed before the saved pointers and names come back.
  dm->SetName("DataModule_Library_Teste");
  erro->SetName("F_Erro_Teste");
  LibraryMain(tabela);
  DataModule_Library->Free();
  F_Erro->Free();
  DataModule_Library = dm;
  F_Erro = erro;
  dm->SetName("DataModule_Library");
  erro->SetName("F_Erro");
}

void FrameTest::DatabaseInFile(const std::string& path) {
  db.moveToFile(path);
  TDatabase& database1 = *DataModule_Library->Database1;
  database1.Close();
  database1.SetHandle(&db.connection());
}

FaultHarness FrameTest::Harness() {
  FaultHarness h;
  h.Database = db.connection().Native();
  h.Arm = [this] {
    errors_.clear();
    // The log is not cleared, only marked: with 5 entries now and 7 later, Shown reads entries 5
    // and 6.
    logged_ = ui.log().size();
    struck_ = false;
    closing_.clear();
  };
  h.Shown = [this] {
    ShownToClerk shown;
    for (const ShownError& e : errors_) shown.Errors.push_back(e.Shown);
    for (size_t i = logged_; i < ui.log().size(); ++i)
      if (ui.log()[i].text != "TF_Erro") shown.Dialogs.push_back(ui.log()[i].text);
    shown.ScriptFailures = ui.failures();
    return shown;
  };
  h.Struck = [this] {
    struck_ = true;
    for (TForm* f : Application().ModalStack())
      if (f->Closing()) closing_.push_back({f, f->ModalResult()});
  };
  h.Leave = [this] {
    if (!ui.leaving()) return;  // the error dialog never showed the fault
    // Walked backwards because the stack's top form is last: with A under B, B is asked first, and
    // A only if it is then on top.
    for (auto at = closing_.rbegin(); at != closing_.rend(); ++at) {
      TForm* f = at->first;
      const auto& stack = Application().ModalStack();
      // The address is compared with the top of the stack before the form is read, so a form no
      // longer there is not touched. One that already has a result is closing anyway.
      if (stack.empty() || stack.back() != f || f->ModalResult() != mrNone) continue;
      const TModalResult asked = at->second;
      Application().Dispatch([f, asked] { f->SetModalResult(asked); }, f);
    }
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

TestDatabaseOptions FrameTest::Options(const std::string& usuario) {
  TestDatabaseOptions options;
  options.User = usuario;
  // Reads the member at each call, so a test that moves sysdate changes later answers.
  options.Sysdate = [this] { return sysdate; };
  return options;
}

}  // namespace vorta
