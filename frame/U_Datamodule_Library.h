#pragma once
// The library's one shared data module: the database "Data_Base" that every
// query of the library names, the translation dispatcher of the screens and
// the grid pack's localizer with its translation file.
#include <string>

#include "platform/i18n/Localizer.h"
#include "platform/ui/DataModule.h"

namespace vorta {

class TDatabase;
class TsiLangDispatcher;

class TDataModule_Library : public TDataModule {
 public:
  explicit TDataModule_Library(TComponent* owner);

  TsiLangDispatcher* siLangDispatcher_Main;  // the library's dispatcher, not owned
  TDatabase* Database1;
  ::vorta::cxLocalizer cxLocalizer;

  virtual void DataModuleCreate(TObject* Sender);
  // Prepares a session the module opened itself (the host's session, attached
  // through DBSync, already carries role, language settings and company).
  virtual void Database1AfterConnect(TObject* Sender);
  // Makes `Empresa` the session's current company.
  void SetEmpresa(double Empresa);

  // Loads a localizer file, choosing its second language (or the only one);
  // a missing file leaves the localizer inactive. The create handler passes
  // the file beside the host's executable.
  void CarregaTraducaoGrid(const std::string& path);
};

extern TDataModule_Library* DataModule_Library;

// The password of the application role VORTA_USER: a setting of the
// installation, read from the environment variable VORTA_ROLE_PASSWORD (taken
// out of the environment as the library loads: see Environment::Secret), else
// from the key store (key "Software\Corvella\Vorta", value "RolePassword").
// Empty when neither holds it. Never shown or logged.
std::string SenhaPapelAplicacao();

// What a session the library opens itself is prepared with, right after it
// connects: the application role (with SenhaPapelAplicacao), then, as far as
// asked, "BEGIN VORTA.SET_NLS_PARAMETERS; END;" and the company of its
// "DEFAULT COMPANY" (1 when that is not a number). It stops at the first
// failing statement; the role's password never reaches an error's text.
enum class TPreparoSessao { Papel, PapelNls, PapelNlsEmpresa };
void PreparaSessao(TDatabase& Conexao, TPreparoSessao Preparo);
// Opens Conexao as a connection of its own to the host session's database:
// "SERVER NAME", "USER NAME", "PASSWORD" and "DEFAULT COMPANY" of
// "Data_Base", no login prompt, prepared as PreparaSessao says. Closing or
// freeing Conexao closes the connection.
void ConectaComoSessao(TDatabase& Conexao, TPreparoSessao Preparo);

}  // namespace vorta
