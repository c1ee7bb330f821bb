#pragma once
// Conditions the screens write in Oracle's idiom that the embedded engine
// could only answer by reading a whole table, rewritten so that it can use
// an index, with the same result for every row (NULLs included):
//
//   NVL(a, b) = x          (a IS NOT NULL AND a = x OR a IS NULL AND b = x)
//   NVL(a, 0) = 1          (a IS NOT NULL AND a = 1): b and x literals, not equal
//   NVL(a, 0) = 0          (a IS NOT NULL AND a = 0 OR a IS NULL): equal literals
//   x = NVL(a, b)          the same
//   TRUNC(d) = x           (d > (x) - 1 AND d < (x) + 1 AND TRUNC(d) = x)
//   TRUNC(d) >= x, > x     (d > (x) - 1 AND TRUNC(d) >= x)
//   TRUNC(d) <= y, < y     (d < (y) + 1 AND TRUNC(d) <= y)
//   TRUNC(d) BETWEEN x AND y
//                          (d > (x) - 1 AND d < (y) + 1 AND TRUNC(d) BETWEEN x AND y)
//   TRUNC(DECODE(p, v, d1, d2)) <cmp>
//                          (((DECODE(p, v, 1, 0) = 1 AND <bounds of d1>)
//                            OR (DECODE(p, v, 1, 0) = 0 AND <bounds of d2>)) AND <cmp>)
//   UPDATE t T ... WHERE ... AND EXISTS (SELECT ... FROM a A, b B WHERE A.k = T.k AND <c>)
//                          ... AND (T.k IN (SELECT A.k FROM a A, b B WHERE <c'>) AND EXISTS (...))
//     (the same for DELETE), where <c'> are the conditions of <c> that name no
//     column of T: the keys the subquery can match, found once, instead of the
//     subquery run for every row of the target
//
// The NVL form is the same three-valued condition written with plain
// comparisons (true, false or NULL exactly when NVL's is, so it holds under
// NOT too). The IN filter holds for every row EXISTS keeps (the row the
// subquery finds passes <c'> with A.k = T.k), so it only narrows the rows the
// engine reads. The TRUNC forms keep the condition as written and add bounds
// it implies for any number d (TRUNC truncates towards zero, so d lies
// within one of TRUNC(d)): the bounds only let the engine seek, they never
// drop a row the condition keeps, and where the condition is NULL so are
// they.
//
// Only conditions (WHERE, ON, HAVING, and the conditions inside them) are
// touched, never a select list or a SET clause, and only when the operands
// are plain: a and d columns; b and x columns, bind parameters or literals;
// the TRUNC bounds bind parameters, numbers, SYSDATE and date functions of
// them. Oracle's empty string is NULL here as everywhere in the adapter (a ''
// literal becomes NULL and an empty bound text is bound as NULL), so the NVL
// form agrees with Oracle for '' as for NULL. Anything else passes unchanged.
#include <string>
#include <string_view>

namespace vorta::oracle {

// The statement with its index-hostile conditions rewritten; a statement with
// none (or one the lexer rejects, left to the translator to report) comes
// back as it was. PL/SQL blocks are left alone: their statements come through
// the translator one by one.
std::string IndexFriendly(std::string_view oracleSql);

}  // namespace vorta::oracle
