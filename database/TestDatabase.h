#pragma once
// The database every area's tests start from: a new in-memory database per
// test (shared cache under a unique name, so a second connection to the
// same name, as the login confirmation opens, sees the same data), holding
// the full schema, with the package stand-ins registered, and a TDatabase
// named "Data_Base" attached to it, as the host's connection is attached.
// Its params carry "SERVER NAME" (the URI), so a database copying them opens
// a second connection to the same data. No login check comes with it: the
// library installs that when the host hands it the connection (DBSync), and
// the frame's fixture goes through the same step.
//
//   TestDatabase db;
//   db.exec("INSERT INTO VORTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 1)");
//   EXPECT_EQ(db.count("VORTA.CLAUSULA_IN", "CHAVE = 0"), 1);
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/Database.h"

namespace vorta {

struct TestDatabaseOptions {
  std::string User = "VORTA";  // what USER answers
  long long Uid = 0;
  std::function<double()> Sysdate;  // empty = the real clock
};

class TestDatabase {
 public:
  explicit TestDatabase(TestDatabaseOptions options = {});
  ~TestDatabase();
  TestDatabase(const TestDatabase&) = delete;
  TestDatabase& operator=(const TestDatabase&) = delete;

  Connection& connection() { return *connection_; }
  TDatabase& database() { return *database_; }
  // "file:...?mode=memory&cache=shared", unique to this object.
  const std::string& uri() const { return uri_; }

  // Copies the data into a new database file (WAL mode, as the host opens
  // one) and goes on there: connection() and database() now reach the file.
  // Whatever held the old connection must be attached anew.
  void moveToFile(const std::string& path);

  // Another session on the same data (its own session values and temporary tables).
  std::unique_ptr<Connection> openSession(const std::string& user = "VORTA") const;

  // A user of the user store (VORTA.USUARIO, password hashed).
  void addUser(const std::string& user, const std::string& password, long long uid = 100);

  // Rows of `table` (Oracle name) matching `where` (all rows when empty).
  long long count(std::string_view table, std::string_view where = {});
  // Any Oracle statement or block on the main connection.
  StatementResult exec(std::string_view sql, BindValues binds = {});
  // The first column of the first row of a query; Null when there is no row.
  Variant value(std::string_view sql, BindValues binds = {});
  // Every row of any table, save those named in `except` (Oracle names),
  // with a value that holds `text`: "TABLE.COLUMN: value" each.
  std::vector<std::string> rowsHolding(std::string_view text,
                                       const std::vector<std::string>& except = {});

 private:
  std::string uri_;
  TestDatabaseOptions options_;
  std::unique_ptr<Connection> connection_;
  std::unique_ptr<TDatabase> database_;
};

// The file the loaded schema is kept in for the test programs (see
// KeptFile.h): named by the content key of what builds it, the same for
// every program and every link of one.
std::string KeptSchemaFile();

// Where the tests keep their files (VORTA_CACHE_DIR), writes the kept schema
// (loaded first when there is none yet) into the new database file at
// `path`, so that a database built from it starts with the schema loaded;
// false elsewhere, and the caller loads the schema itself.
bool CopyKeptSchema(const std::string& path);

// The registry the test databases use: the global one with the frame's
// stand-ins registered.
PackageRegistry& TestPackages();

}  // namespace vorta
