#pragma once
// Oracle's built-in functions and pseudo-columns, registered on an embedded
// connection: NVL, NVL2, DECODE, TRUNC, ROUND, TO_CHAR, TO_DATE, TO_NUMBER,
// LPAD, RPAD, INSTR, SUBSTR, ADD_MONTHS, LAST_DAY, MONTHS_BETWEEN, NEXT_DAY,
// MOD, GREATEST, LEAST, UPPER/LOWER of accented text, LISTAGG, and SYSDATE,
// SYSTIMESTAMP, USER, UID; the dictionary view ALL_TAB_COLUMNS.
// Dates are day numbers since 1899-12-30; '' is NULL.
#include <functional>
#include <string>

#include "platform/db/FieldType.h"

struct sqlite3;

namespace vorta::oracle {

// Text read as a number, as every numeric argument reads it (below); false
// when it is not one.
bool ParseNumber(std::string text, double& out);

// What the pseudo-columns read; the caller keeps it alive while the
// connection is open.
struct SqlEnvironment {
  std::function<double()> Sysdate;  // the database server's clock
  std::string User;                 // USER
  long long Uid = 0;                // UID
};

// Registers the functions (and ORA_CONCAT, ORA_SYSDATE, ORA_SYSTIMESTAMP,
// ORA_USER, ORA_UID, ORA_ADD, ORA_SUB, ORA_MUL, ORA_DIV, ORA_SINGLE_ROW
// and the aggregate ORA_LISTAGG, which the translator writes for ||,
// SYSDATE, SYSTIMESTAMP, USER, UID, + - * /, a scalar subquery that may
// give more than one row and LISTAGG) on `db`, and creates the connection's
// temporary view ALL_TAB_COLUMNS (also as SYS.ALL_TAB_COLUMNS). The
// functions replace the engine's own UPPER, LOWER, LENGTH, SUBSTR, INSTR,
// TRIM, REPLACE, ROUND and LIKE (Oracle's LIKE is case-sensitive), and its
// SUM and AVG (also as window functions).
//
// Numbers are Oracle's decimal NUMBER: a double stands for the decimal of
// 15 significant digits nearest to it (platform/core/Decimal.h), and the
// four operations, SUM, AVG, MOD, ROUND and TRUNC compute on those
// decimals exactly (quotients to 15 digits), so that 0.1 + 0.2 = 0.3 holds
// in a WHERE and a SUM of amounts in cents compared in a HAVING is the sum
// of the cents. A day number with a time of day is no such decimal: its
// arithmetic is the doubles' own.
//
// Conversions follow the sessions' NLS settings (decimal ",", dates
// "DD/MM/YYYY"):
// - a number read as text: whole numbers as digits, others with up to 15
//   significant digits, a decimal comma and no leading zero (",5", "1,25");
// - text read as a number (TO_NUMBER and every numeric argument): when the
//   text holds a comma, the comma is the decimal separator and dots group
//   thousands ("1.234,56"); otherwise a dot is the decimal separator
//   ("1234.56"); anything else fails with "ORA-01722: invalid number";
// - TO_CHAR(x, fmt) takes fmt as a date format when it reads as one (every
//   datetime element Oracle documents, see DateFormat.h), else as a number
//   format when it holds a 9 or a 0; G and D print "." and ",";
// - a function that would return '' returns NULL.
// Failures reach the engine as errors whose text starts with the Oracle
// code ("ORA-01843: not a valid month").
void RegisterOracleFunctions(sqlite3* db, const SqlEnvironment* env);

// A number shown as text, as implicit conversion and TO_CHAR without a
// format show it (and as a stored routine writes it into a message): whole
// numbers with all their digits (below 10^38), fractions with up to 15
// significant digits, the decimal comma of the sessions' NLS settings and
// no leading zero (",5").
std::string NumberText(double d);

// Result type of a built-in registered here ("TO_DATE" -> ftDateTime), ftUnknown if not fixed.
TFieldType BuiltinResultType(std::string_view upperName);

}  // namespace vorta::oracle
