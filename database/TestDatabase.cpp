#include "database/TestDatabase.h"

#include <sqlite3.h>
#include <unistd.h>

#include <atomic>

#include "database/Schema.h"
#include "database/Users.h"
#include "database/packages/AllPackages.h"
#include "platform/core/Exceptions.h"

namespace vorta {

namespace {

std::string NewMemoryUri() {
  static std::atomic<long> counter{0};
  return "file:vorta_test_" + std::to_string(getpid()) + "_" + std::to_string(++counter) +
         "?mode=memory&cache=shared";
}

// The schema loaded once per process. Each test database starts as a copy
// of it: loading several hundred tables and indexes statement by statement
// takes tens of milliseconds, copying the pages one.
Connection& SchemaTemplate() {
  static Connection& schema = []() -> Connection& {
    ConnectionOptions options;
    options.Packages = &TestPackages();
    static Connection connection(
        "file:vorta_schema_" + std::to_string(getpid()) + "?mode=memory&cache=shared", options);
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
  database_ = std::make_unique<TDatabase>();
  database_->SetName("Database1");
  database_->SetDatabaseName("Data_Base");
  database_->Params.SetValue("SERVER NAME", uri_);
  database_->Params.SetValue("USER NAME", options_.User);
  database_->SetHandle(connection_.get());
  previousLoginCheck_ = Session().LoginCheck;
  Session().LoginCheck = [this](const std::string& user, const std::string& password) {
    CheckLogin(*connection_, user, password);
  };
}

TestDatabase::~TestDatabase() {
  // The datasets of the test go first, then the name, then the data.
  Session().LoginCheck = previousLoginCheck_;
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
