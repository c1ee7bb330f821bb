/*
 * Thin helpers over a raw SQLite handle that turn a failed prepare or a failed Exec into an
 * Exception carrying SQLite's own reason.
 */
#include <sqlite3.h>

#include <string>

#include "platform/core/Exceptions.h"
#include "tools/plant/Plant/Gerador.h"

namespace vorta::planta {

[[noreturn]] void Fail(sqlite3* db, const std::string& what) {
  std::string reason = db ? sqlite3_errmsg(db) : "unknown error";
  throw Exception("Não foi possível gerar o banco (" + what + "): " + reason);
}

void Exec(sqlite3* db, const std::string& sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    // Copied before the free below, which releases the text sqlite3_exec allocated.
    std::string reason = error ? error : sqlite3_errmsg(db);
    sqlite3_free(error);
    throw Exception("Não foi possível gerar o banco (" + sql.substr(0, 60) + "): " + reason);
  }
}

long long Max(sqlite3* db, const std::string& table, const std::string& column) {
  // MAX over no rows still yields one row, holding NULL, which COALESCE turns into 0.
  std::string sql = "SELECT COALESCE(MAX(" + column + "), 0) FROM \"" + table + "\"";
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) Fail(db, sql);
  long long value = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int64(stmt, 0) : 0;
  sqlite3_finalize(stmt);
  return value;
}

}  // namespace vorta::planta
