// The datetime format models behind TO_DATE, TO_CHAR, TRUNC, ROUND and
// NEXT_DAY, and the month arithmetic, reached as the screens reach them: by
// running SQL on the embedded engine with the adapter's functions. The
// input's first line is the format, the rest the text to read; a number
// drawn from the input is the day to print. Each statement gives its value
// or fails with the engine's error - no crash, hang or sanitizer report.
#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/db/oracle/DateFormat.h"
#include "platform/db/oracle/Functions.h"

namespace {

sqlite3* Banco() {
  static vorta::oracle::SqlEnvironment env{[] { return 45366.5; }, "VORTA", 0};
  static sqlite3* db = [] {
    sqlite3* d = nullptr;
    sqlite3_open(":memory:", &d);
    vorta::oracle::RegisterOracleFunctions(d, &env);
    return d;
  }();
  return db;
}

void Executa(const char* sql, const std::string& formato, const std::string& texto, double dia) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(Banco(), sql, -1, &stmt, nullptr) != SQLITE_OK) return;
  sqlite3_bind_text(stmt, 1, texto.data(), static_cast<int>(texto.size()), SQLITE_TRANSIENT);
  sqlite3_bind_text(stmt, 2, formato.data(), static_cast<int>(formato.size()), SQLITE_TRANSIENT);
  sqlite3_bind_double(stmt, 3, dia);
  while (sqlite3_step(stmt) == SQLITE_ROW) {
  }
  sqlite3_finalize(stmt);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string entrada(reinterpret_cast<const char*>(data), size);
  const size_t quebra = entrada.find('\n');
  const std::string formato = entrada.substr(0, quebra);
  const std::string texto = quebra == std::string::npos ? entrada : entrada.substr(quebra + 1);
  double dia = 45366.75;
  if (size >= 8) std::memcpy(&dia, data + size - 8, 8);
  for (const char* sql : {
           "SELECT TO_DATE(?1, ?2)",
           "SELECT TO_CHAR(TO_DATE(?1, ?2), ?2)",
           "SELECT TO_DATE(?1)",
           "SELECT TO_CHAR(?3, ?2)",
           "SELECT TO_CHAR(?3)",
           "SELECT TRUNC(?3, ?2)",
           "SELECT ROUND(?3, ?2)",
           "SELECT NEXT_DAY(?3, ?1)",
           "SELECT ADD_MONTHS(?3, ?1)",
           "SELECT LAST_DAY(?3)",
           "SELECT MONTHS_BETWEEN(?3, TO_DATE(?1, ?2))",
           "SELECT TO_NUMBER(?1, ?2)",
       })
    Executa(sql, formato, texto, dia);
  std::string saida, erro;
  double lido = 0;
  vorta::oracle::ParseWholeDate(texto, formato, 45366.5, lido, erro);
  vorta::oracle::IsDateFormat(formato);
  vorta::oracle::FormatDate(dia, formato, saida, erro);
  return 0;
}
