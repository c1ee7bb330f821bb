#include "frame/U_Library.h"

#include "frame/RotinasBD.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/i18n/Translation.h"
#include "platform/ui/Forms.h"

namespace vorta {

namespace {

ExportTable& ownExports() {
  static ExportTable table;
  return table;
}

// The library's connection "Data_Base" until the shared data module takes
// it over: owned by the application object, attached by DBSync.
TDatabase*& database1() {
  static TDatabase* database = nullptr;
  return database;
}

TDatabase& Database1() {
  if (!database1()) throw Exception("Data_Base: the library's main block has not run");
  return *database1();
}

// Frees the form when the scope ends, whichever way it ends.
struct FreeOnExit {
  TForm* form;
  ~FreeOnExit() { form->Free(); }
};

}  // namespace

TComponent* ShellApplication() { return &Application(); }

void LibraryMain(ExportTable table) {
  ownExports() = table;
  // The search dialogs (F_PesquisaGlobal, F_PesquisaGlobal2, F_PesquisaGlobal5,
  // F_PesquisaGlobal5Report), F_Erro and DataModule_Library are created here,
  // in that order, as their units land in the frame.
  if (!database1()) {
    database1() = make<TDatabase>(&Application(), "Database1");
    database1()->SetDatabaseName("Data_Base");
  }
  DefaultFormatSettings().ShortDateFormat = "dd/mm/yyyy";
}

std::string LeParametrosSessaoBDE() {
  TQuery q;
  q.DatabaseName = "Data_Base";
  q.SQL.Add("select * from vorta.vorta_session where name like '*BDE*%' order by n_value");
  q.Open();
  TStrings lines;
  for (; !q.Eof(); q.Next())
    lines.Add(StringReplace(q.FieldByName("NAME")->AsString(), "*BDE*", "", true, false) + "=" +
              q.FieldByName("C_VALUE")->AsString());
  q.Close();
  TQuery del;
  del.DatabaseName = "Data_Base";
  del.SQL.Add("delete vorta.vorta_session where name like '*BDE*%'");
  del.ExecSQL();
  return lines.Text();
}

void SincronizaDatabase(TDatabase& database, Connection* hostHandle) {
  database.Close();
  database.SetHandle(hostHandle);
  std::string params = LeParametrosSessaoBDE();
  database.SetHandle(nullptr);
  database.Params.SetText(params);
  database.SetHandle(hostHandle);
  siLangDispatcher().SetActiveLanguage(StrToIntDef(database.Params.Value("LANGUAGE"), 1));
}

void DBSync(void*, Connection* hostHandle, void*) {
  // F_Erro's Translate becomes Application's OnException here once its unit lands.
  SincronizaDatabase(Database1(), hostHandle);
}

void LibExit() {
  // F_PesquisaGlobal, F_PesquisaGlobal2, F_PesquisaGlobal5, F_Erro and
  // DataModule_Library are cleared and freed here, in that order.
  if (TDatabase* database = database1()) {
    database1() = nullptr;
    database->Free();
  }
}

void MostraForm(TForm* form, bool modal) {
  TDateTime servidor;
  try {
    servidor = DataHoraServidor();
  } catch (...) {
    form->Free();
    throw;
  }
  double local = CurrentClock().Now();
  if (!modal) {
    form->Show();
    return;
  }
  FreeOnExit freeAfter{form};
  if (servidor.Value - kDiferencaMaximaRelogio > local ||
      servidor.Value + kDiferencaMaximaRelogio < local)
    MessageDlg(kMsgRelogioDiferente, mtWarning, {mbOK}, 0);
  else
    form->ShowModal();
}

ExportTable OwnExports() { return ownExports(); }

void* BuscaExportBiblioteca(const std::string& name) {
  std::string trimmed = Trim(name);
  if (trimmed.empty()) throw ErroCarregandoDll();
  void* address = FindExport(ownExports(), trimmed);
  if (!address) throw ErroCarregandoDll();
  return address;
}

}  // namespace vorta
