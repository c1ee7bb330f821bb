#include "database/TestDatabase.h"

#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>

#include "database/ContentKeys.h"
#include "database/KeptFile.h"
#include "database/Schema.h"
#include "database/Users.h"
#include "database/packages/AllPackages.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

std::string NewMemoryUri() {
  static std::atomic<long> counter{0};
  return "file:vorta_test_" + std::to_string(getpid()) + "_" + std::to_string(++counter) +
         "?mode=memory&cache=shared";
}

// Copies the database file into `db`, or `db` into the file when `save`.
bool CopyFile(const std::string& path, sqlite3* db, bool save) {
  sqlite3* file = nullptr;
  int flags = save ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
  int rc = sqlite3_open_v2(path.c_str(), &file, flags, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3* to = save ? file : db;
    sqlite3* from = save ? db : file;
    sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
    rc = backup ? sqlite3_backup_step(backup, -1) : sqlite3_errcode(to);
    if (backup) sqlite3_backup_finish(backup);
  }
  sqlite3_close(file);
  return rc == SQLITE_DONE;
}

// The kept copy of the loaded schema: in the tests' folder of kept files, or
// beside the program when none is set. Its key is what decides the bytes -
// the sources that build the schema and the engine that stores it - so a
// program relinked after a change elsewhere finds the copy it left.
KeptFile KeptSchema() {
  const std::string key = KeyOf(SchemaContentKey(), sqlite3_sourceid());
  const std::string folder = KeptFilesFolder();
  if (!folder.empty()) return KeptFile(folder, "schema-", key);
  char exe[4096];
  ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n <= 0) return KeptFile("", "", key);
  const std::filesystem::path program(std::string(exe, static_cast<size_t>(n)));
  return KeptFile(program.parent_path().string(), program.filename().string() + ".schema-", key);
}

// The schema loaded statement by statement into a database in memory, and
// written to the kept file at `path`.
bool WriteKeptSchema(const std::string& path) {
  PackageRegistry packages;
  RegisterAllPackages(packages);
  ConnectionOptions options;
  options.Packages = &packages;
  Connection connection(
      "file:vorta_schema_load_" + std::to_string(getpid()) + "?mode=memory&cache=shared", options);
  LoadSchema(connection);
  return CopyFile(path, connection.Native(), true);
}

// The schema held in memory for the whole process. Each test database
// starts as a copy of it: copying the pages takes a millisecond.
Connection& SchemaTemplate() {
  static Connection& schema = []() -> Connection& {
    ConnectionOptions options;
    options.Packages = &TestPackages();
    static Connection connection(
        "file:vorta_schema_" + std::to_string(getpid()) + "?mode=memory&cache=shared", options);
    // The schema is loaded statement by statement only once for all test
    // programs: each of its hundreds of column additions makes the engine
    // reparse the whole schema, some seconds in all, and the test runner
    // starts a program anew for every case. Without a usable kept copy the
    // process loads the scripts itself.
    const bool read = KeptSchema().Use(
        [](const std::string& path) { return CopyFile(path, connection.Native(), false); },
        WriteKeptSchema);
    if (!read) LoadSchema(connection);
    return connection;
  }();
  return schema;
}

// Fills the new database named `uri` with the schema; returns the handle
// that keeps it alive until a connection of its own is open.
sqlite3* CopySchemaTo(const std::string& uri) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(uri.c_str(), &db,
                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_backup* backup = sqlite3_backup_init(db, "main", SchemaTemplate().Native(), "main");
    rc = backup ? sqlite3_backup_step(backup, -1) : sqlite3_errcode(db);
    if (backup) sqlite3_backup_finish(backup);
  }
  if (rc != SQLITE_OK && rc != SQLITE_DONE) {
    std::string reason = db ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close(db);
    throw EDatabaseError(0, "cannot create the test database: " + reason);
  }
  return db;
}

}  // namespace

std::string KeptSchemaFile() { return KeptSchema().Path(); }

bool CopyKeptSchema(const std::string& path) {
  if (KeptFilesFolder().empty()) return false;
  // A copy that fails is the new file's fault (its disk, its limits), not
  // the kept one's: it raises rather than have the schema built again.
  return KeptSchema().Use(
      [&path](const std::string& kept) {
        std::error_code failed;
        if (!std::filesystem::copy_file(kept, path, failed))
          throw Exception("cannot write the schema into " + path + ": " + failed.message());
        return true;
      },
      WriteKeptSchema);
}

PackageRegistry& TestPackages() {
  static PackageRegistry& registry = [](PackageRegistry& r) -> PackageRegistry& {
    RegisterAllPackages(r);
    return r;
  }(PackageRegistry::Global());
  return registry;
}

constexpr const char* kSqlTodasEmpresas = R"sql(
INSERT INTO VORTA.EMPRESA_USUARIO (USERNAME, CODIGO_EMPRESA) VALUES (:U, NULL)
)sql";

TestDatabase::TestDatabase(TestDatabaseOptions options)
    : uri_(NewMemoryUri()), options_(std::move(options)) {
  TestPackages();
  ConnectionOptions connectionOptions;
  connectionOptions.User = options_.User;
  connectionOptions.Uid = options_.Uid;
  connectionOptions.Sysdate = options_.Sysdate;
  sqlite3* copy = CopySchemaTo(uri_);
  try {
    connection_ = std::make_unique<Connection>(uri_, connectionOptions);
  } catch (...) {
    sqlite3_close(copy);
    throw;
  }
  sqlite3_close(copy);
  // The session's user works in every company, as the host's first user does.
  BindValues usuario{{"U", Variant(options_.User)}};
  connection_->Run(kSqlTodasEmpresas, usuario);
  database_ = std::make_unique<TDatabase>();
  database_->SetName("Database1");
  database_->SetDatabaseName("Data_Base");
  database_->Params.SetValue("SERVER NAME", uri_);
  database_->Params.SetValue("USER NAME", options_.User);
  database_->SetHandle(connection_.get());
}

TestDatabase::~TestDatabase() {
  // The datasets of the test go first, then the name, then the data.
  database_->CloseDataSets();
  database_->SetHandle(nullptr);
  database_.reset();
}

void TestDatabase::moveToFile(const std::string& path) {
  for (const char* suffix : {"", "-wal", "-shm"}) std::remove((path + suffix).c_str());
  sqlite3* file = nullptr;
  int rc =
      sqlite3_open_v2(path.c_str(), &file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_backup* backup = sqlite3_backup_init(file, "main", connection_->Native(), "main");
    rc = backup ? sqlite3_backup_step(backup, -1) : sqlite3_errcode(file);
    if (backup) sqlite3_backup_finish(backup);
  }
  sqlite3_close(file);
  if (rc != SQLITE_DONE) throw EDatabaseError(0, "cannot copy the test database to " + path);
  ConnectionOptions connectionOptions;
  connectionOptions.User = options_.User;
  connectionOptions.Uid = options_.Uid;
  connectionOptions.Sysdate = options_.Sysdate;
  auto next = std::make_unique<Connection>(path, connectionOptions);
  database_->CloseDataSets();
  database_->SetHandle(next.get());
  connection_ = std::move(next);
  uri_ = path;
  database_->Params.SetValue("SERVER NAME", uri_);
}

std::unique_ptr<Connection> TestDatabase::openSession(const std::string& user) const {
  ConnectionOptions connectionOptions;
  connectionOptions.User = user;
  connectionOptions.Sysdate = options_.Sysdate;
  return std::make_unique<Connection>(uri_, connectionOptions);
}

void TestDatabase::addUser(const std::string& user, const std::string& password, long long uid) {
  CreateUser(*connection_, user, uid, user, password);
}

long long TestDatabase::count(std::string_view table, std::string_view where) {
  std::string sql = "SELECT COUNT(*) FROM " + std::string(table);
  if (!where.empty()) sql += " WHERE " + std::string(where);
  return value(sql).AsInt64();
}

StatementResult TestDatabase::exec(std::string_view sql, BindValues binds) {
  return connection_->Run(sql, binds);
}

Variant TestDatabase::value(std::string_view sql, BindValues binds) {
  StatementResult result = connection_->Run(sql, binds);
  if (result.Rows.empty() || result.Rows[0].empty()) return Variant();
  return result.Rows[0][0];
}

std::vector<std::string> TestDatabase::rowsHolding(std::string_view text,
                                                   const std::vector<std::string>& except) {
  sqlite3* db = connection_->Native();
  std::vector<std::string> tables;
  sqlite3_stmt* list = nullptr;
  sqlite3_prepare_v2(db, "SELECT name FROM main.sqlite_schema WHERE type = 'table'", -1, &list,
                     nullptr);
  while (sqlite3_step(list) == SQLITE_ROW)
    tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(list, 0)));
  sqlite3_finalize(list);
  std::vector<std::string> found;
  for (const std::string& table : tables) {
    bool skipped = false;
    for (const std::string& e : except) skipped = skipped || SameText(e, table);
    if (skipped) continue;
    const std::string sql = "SELECT * FROM main.\"" + table + "\"";
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
      sqlite3_finalize(stmt);
      continue;
    }
    while (sqlite3_step(stmt) == SQLITE_ROW)
      for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
        const int kind = sqlite3_column_type(stmt, c);
        if (kind != SQLITE_TEXT && kind != SQLITE_BLOB) continue;
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt, c));
        const std::string value(bytes ? bytes : "",
                                static_cast<size_t>(sqlite3_column_bytes(stmt, c)));
        if (value.find(text) != std::string::npos)
          found.push_back(table + "." + sqlite3_column_name(stmt, c) + ": " + value.substr(0, 200));
      }
    sqlite3_finalize(stmt);
  }
  return found;
}

}  // namespace vorta
