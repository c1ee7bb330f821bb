// vorta-sql: an SQL shell on the ERP database for whoever administers an
// installation. Statements are Oracle SQL, as the screens write them, and
// run through the same dialect adapter the screens use.
//
//   vorta-sql [--db FILE | --demo [FILE] [--scale YEARS [--seed N]]] [--user NAME] [--translate]
//             [-e STATEMENT]... [SCRIPT]
//
// Statements come from -e arguments, else from SCRIPT, else from standard
// input: with a prompt when it is a terminal. A statement ends with ";" at
// the end of a line, a PL/SQL block with a line holding only "/". A script
// stops at its first error, with exit status 1; at the prompt an error is
// shown and the session goes on.
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "database/Script.h"
#include "database/demo/Demo.h"
#include "database/packages/AllPackages.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Connection.h"
#include "platform/db/oracle/Translator.h"
#include "platform/os/Interrupts.h"
#include "tools/plant/Plant.h"
#include "tools/vorta-sql/TablePrinter.h"

namespace vorta {
namespace {

constexpr const char* kUsage =
    "usage: vorta-sql [--db FILE | --demo [FILE] [--scale YEARS [--seed N]]]\n"
    "                 [--user NAME] [--translate] [-e STATEMENT]... [SCRIPT]\n"
    "  --db FILE      open an existing database file\n"
    "  --demo [FILE]  build a new demo database (in FILE, or a temporary file\n"
    "                 removed on exit) and open it\n"
    "  --scale YEARS  grow the demo into YEARS of a plant's history (10 years:\n"
    "                 110,000 romaneios, 440,000 orders and notes); minutes\n"
    "  --seed N       the history's seed (default 1): the same seed on the same\n"
    "                 day builds the same rows\n"
    "  --user NAME    the session user (what USER answers); default VORTA\n"
    "  --translate    print the engine's statement instead of running it\n"
    "  -e STATEMENT   run one statement (repeatable); SCRIPT and standard input\n"
    "                 are then not read\n";

// The parsed command line. After ParseArgs returns, exactly one of db and demo is set. An empty
// demoFile asks for a temporary database, a scale of 0 means the plain demo, and the seed is read
// only when scale is above 0. Statements take precedence over script.
struct Options {
  std::string db;
  bool demo = false;
  std::string demoFile;
  std::string user = "VORTA";
  bool translate = false;
  double scale = 0;
  std::uint64_t seed = 1;
  std::vector<std::string> statements;
  std::string script;
};

// A type of its own lets Main answer a bad command line with the usage text and status 2, while
// other failures give status 1.
class UsageError : public Exception {
  using Exception::Exception;
};

Options ParseArgs(int argc, char** argv) {
  Options o;
  // Takes i by reference, so the loop moves past the value it consumed. The value is taken as it
  // stands, even when it begins with "-".
  auto next = [&](int& i, const char* flag) -> std::string {
    if (i + 1 >= argc) throw UsageError(std::string(flag) + " needs a value");
    return argv[++i];
  };
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--db") {
      o.db = next(i, "--db");
    } else if (a == "--demo") {
      o.demo = true;
      // The optional FILE: the next argument unless it is an option or a
      // script (*.sql).
      if (i + 1 < argc && argv[i + 1][0] != '-' &&
          std::filesystem::path(argv[i + 1]).extension() != ".sql")
        o.demoFile = argv[++i];
    } else if (a.rfind("--demo=", 0) == 0) {
      o.demo = true;
      // The "=" form skips the test for options and scripts above, so "--demo=x.sql" names a
      // database file where "--demo x.sql" names a script. 7 is the length of "--demo=".
      o.demoFile = a.substr(7);
    } else if (a == "--scale") {
      std::string v = next(i, "--scale");
      char* end = nullptr;
      o.scale = std::strtod(v.c_str(), &end);
      // strtod leaves end at the first character it could not use: "2.5" passes, "2y" stops at "y"
      // and is refused. Writing !(scale > 0) instead of scale <= 0 also refuses NaN.
      if (v.empty() || *end || !(o.scale > 0)) throw UsageError("--scale needs a number of years");
    } else if (a == "--seed") {
      std::string v = next(i, "--seed");
      char* end = nullptr;
      o.seed = std::strtoull(v.c_str(), &end, 10);
      // "1.5" is refused here, because the base 10 parse stops at the point.
      if (v.empty() || *end) throw UsageError("--seed needs a whole number");
    } else if (a == "--user") {
      o.user = next(i, "--user");
    } else if (a == "--translate") {
      o.translate = true;
    } else if (a == "-e") {
      o.statements.push_back(next(i, "-e"));
    } else if (a == "-h" || a == "--help") {
      std::cout << kUsage;
      // Leaves during parsing, before any database is built or opened.
      std::exit(0);
    } else if (!a.empty() && a[0] == '-') {
      throw UsageError("unknown option " + a);
    } else if (o.script.empty()) {
      o.script = a;
    } else {
      throw UsageError("more than one script given");
    }
  }
  // Both sides are equal when neither option was given or when both were, so one test refuses the
  // two cases.
  if (o.demo == !o.db.empty()) throw UsageError("give either --db FILE or --demo");
  if (o.scale > 0 && !o.demo) throw UsageError("--scale grows a new --demo database");
  return o;
}

// What the adapter needs to know for --translate: the stand-ins registered.
class ShellCatalog : public oracle::Catalog {
 public:
  // Keeps only a reference, so the registry must outlive this catalog.
  explicit ShellCatalog(const PackageRegistry& packages) : packages_(packages) {}
  // A registered procedure is answered like an unknown name, since it has no result to use in an
  // expression. The caller may pass a null type when it needs only the yes or no.
  bool IsFunction(std::string_view name, TFieldType* type) const override {
    const PackageRoutine* routine = packages_.Find(name);
    if (!routine || routine->IsProcedure) return false;
    if (type) *type = routine->ResultType;
    return true;
  }
  // No table is looked up: every column is reported as of unknown type.
  TFieldType ColumnType(std::string_view, std::string_view) const override { return ftUnknown; }

 private:
  const PackageRegistry& packages_;
};

// Gives the first run of letters in upper case, skipping whatever comes before it: "  (select 1"
// gives "SELECT". Text without letters gives an empty word, which Run sends to RunOther.
std::string FirstWord(std::string_view sql) {
  std::string word;
  for (char c : sql) {
    if (std::isalpha(static_cast<unsigned char>(c)))
      word.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    else if (!word.empty())
      break;
  }
  return word;
}

std::string FormatNumber(double v) {
  // Whole values print without a point or exponent, so 12.0 shows as "12". The finite and size
  // tests come before the cast because converting a double outside the range of long long is
  // undefined.
  if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15)
    return std::to_string(static_cast<long long>(v));
  char buf[40];
  // Fifteen significant digits hide binary rounding: 0.1 + 0.2 shows as 0.3, not
  // 0.30000000000000004.
  std::snprintf(buf, sizeof buf, "%.15g", v);
  return buf;
}

// The whole part of v is the day and the fraction the time of day, so .5 is 12:00:00. A value at
// exactly midnight has no fraction and shows the date alone.
std::string FormatDate(double v) {
  return FormatDateTime(v == std::floor(v) ? "dd/mm/yyyy" : "dd/mm/yyyy hh:nn:ss", v);
}

// Decides which query columns are right-aligned; a type not listed, ftUnknown included, stays on
// the left.
bool IsNumericType(TFieldType t) {
  switch (t) {
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftLargeint:
    case ftFloat:
    case ftCurrency:
    case ftBCD:
      return true;
    default:
      return false;
  }
}

bool IsDateType(TFieldType t) { return t == ftDate || t == ftTime || t == ftDateTime; }

// Runs one statement at a time on a borrowed connection and prints its outcome to standard output.
// Errors are not handled here: they leave Run as exceptions, and RunSource decides whether to go
// on. The connection must outlive the shell, because catalog_ also refers to its packages.
class Shell {
 public:
  Shell(Connection& connection, bool translate)
      : connection_(connection), translate_(translate), catalog_(connection.Packages()) {}

  // The first word picks the path: SELECT and WITH read through a cursor, which gives column types
  // for alignment and dates; the rest goes through Connection::Run. With translate_ set, nothing
  // is executed.
  void Run(const std::string& sql) {
    if (translate_)
      PrintTranslation(sql);
    else if (std::string w = FirstWord(sql); w == "SELECT" || w == "WITH")
      RunQuery(sql);
    else
      RunOther(sql, w);
  }

 private:
  // Blocks and sequences get a "--" note in place of SQL. Otherwise the main statement comes
  // first, then those in MoreSql, in order, each closed with ";".
  void PrintTranslation(const std::string& sql) {
    oracle::Translation tr = oracle::Translate(sql, catalog_);
    if (tr.Kind == oracle::StatementKind::Block) {
      std::cout << "-- PL/SQL block: run by the block interpreter\n";
    } else if (!tr.SequenceName.empty()) {
      std::cout << "-- sequence " << tr.SequenceName << " (start " << tr.SequenceStart
                << ", increment " << tr.SequenceIncrement << ")\n";
    } else if (tr.Sql.empty()) {
      std::cout << "-- nothing to run\n";
    } else {
      std::cout << tr.Sql << ";\n";
      for (const auto& more : tr.MoreSql) std::cout << more << ";\n";
    }
  }

  void RunQuery(const std::string& sql) {
    auto cursor = connection_.OpenCursor(sql, {});
    const auto& info = cursor->Columns();
    std::vector<TableColumn> columns;
    std::vector<TFieldType> types;
    for (const auto& col : info) {
      int size = 0;
      // The adapter's own type wins, then the declared one. A column with neither, such as a
      // computed expression may be, stays ftUnknown: left-aligned and never shown as a date.
      TFieldType type = col.AdapterType != ftUnknown ? col.AdapterType
                        : col.DeclaredType.empty()
                            ? ftUnknown
                            : Connection::MapDeclaredType(col.DeclaredType, &size);
      types.push_back(type);
      columns.push_back({col.Name, IsNumericType(type)});
    }
    // All rows are held in memory before printing, because column widths depend on every value. A
    // very large result therefore costs memory and shows nothing until its last row is read.
    std::vector<std::vector<std::string>> rows;
    while (cursor->Step()) {
      auto& row = rows.emplace_back();
      for (int c = 0; c < static_cast<int>(info.size()); ++c)
        row.push_back(Cell(*cursor, c, types[c]));
    }
    PrintTable(std::cout, columns, rows);
    std::cout << "(" << rows.size() << (rows.size() == 1 ? " row)\n" : " rows)\n");
  }

  // Formats by how the value is stored, using the column type only to recognise dates. The same
  // column can hold different kinds from row to row, so the kind is asked for each cell.
  static std::string Cell(const Cursor& cursor, int c, TFieldType type) {
    switch (cursor.ColumnKind(c)) {
      case 1:
        // A date stored as an integer is a whole day, so it prints without a time.
        if (IsDateType(type)) return FormatDate(static_cast<double>(cursor.ColumnInt(c)));
        return std::to_string(cursor.ColumnInt(c));
      case 2:
        if (IsDateType(type)) return FormatDate(cursor.ColumnDouble(c));
        return FormatNumber(cursor.ColumnDouble(c));
      case 3:
        return std::string(cursor.ColumnText(c));
      case 4:
        // Only the size is shown, since raw bytes could upset the terminal and the grid.
        return "<BLOB " + std::to_string(cursor.ColumnBytes(c).size()) + " bytes>";
      default:
        // Any other kind, null among them, shows as an empty cell, so a null looks the same as an
        // empty text.
        return "";
    }
  }

  void RunOther(const std::string& sql, const std::string& word) {
    BindValues binds;
    // The binds are passed empty: the shell has no way to supply values.
    StatementResult result = connection_.Run(sql, binds);
    if (!result.Columns.empty()) {
      std::vector<TableColumn> columns;
      // The result carries names but no types here, so every column is left-aligned, numbers too.
      for (const auto& name : result.Columns) columns.push_back({name, false});
      std::vector<std::vector<std::string>> rows;
      for (const auto& r : result.Rows) {
        auto& row = rows.emplace_back();
        for (const auto& v : r) row.push_back(v.IsNull() ? "" : v.AsString());
      }
      PrintTable(std::cout, columns, rows);
    } else if (word == "INSERT" || word == "UPDATE" || word == "DELETE" || word == "MERGE") {
      // The count is shown just for these four words; other statements without columns, such as
      // DDL, answer "OK".
      std::cout << result.RowsAffected << " row(s) affected\n";
    } else {
      std::cout << "OK\n";
    }
  }

  Connection& connection_;
  bool translate_;
  ShellCatalog catalog_;
};

// Accepts "exit", " Quit ; " without its last blank, and the like: case and outer blanks are
// ignored and one final ";" is dropped.
bool IsExitCommand(const std::string& line) {
  std::string t = UpperCase(Trim(line));
  if (!t.empty() && t.back() == ';') t.pop_back();
  return t == "EXIT" || t == "QUIT";
}

// Runs the statements of one source. In a script the first error ends the
// run (false); at the prompt it is reported and reading goes on.
bool RunSource(Shell& shell, std::istream& in, const std::string& source, bool interactive) {
  // Each source has its own reader, so an unfinished statement never runs on into the next source.
  ScriptReader reader;
  std::string line;
  // One line can complete several statements. At the prompt a failed one does not stop those after
  // it; in a script it does. Only Exception is caught, so anything else leaves RunSource.
  auto run = [&](const std::vector<ScriptStatement>& statements) {
    for (const auto& s : statements) {
      try {
        shell.Run(s.Text);
      } catch (const Exception& e) {
        std::cerr << source << ":" << s.Line << ": " << e.Message() << "\n";
        if (!interactive) return false;
      }
    }
    return true;
  };
  for (;;) {
    // The second prompt shows that the reader still holds an unfinished statement. The flush is
    // needed because the prompt has no line end.
    if (interactive) std::cout << (reader.Pending() ? "     > " : "vorta> ") << std::flush;
    if (!std::getline(in, line)) break;
    // EXIT counts only between statements and only at the prompt; inside a pending statement, or
    // in a script, the line goes to the reader like any other.
    if (interactive && !reader.Pending() && IsExitCommand(line)) break;
    if (!run(reader.AddLine(line))) return false;
  }
  // Ends the prompt's line when input closes, so the next output starts on a fresh one.
  if (interactive) std::cout << "\n";
  // Runs what the reader hands over at the end of input, which lets a last statement go without
  // its terminator.
  return run(reader.Finish());
}

// Works in order: parse, register packages, build or find the database, run the statements, remove
// the temporary folder. The status is 2 for a bad command line, 1 for a failure and 0 otherwise.
int Main(int argc, char** argv) {
  Options options;
  try {
    options = ParseArgs(argc, argv);
  } catch (const UsageError& e) {
    std::cerr << "vorta-sql: " << e.Message() << "\n" << kUsage;
    return 2;
  }

  RegisterAllPackages(PackageRegistry::Global());
  // A file size limit then fails the write with an error the build reports
  // (and cleans up after) instead of killing the process.
  std::signal(SIGXFSZ, SIG_IGN);

  std::optional<std::filesystem::path> tempDir;
  std::string path = options.db;
  // Ctrl-C ends the shell at once; a demo it is building, or its temporary
  // one, goes with it.
  CatchInterrupts(true);
  // The database and the side files SQLite may keep next to it: "demo.db" also gives
  // "demo.db-wal", "demo.db-shm" and "demo.db-journal".
  auto databaseFiles = [](const std::string& file) {
    std::vector<std::string> files;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) files.push_back(file + suffix);
    return files;
  };
  try {
    if (options.demo) {
      if (options.demoFile.empty()) {
        std::string tmpl = (std::filesystem::temp_directory_path() / "vorta-demo-XXXXXX").string();
        // mkdtemp writes the real name over the X's, so it needs the string's own buffer, and tmpl
        // holds the folder's path afterwards.
        if (!mkdtemp(tmpl.data())) throw Exception("cannot create a temporary folder");
        tempDir = tmpl;
        path = (*tempDir / "demo.db").string();
        std::vector<std::string> files = databaseFiles(path);
        DemoFilesWritten demoFiles = DemoFilesOf(path);
        files.insert(files.end(), demoFiles.Files.begin(), demoFiles.Files.end());
        demoFiles.Folders.push_back(tempDir->string());
        // Registered before the build starts, so an interrupt halfway through finds the list in
        // place. It stays registered for the whole session, unlike that of a named file.
        RemoveOnInterrupt(files, demoFiles.Folders);
      } else {
        path = options.demoFile;
        RemoveOnInterrupt(databaseFiles(path));
      }
      if (options.scale > 0) {
        PlantOptions plant;
        plant.Years = options.scale;
        plant.Seed = options.seed;
        std::cerr << "Building " << path << " (" << options.scale << " years of history)\n";
        // Progress goes to standard error, which keeps standard output for results.
        BuildPlantDatabase(path, plant, &std::cerr);
      } else {
        BuildDemoDatabase(path);
      }
      // A demo file the person named stays once it is built.
      if (!tempDir) RemoveOnInterrupt({});
    } else if (!std::filesystem::exists(path)) {
      throw Exception("no database file " + path);
    }
  } catch (const Exception& e) {
    std::cerr << "vorta-sql: " << e.Message() << "\n";
    return 1;
  }

  int status = 0;
  try {
    ConnectionOptions connectionOptions;
    connectionOptions.User = options.user;
    // Connection and shell live inside this block, so both are gone before the temporary folder is
    // removed below. The shell is declared second and destroyed first, as it refers to the
    // connection.
    Connection connection(path, connectionOptions);
    Shell shell(connection, options.translate);

    bool ok = true;
    if (!options.statements.empty()) {
      // The first -e that fails leaves the others unrun.
      for (size_t i = 0; ok && i < options.statements.size(); ++i) {
        std::istringstream in(options.statements[i]);
        ok = RunSource(shell, in, "-e", false);
      }
    } else if (!options.script.empty()) {
      std::ifstream in(options.script);
      if (!in) {
        std::cerr << "vorta-sql: cannot read " << options.script << "\n";
        // Sets the status instead of returning, so the cleanup at the end still runs.
        ok = false;
      } else {
        ok = RunSource(shell, in, options.script, false);
      }
    } else {
      bool interactive = isatty(STDIN_FILENO);
      if (interactive && tempDir) std::cerr << "Demo database " << path << " (removed on exit)\n";
      // A session at the prompt ends with status 0 even after failed statements; piped input
      // follows the script rule.
      ok = RunSource(shell, std::cin, "stdin", interactive) || interactive;
    }
    status = ok ? 0 : 1;
  } catch (const Exception& e) {
    std::cerr << "vorta-sql: " << e.Message() << "\n";
    status = 1;
  }
  if (tempDir) {
    std::error_code ignored;
    // The error_code form does not throw on a failed removal, so the status of the statements is
    // still what the shell returns.
    std::filesystem::remove_all(*tempDir, ignored);
  }
  return status;
}

}  // namespace
}  // namespace vorta

int main(int argc, char** argv) { return vorta::Main(argc, argv); }
