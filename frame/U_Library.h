#pragma once
// The shell every plug-in library carries: the main block that creates the
// library-wide forms, DBSync that puts the library on the host's connection,
// LibExit that lets go of everything before the host unloads the library,
// MostraForm that shows a screen an export created, and the print layouts
// chosen by name among the library's own exports.
#include <string>

#include "platform/core/Classes.h"
#include "platform/core/Exceptions.h"
#include "platform/os/Exports.h"

namespace vorta {

class Connection;
class TDatabase;
class TForm;
class TsiLangDispatcher;

// A routine named by configuration that the library does not export. The
// screens catch it and show their own message.
class ErroCarregandoDll : public Exception {
 public:
  ErroCarregandoDll() : Exception("erro tratado") {}
  const char* ClassName() const override { return "ErroCarregandoDll"; }
};

// The main block: runs once when the library is loaded. `ownExports` is the
// library's table of exports, the only place layouts are looked up by name.
void LibraryMain(ExportTable ownExports);

// The host's connection reaches the library here. Only the second argument is
// used; the others are part of the entry point's shape.
void DBSync(void* ignored, Connection* hostHandle, void* ignored2);
// Steps of DBSync on a given database: closes it, attaches the handle, takes
// the session rows as its parameters and sets the language from them.
void SincronizaDatabase(TDatabase& database, Connection* hostHandle, TsiLangDispatcher& dispatcher);
// The logins the screens prove (a second connection with a typed user and
// password) are judged against the user store on hostHandle from now on,
// and the connections database's settings open reach its packages; a null
// handle takes the check away. Part of SincronizaDatabase.
void ConfereLoginsNaConexao(TDatabase& database, Connection* hostHandle);
// The host's "*BDE*" rows of VORTA.VORTA_SESSION as name=value lines, in the
// order of N_VALUE; the rows are consumed.
std::string LeParametrosSessaoBDE();
void LibExit();
// The library's finalisation, run by its own finaliser as the host unloads
// it, while the library's statics (the application object, the session of
// databases, the list of forms) still stand: the loader destroys those in no
// order the forms could rely on. Whether LibExit ran or not (a host run that
// ends in an error never calls it), the screens still open go first, newest
// first, then what LibExit lets go of, then whatever else the application
// still owns.
void LibraryFinalization();

// The server's clock may differ from the workstation's by this much (days).
inline constexpr double kDiferencaMaximaRelogio = 0.125;
inline constexpr const char* kMsgRelogioDiferente =
    "Data/hora do servidor é muito diferente do computador local.";

// Modal: shows the form unless the clocks are too far apart, then frees it.
// Not modal: shows it and returns; the form lives on. When the server's time
// cannot be read the form is freed and the error passes on.
void MostraForm(TForm* form, bool modal);

// What the screen exports do: create the screen through the application
// object into its global variable and show it. The global is cleared once a
// modal screen is gone.
template <class T>
void ExecutaForm(T*& global, bool modal);

// The export of the library's own module by exact name (trimmed); an empty
// or unknown name raises ErroCarregandoDll.
void* BuscaExportBiblioteca(const std::string& name);
template <class Fn>
Fn* ExportPorNome(const std::string& name) {
  return reinterpret_cast<Fn*>(BuscaExportBiblioteca(name));
}
ExportTable OwnExports();

// ---- implementation ------------------------------------------------------------------

TComponent* ShellApplication();

// A screen's name is its class's without the leading "T" (TF_Faturamento
// is F_Faturamento), the name of the global that holds it.
std::string NomeDaTela(const std::string& Classe);

template <class T>
void ExecutaForm(T*& global, bool modal) {
  // What is kept per screen (the clerk's rights, his preferences) is kept
  // under this name.
  global = make<T>(ShellApplication(), NomeDaTela(ClassNameOf(typeid(T))));
  try {
    MostraForm(global, modal);
  } catch (...) {
    global = nullptr;
    throw;
  }
  if (modal) global = nullptr;
}

}  // namespace vorta
