// vorta-host: the stand-in for the ERP's host. Opens the database, leaves
// the session parameters for the library, loads it, hands it the connection,
// opens one of its screens on the console and unloads it again.
#include <dlfcn.h>
#include <termios.h>
#include <unistd.h>

#include <cstring>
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
#include "host/Console.h"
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
  std::string script;
  std::string library;
  std::string exportName;
  bool modal = true;
};

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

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
    } else if (a == "--company") {
      o.company = value();
    } else if (a == "--script") {
      o.script = value();
    } else if (a == "--modal") {
      o.modal = true;
    } else if (a == "--no-modal") {
      o.modal = false;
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
  o.library = positional[0];
  o.exportName = positional[1];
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
  std::getline(std::cin, password);
  tcsetattr(STDIN_FILENO, TCSANOW, &saved);
  std::cerr << "\n";
  return password;
}

// A path stays as it is; a name is the built lib<name>.so next to the host
// or in the build tree's libraries folder.
std::string ResolveLibrary(const std::string& name) {
  if (name.find('/') != std::string::npos) return name;
  std::string file =
      name.size() > 3 && name.substr(name.size() - 3) == ".so" ? name : "lib" + name + ".so";
  std::string here = Folders::ExecutableFolder();
  for (const std::string& dir : {here, here + "/../libraries", here + "/../lib"})
    if (FileExists(dir + "/" + file)) return dir + "/" + file;
  throw Exception("library " + name + " not found (looked for " + file + " next to vorta-host)");
}

class LoadedLibrary {
 public:
  explicit LoadedLibrary(const std::string& path)
      : handle_(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    if (!handle_) throw Exception(std::string("cannot load the library: ") + dlerror());
  }
  ~LoadedLibrary() { dlclose(handle_); }
  LoadedLibrary(const LoadedLibrary&) = delete;
  LoadedLibrary& operator=(const LoadedLibrary&) = delete;

  template <class Fn>
  Fn* Get(const std::string& name) {
    void* symbol = dlsym(handle_, name.c_str());
    if (!symbol) throw Exception("the library does not export " + name);
    return reinterpret_cast<Fn*>(symbol);
  }

 private:
  void* handle_;
};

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

int Run(const Options& o) {
  std::string path = o.db;
  bool temporary = false;
  if (o.demo) {
    if (path.empty()) {
      path = Folders::TempFolder() + "demo.db";
      temporary = true;
    }
    BuildDemoDatabase(path);
  } else if (!FileExists(path)) {
    Connection fresh(path);
    LoadSchema(fresh);
  }

  PackageRegistry packages;
  RegisterAllPackages(packages);
  ConnectionOptions options;
  options.User = AnsiUpperCase(o.user);
  options.Packages = &packages;
  auto connection = std::make_unique<Connection>(path, options);
  std::string password = ReadPassword(o.user);
  CheckLogin(*connection, o.user, password);
  WriteSession(*connection, o, path, password);
  password.assign(password.size(), '\0');
  // The host's own session works in the chosen company; the library shares
  // that session and reads the company from it.
  BindValues empresa{{"EMPRESA", Variant(StrToFloatDef(o.company, 1))}};
  connection->Run("BEGIN VORTA.PKG_VORTA.SET_EMPRESA(:empresa); END;", empresa);

  std::ifstream scriptFile;
  if (!o.script.empty()) {
    scriptFile.open(o.script);
    if (!scriptFile) throw Exception("cannot read the script " + o.script);
  }
  ConsoleInteraction console(o.script.empty() ? std::cin : scriptFile, std::cout,
                             !o.script.empty());
  {
    LoadedLibrary library(ResolveLibrary(o.library));
    auto* screen = library.Get<ScreenExportFn>(o.exportName);
    auto* exitLibrary = library.Get<LibExitFn>("LibExit");
    console.SetDriver(library.Get<HostAttachFn>("vorta_host_attach")(&console));
    library.Get<DBSyncFn>("DBSync")(nullptr, connection.get(), nullptr);
    screen(nullptr, o.modal);
    if (!o.modal) console.RunOpenForms();
    exitLibrary();
  }
  connection.reset();
  if (temporary) Folders::RemoveTempFolder();
  return 0;
}

}  // namespace
}  // namespace vorta

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  for (const std::string& a : args)
    if (a == "--help" || a == "-h") {
      std::cout << vorta::kHostUsage;
      return 0;
    }
  try {
    return vorta::Run(vorta::ParseArguments(args));
  } catch (const vorta::UsageError& e) {
    std::cerr << "vorta-host: " << e.what() << "\n\n" << vorta::kHostUsage;
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "vorta-host: " << e.what() << "\n";
    vorta::Folders::RemoveTempFolder();
    return 2;
  }
}
