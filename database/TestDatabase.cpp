#include "database/TestDatabase.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "database/Schema.h"
#include "database/Users.h"
#include "database/packages/AllPackages.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ScopeExit.h"

namespace vorta {

namespace {

std::string NewMemoryUri() {
  static std::atomic<long> counter{0};
  return "file:vorta_test_" + std::to_string(getpid()) + "_" + std::to_string(++counter) +
         "?mode=memory&cache=shared";
}

// The schema is loaded statement by statement only once per build of a test
// program: each of its hundreds of column additions makes the engine reparse
// the whole schema, some seconds in all, and the test runner starts the
// program anew for every case. The loaded schema is kept as a file beside
// the program, named by a digest of the scripts and of the program itself
// (which changes whenever the adapter that translated them does), and each
// process reads it into memory once. Without a usable file the process
// loads the scripts itself, as before.
class SchemaCache {
 public:
  SchemaCache() {
    char exe[4096];
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    struct stat st {};
    if (n <= 0 || stat(std::string(exe, static_cast<size_t>(n)).c_str(), &st) != 0) return;
    std::string program(exe, static_cast<size_t>(n));
    uint64_t digest = 1469598103934665603ULL;  // FNV-1a
    auto mix = [&digest](std::string_view bytes) {
      for (unsigned char c : bytes) digest = (digest ^ c) * 1099511628211ULL;
    };
    for (const SchemaScript& script : SchemaScripts()) {
      mix(script.Name);
      mix(script.Text);
    }
    mix(std::to_string(st.st_size) + ":" + std::to_string(st.st_mtim.tv_sec) + "." +
        std::to_string(st.st_mtim.tv_nsec));
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(digest));
    prefix_ = program + ".schema-";
    file_ = prefix_ + hex + ".db";
  }

  // Fills `db` from the file, under the lock that makes a process wait while
  // another writes it; builds the file with `load` when it is missing.
  // Returns false, leaving `db` to be loaded by the caller, when no file can
  // be read or written here.
  bool Fill(sqlite3* db, const std::function<void()>& load) {
    if (file_.empty()) return false;
    int lock = open((prefix_ + "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock < 0) return false;
    ScopeExit closeLock([lock] { close(lock); });
    if (flock(lock, LOCK_EX) != 0) return false;
    if (Copy(file_, db, false)) return true;
    load();
    // Written aside and renamed, so that no reader ever sees half a file;
    // the files of earlier builds of the program go.
    std::string partial = file_ + "." + std::to_string(getpid());
    if (!Copy(partial, db, true) || rename(partial.c_str(), file_.c_str()) != 0) {
      std::remove(partial.c_str());
      return true;
    }
    std::error_code ignored;
    const std::filesystem::path own(file_);
    for (const auto& entry : std::filesystem::directory_iterator(own.parent_path(), ignored)) {
      const std::string name = entry.path().string();
      if (name != file_ && name.rfind(prefix_, 0) == 0 && name.size() > 3 &&
          name.compare(name.size() - 3, 3, ".db") == 0)
        std::filesystem::remove(entry.path(), ignored);
    }
    return true;
  }

 private:
  // Copies the file into `db`, or `db` into the file when `save`.
  static bool Copy(const std::string& path, sqlite3* db, bool save) {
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

  std::string prefix_;
  std::string file_;
};

// The schema held in memory for the whole process. Each test database
// starts as a copy of it: copying the pages takes a millisecond.
Connection& SchemaTemplate() {
  static Connection& schema = []() -> Connection& {
    ConnectionOptions options;
    options.Packages = &TestPackages();
    static Connection connection(
        "file:vorta_schema_" + std::to_string(getpid()) + "?mode=memory&cache=shared", options);
    if (!SchemaCache().Fill(connection.Native(), [] { LoadSchema(connection); }))
      LoadSchema(connection);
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

}  // namespace vorta
