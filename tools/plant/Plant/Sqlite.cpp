#include "tools/plant/Plant/Gerador.h"

#include <sqlite3.h>

#include <string>

#include "platform/core/Exceptions.h"

namespace vorta::planta {

[[noreturn]] void Fail(sqlite3* db, const std::string& what) {
  std::string reason = db ? sqlite3_errmsg(db) : "unknown error";
  throw Exception("Não foi possível gerar o banco (" + what + "): " + reason);
}

void Exec(sqlite3* db, const std::string& sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    std::string reason = error ? error : sqlite3_errmsg(db);
    sqlite3_free(error);
    throw Exception("Não foi possível gerar o banco (" + sql.substr(0, 60) + "): " + reason);
  }
}

}  // namespace vorta::planta
