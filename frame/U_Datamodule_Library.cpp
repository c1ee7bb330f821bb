/*
 * Opens and prepares database sessions and loads the grid's translation. PreparaSessao sends the
 * role, language and company statements in that order, and both kinds of connection reach it from
 * their AfterConnect handler: the module's Database1 and those opened by ConectaComoSessao. The
 * handler closes the connection when a step raises, so no half-prepared session stays open.
 * ConectaComoSessao takes its settings from Database1 and therefore needs the global module to be
 * set.
 */
#include "frame/U_Datamodule_Library.h"

#include <regex>

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/i18n/Translation.h"
#include "platform/os/Environment.h"
#include "platform/os/Files.h"
#include "platform/os/KeyStore.h"

namespace vorta {

TDataModule_Library* DataModule_Library = nullptr;

namespace {

// ---- statements -------------------------------------------------------------------

// The role's password follows on a line of its own.
constexpr const char* kSqlSetRole = R"sql(
SET ROLE VORTA_USER IDENTIFIED BY
)sql";

constexpr const char* kSqlNlsParameters = R"sql(
BEGIN VORTA.SET_NLS_PARAMETERS; END;
)sql";

// Shared by PreparaSessao, for a new session, and SetEmpresa, for a change of company later on.
constexpr const char* kSqlSetEmpresa = R"sql(
BEGIN VORTA.PKG_VORTA.SET_EMPRESA(:empresa); END;
)sql";

// The role password goes into the statement text (SET ROLE takes no bind
// variables), so it must look like what it is: an Oracle password of
// letters, digits and the three signs an unquoted identifier allows.
bool SenhaValida(const std::string& senha) {
  // regex_match requires the whole text to fit, so a blank, quote, semicolon or line break
  // anywhere refuses the password before it can alter the statement.
  static const std::regex pattern("[A-Za-z0-9_$#]{1,128}");
  return std::regex_match(senha, pattern);
}

// Whatever goes wrong with the role statement, its text must not carry the
// password out to a dialog or a log.
std::string SemSenha(std::string text, const std::string& senha) {
  // An empty search text would match everywhere and the loop below would not end.
  if (senha.empty()) return text;
  // The search resumes at the replacement itself; that ends because a password accepted by
  // SenhaValida holds no asterisk.
  for (size_t at = text.find(senha); at != std::string::npos; at = text.find(senha, at))
    text.replace(at, senha.size(), "********");
  return text;
}

}  // namespace

void PreparaSessao(TDatabase& Conexao, TPreparoSessao Preparo) {
  Owned<TQuery> query = Create<TQuery>();
  // Bound to the connection passed in, not to a database name, so the statements run on the very
  // session being prepared.
  query->SetDatabase(&Conexao);

  std::string senha = SenhaPapelAplicacao();
  // Both password checks raise before any statement is sent.
  if (senha.empty())
    throw EDatabaseError("A senha do papel VORTA_USER não está configurada (VORTA_ROLE_PASSWORD).");
  if (!SenhaValida(senha))
    throw EDatabaseError("A senha configurada do papel VORTA_USER não é válida.");
  query->SQL.SetText(kSqlSetRole);
  query->SQL.Add(senha);
  try {
    query->ExecSQL();
  } catch (Exception& e) {
    // An Exception keeps its own type and only its message is cleaned; other standard exceptions
    // are replaced by an EDatabaseError with the cleaned text.
    e.SetMessage(SemSenha(e.Message(), senha));
    throw;
  } catch (const std::exception& e) {
    throw EDatabaseError(SemSenha(e.what(), senha));
  }
  // The levels are cumulative: Papel stops here, PapelNls after the next statement, and
  // PapelNlsEmpresa runs all three.
  if (Preparo == TPreparoSessao::Papel) return;

  query->SQL.SetText(kSqlNlsParameters);
  query->ExecSQL();
  if (Preparo == TPreparoSessao::PapelNls) return;

  query->SQL.SetText(kSqlSetEmpresa);
  query->ParamByName("empresa").SetAsFloat(
      StrToFloatDef(Conexao.Params.Value("DEFAULT COMPANY"), 1));
  query->ExecSQL();
}

void ConectaComoSessao(TDatabase& Conexao, TPreparoSessao Preparo) {
  if (!DataModule_Library) throw EDatabaseError("Não foi possível conectar ao banco de dados.");
  TDatabase& sessao = *DataModule_Library->Database1;
  // The values are copied at this moment; a later change to Database1's parameters does not reach
  // Conexao.
  for (const char* nome : {"SERVER NAME", "USER NAME", "PASSWORD", "DEFAULT COMPANY"})
    Conexao.Params.SetValue(nome, sessao.Params.Value(nome));
  Conexao.LoginPrompt = false;
  Conexao.Options = sessao.Options;
  // Must be set before Open, which triggers it. Preparo is captured by value because the handler
  // outlives this call and runs again on a later reconnect.
  Conexao.AfterConnect = [Preparo](TDatabase& database) {
    try {
      PreparaSessao(database, Preparo);
    } catch (...) {
      database.Close();
      throw;
    }
  };
  Conexao.Open();
}

std::string SenhaPapelAplicacao() {
  std::string senha = Environment::Secret("VORTA_ROLE_PASSWORD");
  if (senha.empty()) senha = KeyStore().ReadString("Software\\Corvella\\Vorta", "RolePassword", "");
  return senha;
}

// Configures Database1 without opening it, and leaves the translation file to the create handler.
TDataModule_Library::TDataModule_Library(TComponent* owner)
    : TDataModule(owner), siLangDispatcher_Main(&siLangDispatcher()) {
  Database1 = make<TDatabase>(this, "Database1");
  Database1->SetDatabaseName("Data_Base");
  Database1->DriverName = "ORACLE";
  Database1->SessionName = "Default";
  Database1->LoginPrompt = false;
  // Design-time settings; DBSync replaces them with the host's session rows.
  Database1->Params.SetItems(
      {"NET PROTOCOL=TNS", "OPEN MODE=READ/WRITE", "SCHEMA CACHE SIZE=8", "LANGDRIVER=BLLT1PT0",
       "SQLQRYMODE=SERVER", "SQLPASSTHRU MODE=SHARED AUTOCOMMIT", "SCHEMA CACHE TIME=-1",
       "MAX ROWS=-1", "BATCH COUNT=200", "ENABLE SCHEMA CACHE=FALSE", "ENABLE BCD=FALSE",
       "ENABLE INTEGERS=FALSE", "LIST SYNONYMS=NONE", "ROWSET SIZE=20", "BLOBS TO CACHE=6144",
       "BLOB SIZE=8192", "DEFAULT COMPANY=1", "SCHEMA CACHE DIR="});
  // A failed preparation fails the connection attempt: nothing stays open.
  Database1->AfterConnect = [this](TDatabase& database) {
    try {
      // Goes through the virtual method, so a derived module can prepare its session differently
      // and still have the connection closed on failure.
      Database1AfterConnect(&database);
    } catch (...) {
      database.Close();
      throw;
    }
  };
  OnCreate = [this](TObject* sender) { DataModuleCreate(sender); };
}

void TDataModule_Library::DataModuleCreate(TObject*) {
  CarregaTraducaoGrid(Folders::ExecutableFolder() + "/traducaodevexpress.ini");
}

void TDataModule_Library::CarregaTraducaoGrid(const std::string& path) {
  if (!cxLocalizer.LoadFromFile(path)) return;
  cxLocalizer.SetLanguageIndex(1);
  cxLocalizer.Activate();
}

void TDataModule_Library::Database1AfterConnect(TObject*) {
  PreparaSessao(*Database1, TPreparoSessao::PapelNlsEmpresa);
}

// Finds the connection by the name the constructor gave Database1. The "DEFAULT COMPANY" parameter
// is not updated, so a connection made later by ConectaComoSessao starts with the parameter's
// company, not with this one.
void TDataModule_Library::SetEmpresa(double Empresa) {
  Owned<TQuery> query = Create<TQuery>();
  query->DatabaseName = "Data_Base";
  query->SQL.SetText(kSqlSetEmpresa);
  query->ParamByName("empresa").SetAsFloat(Empresa);
  query->ExecSQL();
}

}  // namespace vorta
