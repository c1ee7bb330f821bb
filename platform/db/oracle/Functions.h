#pragma once
// Oracle's built-in functions and pseudo-columns, registered on an embedded
// connection: NVL, NVL2, DECODE, TRUNC, ROUND, TO_CHAR, TO_DATE, TO_NUMBER,
// LPAD, RPAD, INSTR, SUBSTR, ADD_MONTHS, LAST_DAY, MONTHS_BETWEEN, MOD,
// GREATEST, LEAST, UPPER/LOWER of accented text, and SYSDATE, USER, UID.
// Dates are day numbers since 1899-12-30; '' is NULL.
#include <functional>
#include <string>

#include "platform/db/FieldType.h"

struct sqlite3;

namespace vorta::oracle {

// What the pseudo-columns read; the caller keeps it alive while the
// connection is open.
struct SqlEnvironment {
  std::function<double()> Sysdate;  // the database server's clock
  std::string User;                  // USER
  long long Uid = 0;                 // UID
};

void RegisterOracleFunctions(sqlite3* db, const SqlEnvironment* env);

// Result type of a built-in registered here ("TO_DATE" -> ftDateTime), ftUnknown if not fixed.
TFieldType BuiltinResultType(std::string_view upperName);

}  // namespace vorta::oracle
