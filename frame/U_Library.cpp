#include "frame/U_Library.h"

#include <algorithm>
#include <iterator>

#include "database/Users.h"
#include "frame/C_PesquisaGlobal.h"
#include "frame/C_PesquisaGlobal2.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/C_PesquisaGlobal5Report.h"
#include "frame/DialogosDeImpressao.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSessao.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/U_Erro.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/i18n/Translation.h"
#include "platform/ui/Forms.h"

namespace vorta {

namespace {

// ---- statements -------------------------------------------------------------------

// The session rows the host leaves for the library's database, read once
// and removed.
constexpr const char* kSqlParametrosSessao = R"sql(
select * from vorta.vorta_session where name like '*BDE*%' order by n_value
)sql";

constexpr const char* kSqlExcluiParametrosSessao = R"sql(
delete vorta.vorta_session where name like '*BDE*%'
)sql";

ExportTable& ownExports() {
  static ExportTable table;
  return table;
}

}  // namespace

TComponent* ShellApplication() { return &Application(); }

std::string NomeDaTela(const std::string& Classe) {
  return Classe.size() > 1 && Classe.front() == 'T' ? Classe.substr(1) : Classe;
}

void LibraryMain(ExportTable table) {
  ownExports() = table;
  TApplication* app = &Application();
  F_PesquisaGlobal = make<TF_PesquisaGlobal>(app, "F_PesquisaGlobal");
  F_PesquisaGlobal2 = make<TF_PesquisaGlobal2>(app, "F_PesquisaGlobal2");
  F_PesquisaGlobal5 = make<TF_PesquisaGlobal5>(app, "F_PesquisaGlobal5");
  F_PesquisaGlobal5Report = make<TF_PesquisaGlobal5Report>(app, "F_PesquisaGlobal5Report");
  F_Erro = make<TF_Erro>(app, "F_Erro");
  DataModule_Library = make<TDataModule_Library>(app, "DataModule_Library");
  DefaultFormatSettings().ShortDateFormat = "dd/mm/yyyy";
  // Every report's print, setup and page-range choices go to the person.
  InstalaDialogosDeImpressao();
}

std::string LeParametrosSessaoBDE() {
  auto q = NovaQuery(kSqlParametrosSessao);
  q->Open();
  TStrings lines;
  for (; !q->Eof(); q->Next())
    lines.Add(StringReplace(q->FieldByName("NAME")->AsString(), "*BDE*", "", true, false) + "=" +
              q->FieldByName("C_VALUE")->AsString());
  q->Close();
  NovaQuery(kSqlExcluiParametrosSessao)->ExecSQL();
  return lines.Text();
}

void SincronizaDatabase(TDatabase& database, Connection* hostHandle,
                        TsiLangDispatcher& dispatcher) {
  database.Close();
  database.SetHandle(hostHandle);
  std::string params = LeParametrosSessaoBDE();
  database.SetHandle(nullptr);
  database.Params.SetText(params);
  database.SetHandle(hostHandle);
  ConfereLoginsNaConexao(database, hostHandle);
  dispatcher.SetActiveLanguage(StrToIntDef(database.Params.Value("LANGUAGE"), 1));
}

void ConfereLoginsNaConexao(TDatabase& database, Connection* hostHandle) {
  if (!hostHandle) {
    Session().LoginCheck = nullptr;
    return;
  }
  // The server judged every logon; here the host's user store does, on the
  // host's own connection, before any connection of the library's opens.
  Session().LoginCheck = [hostHandle](const std::string& usuario, const std::string& senha) {
    return CheckLogin(*hostHandle, usuario, senha);
  };
  // A connection the library opens itself reaches the same stored packages.
  database.Options.Packages = &hostHandle->Packages();
}

void DBSync(void*, Connection* hostHandle, void*) {
  if (!DataModule_Library || !F_Erro)
    throw Exception("DBSync: the library's main block has not run");
  TF_Erro* erro = F_Erro;
  Application().OnException = [erro](TObject* Sender, const std::exception& E) {
    erro->Translate(Sender, E);
  };
  SincronizaDatabase(*DataModule_Library->Database1, hostHandle,
                     *DataModule_Library->siLangDispatcher_Main);
}

namespace {

template <class T>
void FreeGlobal(T*& global) {
  T* object = global;
  global = nullptr;
  if (object) object->Free();
}

// The screens still alive (a list shown modelessly stays until the library
// goes) use the search dialogs and the data module as they are freed: they
// go first.
void FreeScreens() {
  TApplication& app = Application();
  const TComponent* const shared[] = {
      F_PesquisaGlobal, F_PesquisaGlobal2, F_PesquisaGlobal5, F_PesquisaGlobal5Report,
      F_Erro,           DataModule_Library};
  for (int i = app.ComponentCount() - 1; i >= 0; --i) {
    if (i >= app.ComponentCount()) continue;  // a screen freed others with it
    TComponent* component = app.Components(i);
    if (std::find(std::begin(shared), std::end(shared), component) == std::end(shared))
      component->Free();
  }
}

}  // namespace

void LibExit() {
  FreeScreens();
  FreeGlobal(F_PesquisaGlobal);
  FreeGlobal(F_PesquisaGlobal2);
  FreeGlobal(F_PesquisaGlobal5);
  // The handler installed by DBSync is F_Erro's: it must not outlive it;
  // nor the login check, the host's connection.
  Application().OnException = nullptr;
  Session().LoginCheck = nullptr;
  FreeGlobal(F_Erro);
  FreeGlobal(DataModule_Library);
}

void LibraryFinalization() {
  LibExit();
  Application().DestroyComponents();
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
  ScopeExit libera([form] { form->Free(); });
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
