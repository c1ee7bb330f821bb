#pragma once
// Screens switch parts of a condition on and off with bound values that no
// column takes part in ("flags"):
//
//   AND (N.CODIGO_EMPRESA = :CODIGO_EMPRESA OR :CODIGO_EMPRESA = 0)
//   AND ((N.DATA_ENTRADA BETWEEN :DATA_INICIAL AND :DATA_FINAL) OR :ELIMINAR_FILTRO_DATA = 1)
//   AND ((:ABERTA = 'S' AND N.SITUACAO = 'A') OR (:FECHADA = 'S' AND N.SITUACAO = 'F'))
//
// The engine plans a statement before it sees the values, so such an OR
// keeps it from the index of the column beside the flag: it reads the whole
// table and tests the flag on every row. Once the values are bound, each
// flag is true or false for the whole run, and the statement can be written
// without it: a true term drops out of its AND, a false one takes its AND
// with it out of the OR; an OR left with a true term, or an AND with a false
// one, becomes "1 = 1" or "1 = 0". The result is the same three-valued
// condition for every row, so it holds under NOT too; only the plan changes.
//
// A flag is a comparison of one bound parameter with a literal (`:X = 1`,
// `:X <> 'S'`, `0 = :X`, with =, <> or !=) or `:X IS [NOT] NULL`, standing
// as a whole term of an AND or OR that is a WHERE, ON or HAVING condition,
// a CASE's WHEN or a parenthesised condition. Its truth is read as the
// engine would compare the bound value (Oracle's empty text is NULL; a
// number never equals a text); a comparison with NULL is neither true nor
// false and stays in the statement as written.
//
// So is a DECODE of one bound parameter against literals inside a
// condition, `TRUNC(DECODE(:TIPO, 0, P.DATA_EMISSAO, P.DATA_FATURAMENTO))
// BETWEEN ...`, which picks one of its columns for the whole run: it is
// written as the expression its value picks (as DECODE compares: NULL
// matches NULL, a text matches the number it reads as), so that the
// column's own index serves. A DECODE in a select list keeps its text (it
// names its column).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Variant.h"

namespace vorta::oracle {

struct FlagTest {
  enum class Op { Equal, NotEqual, IsNull, IsNotNull, Decode };
  std::string Param;  // upper case, without the colon
  Op Kind = Op::Equal;
  Variant Literal;               // the literal compared with; Null for IS [NOT] NULL and ''
  std::vector<Variant> Choices;  // a DECODE's search values, in order
  // It is a term of an OR's operand: the flag that keeps the engine from an
  // index (a flag ANDed with the rest of a condition only stops it or not).
  bool InOr = false;
  std::string Condition;  // the text of that AND or OR
  bool operator==(const FlagTest&) const = default;
};

// A bound value as the engine holds it: Oracle's empty text is NULL, a
// whole number (or a boolean) an integer, another number the decimal of 15
// significant digits it stands for (Decimal15), a date its day number as it
// is (its time of day is no decimal).
struct EngineValue {
  enum class Kind { Null, Integer, Real, Text, Blob };
  Kind Type = Kind::Null;
  long long Integer = 0;
  double Real = 0;
  std::string Text;  // a text's or a blob's bytes
};
EngineValue BoundForm(const Variant& value);

// The flags of a statement, in text order; none for a PL/SQL block or a
// text the lexer rejects.
std::vector<FlagTest> FindBoundFlags(std::string_view oracleSql);

// The truth of a flag for the value its parameter is bound to: 1 true, 0
// false, -1 neither (NULL, or a blob). For a DECODE, the search value it
// matches (0 the first), or the number of search values for its default.
int FlagTruth(const FlagTest& flag, const Variant& value);

// The statement with every flag whose truth `truth` tells (1 or 0; a
// DECODE's choice) written out as above; the statement as it was when none
// is told.
std::string SpecialiseBoundFlags(std::string_view oracleSql,
                                 const std::function<int(const FlagTest&)>& truth);

}  // namespace vorta::oracle
