// vorta-host: the stand-in for the ERP's host. Opens the database, leaves
// the session parameters for the library, loads it, hands it the connection,
// opens one of its screens on the console and unloads it again.
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "database/Schema.h"
#include "database/Users.h"
#include "database/demo/Demo.h"
#include "database/packages/AllPackages.h"
#include "host/CepStandIn.h"
#include "host/Console.h"
#include "host/EdocStandIn.h"
#include "host/IntegrationStandIn.h"
#include "host/Interrupt.h"
#include "host/Library.h"
#include "host/XmlDbStandIn.h"
#include "libraries/shell/HostGlue.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Connection.h"
#include "platform/os/Environment.h"
#include "platform/os/Files.h"

namespace vorta {
namespace {

struct Options {
  std::string db;
  bool demo = false;
  std::string user = "DEMO";
  std::string language = "1";
  std::string company = "1";
  bool companyGiven = false;
  bool createUser = false;
  std::string script;
  std::string library;
  std::string exportName;
  bool modal = true;
  // A layout the host prints: the records it lists under their key of
  // VORTA.CLAUSULA_IN, and the rural property chosen for the print.
  HostLayoutKind layout = HostLayoutKind::None;
  std::vector<double> notes;
  double property = 0;
};

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The host's own part of the usage, after the console's.
const char* const kLayoutUsage = R"(
The layouts the host prints itself (the stand-alone notes', the stand-alone
service notes' and the return notes'; LIBRARY EXPORT as for a screen) take
the records to print:
  --notes KEY[,KEY...]  the stand-alone notes (SEQUENCIAL_NOTA_SAIDA) or the
                 returns (ID_DEVOLUCAO_CLIENTE) to print, in one job
  --property ID  the rural property whose address a return note prints
                 (default: the client's)
e.g. vorta-host --demo --company 2 --notes 80001,80002 PatchVendas
     ex_impressao_nota_avulsa_pexaron
)";

// Whole numbers above 0, parted by commas: the keys of what to print.
std::vector<double> ParseKeys(const std::string& option, const std::string& text) {
  std::vector<double> keys;
  size_t start = 0;
  for (;;) {
    const size_t comma = text.find(',', start);
    const std::string word =
        Trim(text.substr(start, comma == std::string::npos ? comma : comma - start));
    int64_t key = 0;
    if (!TryStrToInt64(word, key) || key < 1 || IntToStr(key) != word)
      throw UsageError(option + " takes keys parted by commas (12,13), not " + text);
    keys.push_back(static_cast<double>(key));
    if (comma == std::string::npos) return keys;
    start = comma + 1;
  }
}

Options ParseArguments(const std::vector<std::string>& args) {
  Options o;
  std::vector<std::string> positional;
  int demoFile = -1;  // the positional right after --demo, when it may be the file
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= args.size()) throw UsageError(a + " needs a value");
      return args[++i];
    };
    if (a == "--db") {
      o.db = value();
    } else if (a == "--demo") {
      o.demo = true;
      bool valueFollows = i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0;
      demoFile = valueFollows ? static_cast<int>(positional.size()) : -1;
    } else if (a == "--user") {
      o.user = value();
    } else if (a == "--language") {
      o.language = value();
      if (o.language != "1" && o.language != "2" && o.language != "3")
        throw UsageError("--language takes 1 (Portuguese), 2 (Spanish) or 3 (English), not " +
                         o.language);
    } else if (a == "--company") {
      o.company = value();
      o.companyGiven = true;
      if (StrToIntDef(o.company, 0) < 1 || IntToStr(StrToIntDef(o.company, 0)) != o.company)
        throw UsageError("--company takes a company number, not " + o.company);
    } else if (a == "--create-user") {
      o.createUser = true;
    } else if (a == "--script") {
      o.script = value();
    } else if (a == "--modal") {
      o.modal = true;
    } else if (a == "--no-modal") {
      o.modal = false;
    } else if (a == "--notes") {
      o.notes = ParseKeys(a, value());
    } else if (a == "--property") {
      o.property = ParseKeys(a, value()).front();
    } else if (a.rfind("--", 0) == 0) {
      throw UsageError("unknown option " + a);
    } else {
      positional.push_back(a);
    }
  }
  // "--demo FILE LIBRARY EXPORT": the word after --demo is the file only when
  // three words are left, as LIBRARY and EXPORT are always given.
  if (positional.size() == 3 && demoFile >= 0) {
    o.db = positional[demoFile];
    positional.erase(positional.begin() + demoFile);
  }
  if (positional.size() != 2) throw UsageError("LIBRARY and EXPORT are needed");
  if (o.db.empty() && !o.demo) throw UsageError("--db FILE or --demo is needed");
  if (o.createUser && (o.demo || FileExists(o.db)))
    throw UsageError("--create-user makes the first user of a new file given with --db");
  o.library = positional[0];
  o.exportName = positional[1];
  o.layout = HostLayoutOf(o.exportName);
  if (o.layout == HostLayoutKind::None && (!o.notes.empty() || o.property != 0))
    throw UsageError("--notes and --property are for the layouts the host prints, not for " +
                     o.exportName);
  if (o.layout != HostLayoutKind::None && o.notes.empty())
    throw UsageError(o.exportName + " prints the " + HostLayoutRecords(o.layout) +
                     " given with --notes KEY[,KEY...]");
  return o;
}

// The password of the session: from the environment (taken out of it, so
// that no program started later inherits it), else asked for on the
// terminal without echo. Never printed or logged.
std::string ReadPassword(const std::string& user) {
  if (std::optional<std::string> env = Environment::TakeSecret("VORTA_PASSWORD")) return *env;
  if (!isatty(STDIN_FILENO))
    throw Exception("the password of " + user + ": set VORTA_PASSWORD or run on a terminal");
  std::cerr << "Password for " << user << ": " << std::flush;
  termios saved{};
  tcgetattr(STDIN_FILENO, &saved);
  termios quiet = saved;
  quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
  tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
  std::string password;
  bool given = static_cast<bool>(std::getline(std::cin, password));
  tcsetattr(STDIN_FILENO, TCSANOW, &saved);
  std::cerr << "\n";
  ThrowIfInterrupted();
  // End of input (Ctrl-D) at the prompt: the person gave up on logging in.
  if (!given) throw Exception("no password given");
  return password;
}

void WriteSession(Connection& connection, const Options& o, const std::string& path,
                  const std::string& password) {
  const std::pair<const char*, std::string> rows[] = {{"LANGUAGE", o.language},
                                                      {"DEFAULT COMPANY", o.company},
                                                      {"USER NAME", o.user},
                                                      {"SERVER NAME", path},
                                                      {"PASSWORD", password}};
  double order = 0;
  for (const auto& [name, value] : rows) {
    BindValues binds{{"NAME", Variant(std::string("*BDE*") + name)},
                     {"N_VALUE", Variant(++order)},
                     {"C_VALUE", Variant(value)}};
    connection.Run(
        "INSERT INTO VORTA.VORTA_SESSION (NAME, N_VALUE, C_VALUE) VALUES (:name, :n_value, "
        ":c_value)",
        binds);
  }
}

// The database file and the journal files the engine keeps beside it.
std::vector<std::string> DatabaseFiles(const std::string& path) {
  std::vector<std::string> files;
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) files.push_back(path + suffix);
  return files;
}

void RemoveDatabaseFiles(const std::string& path) {
  for (const std::string& file : DatabaseFiles(path)) std::remove(file.c_str());
}

// The files, then the folders (innermost first, each only once empty).
void RemoveListed(const DemoFilesWritten& made) {
  for (const std::string& file : made.Files) std::remove(file.c_str());
  for (const std::string& folder : made.Folders) rmdir(folder.c_str());
}

std::string Listed(const std::vector<std::string>& names) {
  std::string list;
  for (const std::string& n : names) list += (list.empty() ? "" : ", ") + n;
  return list;
}

// Only the system's screens are opened, and the layouts the host prints
// itself are printed: DBSync, LibExit, the host glue and the layouts the
// library's screens print take other arguments, and calling them as a
// screen breaks the process.
void CheckExport(const std::string& library, const Options& o) {
  const std::string& name = o.exportName;
  std::vector<std::string> screens = ScreenExports(library);
  std::vector<std::string> layouts = HostLayoutExports(library);
  const std::vector<std::string>& offered = o.layout == HostLayoutKind::None ? screens : layouts;
  if (std::find(offered.begin(), offered.end(), name) != offered.end()) return;
  bool entry = name == "DBSync" || name == "LibExit" || name.rfind("vorta_", 0) == 0;
  std::string why = "the library does not export " + name;
  if (entry)
    why = name + " is not a screen export";
  else if (IsLayoutExport(name) && ExportsFunction(library, name))
    why = name + " is a layout the library's screens print, not one the host prints";
  throw Exception(
      why +
      (screens.empty() ? "; it exports no screen" : "; its screen exports: " + Listed(screens)) +
      (layouts.empty() ? "" : "; the layouts the host prints: " + Listed(layouts)));
}

// The session's company must be one of the database's; a new file without
// companies yet takes the default one as it is.
void CheckCompany(Connection& connection, const Options& o, const std::string& path) {
  StatementResult companies =
      connection.Run("SELECT CODIGO_EMPRESA FROM VORTA_FIS.EMPRESA ORDER BY CODIGO_EMPRESA");
  std::string list;
  for (const auto& row : companies.Rows) {
    if (row[0].AsString() == o.company) return;
    list += (list.empty() ? "" : ", ") + row[0].AsString();
  }
  if (list.empty() && !o.companyGiven) return;
  throw Exception("company " + o.company + " does not exist in " + path +
                  (list.empty() ? " (it has no companies)" : " (its companies: " + list + ")"));
}

// The key of VORTA.CLAUSULA_IN the layouts of a kind read their records
// under.
int ListKey(HostLayoutKind kind) { return kind == HostLayoutKind::StandaloneServiceNotes ? 3 : 0; }

// The records of a layout the host prints, listed under their key of
// VORTA.CLAUSULA_IN as the layouts read them. Each must be there: a key that
// names none would print nothing without a word.
void ListRecordsToPrint(Connection& connection, const Options& o, const std::string& path) {
  const bool returns = o.layout == HostLayoutKind::ReturnNotes;
  const char* exists =
      returns
          ? "SELECT COUNT(*) FROM VORTA_VEN.DEVOLUCAO_CLIENTE WHERE ID_DEVOLUCAO_CLIENTE = :chave"
          : "SELECT COUNT(*) FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :chave "
            "AND ORIGEM = 'M'";
  for (double key : o.notes) {
    BindValues binds{{"CHAVE", Variant(key)}};
    if (connection.Run(exists, binds).Rows.at(0).at(0).AsInteger() == 0)
      throw Exception(
          std::string(returns ? "no return has the key " : "no stand-alone note has the key ") +
          FormatFloat("0", key) + " in " + path);
  }
  BindValues list{{"CHAVE", Variant(ListKey(o.layout))}};
  connection.Run("DELETE FROM VORTA.CLAUSULA_IN WHERE CHAVE = :chave", list);
  for (double key : o.notes) {
    BindValues binds{{"CHAVE", Variant(ListKey(o.layout))}, {"NUMERO", Variant(key)}};
    connection.Run("INSERT INTO VORTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (:chave, :numero)", binds);
  }
}

int Run(const Options& o) {
  std::string path = o.db;
  // A file this run creates is removed again unless someone logs in to it.
  bool created = false;
  PackageRegistry packages;
  RegisterAllPackages(packages);
  // The screen is known to be there before any file is made for it.
  std::string libraryPath = ResolveLibrary(o.library);
  CheckExport(libraryPath, o);
  // A demo built into a file of the person's is his once he has logged in
  // to it; interrupted before, it goes with the files beside it, so that the
  // next run can build it again.
  DemoFilesWritten demoMade;
  if (o.demo) {
    const bool temporary = path.empty();
    if (temporary) path = Folders::TempFolder() + "demo.db";
    if (temporary || !std::filesystem::exists(path)) {
      DemoFilesWritten demoFiles = DemoFilesOf(path);
      demoMade.Files = DatabaseFiles(path);
      demoMade.Files.insert(demoMade.Files.end(), demoFiles.Files.begin(), demoFiles.Files.end());
      demoMade.Folders = demoFiles.Folders;
      // A Ctrl-C while the demo is built, or a second one while a screen
      // still works, leaves nothing behind.
      if (temporary) demoMade.Folders.push_back(Folders::TempFolder());
      RemoveOnInterrupt(demoMade.Files, demoMade.Folders);
      if (temporary) demoMade = {};  // the temporary folder goes at the end
    }
    try {
      // Ctrl-C while it is built stops it at once: the process ends where it
      // stands, after removing what the build has made so far. One that came
      // before ends the run before it starts.
      CatchInterrupts(/*atOnce=*/true);
      ThrowIfInterrupted();
      // Building takes a while (its schema, packages and rows): the person
      // is told what is going on.
      std::cerr << "vorta-host: building the demo database " << path << " ..." << std::endl;
      BuildDemoDatabase(path);
      CatchInterrupts();
      std::cerr << "vorta-host: the demo database is ready" << std::endl;
      // One that came as the build ended ends the run here.
      ThrowIfInterrupted();
    } catch (const Interrupted&) {
      RemoveListed(demoMade);
      throw;
    }
  } else if (!FileExists(path)) {
    created = true;
    RemoveOnInterrupt(DatabaseFiles(path));
    try {
      // Views of the schema call the database's own functions.
      ConnectionOptions schemaOptions;
      schemaOptions.Packages = &packages;
      Connection fresh(path, schemaOptions);
      LoadSchema(fresh);
    } catch (...) {
      RemoveDatabaseFiles(path);
      throw;
    }
  }

  ConnectionOptions options;
  options.User = AnsiUpperCase(o.user);
  options.Packages = &packages;
  std::unique_ptr<Connection> connection;
  std::string password;
  try {
    connection = std::make_unique<Connection>(path, options);
    password = ReadPassword(o.user);
    if (o.createUser) {
      if (password.empty()) throw Exception("the new user " + o.user + " needs a password");
      CreateUser(*connection, o.user, 1, AnsiUpperCase(o.user), password);
    }
    connection->SetUid(CheckLogin(*connection, o.user, password));
  } catch (const Interrupted&) {
    connection.reset();
    if (created) RemoveDatabaseFiles(path);
    RemoveListed(demoMade);
    throw;
  } catch (const std::exception& e) {
    if (!created) throw;
    connection.reset();
    RemoveDatabaseFiles(path);
    const auto* refused = dynamic_cast<const EDatabaseError*>(&e);
    if (refused && refused->OracleCode() == 1017)
      throw Exception(std::string(e.what()) + ": the new database " + path +
                      " has no users yet and was removed; run again with --create-user to make " +
                      AnsiUpperCase(o.user) + " its first user");
    throw Exception(std::string(e.what()) + " (the new database " + path + " was removed)");
  }
  // Logged in: the file the run created stays, as at a normal end.
  if (created || !demoMade.Files.empty()) RemoveOnInterrupt({});
  CheckCompany(*connection, o, path);
  WriteSession(*connection, o, path, password);
  password.assign(password.size(), '\0');
  // The host's own session works in the chosen company; the library shares
  // that session and reads the company from it.
  BindValues empresa{{"EMPRESA", Variant(StrToFloatDef(o.company, 1))}};
  connection->Run("BEGIN VORTA.PKG_VORTA.SET_EMPRESA(:empresa); END;", empresa);
  // The access keys a demo's notes are consulted by reach its XML database.
  std::unique_ptr<XmlDbStandIn> xmldb = XmlDbStandIn::StartFor(*connection, path);
  // A demo's companies send their documents to the stand-in of their
  // manager, which lives as long as the run.
  std::unique_ptr<EdocStandIn> manager = EdocStandIn::StartFor(*connection, path);
  // And their integrations reach the stand-ins of the outside services.
  std::unique_ptr<IntegrationStandIn> services = IntegrationStandIn::StartFor(*connection, path);
  // And their postcode lookups the stand-in of the postcode service.
  std::unique_ptr<CepStandIn> postcodes = CepStandIn::StartFor(path);

  std::ifstream scriptFile;
  if (!o.script.empty()) {
    scriptFile.open(o.script);
    if (!scriptFile) throw Exception("cannot read the script " + o.script);
  }
  if (o.layout != HostLayoutKind::None) ListRecordsToPrint(*connection, o, path);
  ConsoleInteraction console(o.script.empty() ? std::cin : scriptFile, std::cout,
                             !o.script.empty());
  {
    LoadedLibrary library(libraryPath);
    // What ends the run while the library is loaded was raised in its code
    // (a broken script, a library of another build): its message is taken
    // while that code is still there to give it.
    std::optional<std::string> failure;
    try {
      auto* exitLibrary = library.Get<LibExitFn>("LibExit");
      console.SetDriver(library.Get<HostAttachFn>("vorta_host_attach")(&console));
      if (o.layout == HostLayoutKind::None) {
        auto* screen = library.Get<ScreenExportFn>(o.exportName);
        library.Get<DBSyncFn>("DBSync")(nullptr, connection.get(), nullptr);
        screen(nullptr, o.modal);
        if (!o.modal) console.RunOpenForms();
      } else {
        auto* layout = library.Get<void>(o.exportName);
        auto* print = library.Get<HostPrintFn>("vorta_host_print");
        library.Get<DBSyncFn>("DBSync")(nullptr, connection.get(), nullptr);
        HostPrintRun run;
        run.Form = o.layout == HostLayoutKind::StandaloneServiceNotes
                       ? HostPrintForm::StandaloneNotesScreen
                       : HostPrintForm::Owner;
        run.Title =
            o.layout == HostLayoutKind::ReturnNotes ? "Notas de Devolução" : "Notas Avulsas";
        run.RuralProperty = o.property;
        run.CurrentRecord = o.notes.front();
        print(layout, &run);
      }
      // A broken script that a screen caught, as it catches its own errors,
      // ends the run as one it let through: before LibExit, which the run
      // does not reach either when the failure comes out of the export.
      console.ThrowIfFailed();
      exitLibrary();
      console.ThrowIfFailed();
    } catch (const Interrupted&) {
      throw;  // the host's own, raised at its console
    } catch (const std::exception& e) {
      failure = e.what();
    }
    if (failure) throw Exception(*failure);
  }
  connection.reset();
  // The temporary demo lives in it, and whatever else the run left there.
  Folders::RemoveTempFolder();
  return 0;
}

}  // namespace
}  // namespace vorta

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  for (const std::string& a : args)
    if (a == "--help" || a == "-h") {
      std::cout << vorta::kHostUsage << vorta::kLayoutUsage;
      return 0;
    }
  vorta::CatchInterrupts();
  // The password and the console's commands are read through it, so that
  // Ctrl-C at a prompt ends the read.
  static vorta::InterruptibleInput console(STDIN_FILENO);
  std::cin.rdbuf(&console);
  try {
    return vorta::Run(vorta::ParseArguments(args));
  } catch (const vorta::Interrupted&) {
    // The person left with Ctrl-C: the screens and the database are closed
    // by now; what the run made in the temporary folder goes with it.
    std::cerr << "vorta-host: interrupted\n";
    vorta::Folders::RemoveTempFolder();
    return vorta::kInterruptedStatus;
  } catch (const vorta::UsageError& e) {
    std::cerr << "vorta-host: " << e.what() << "\n\n" << vorta::kHostUsage << vorta::kLayoutUsage;
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "vorta-host: " << e.what() << "\n";
    vorta::Folders::RemoveTempFolder();
    return 2;
  }
}
