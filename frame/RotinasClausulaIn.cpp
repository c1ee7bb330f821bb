/*
 * Keeps the rows of VORTA.CLAUSULA_IN that belong to one key number. InsereClausulaIn adds a
 * single row per call and does not clear earlier ones, so a caller that reuses a number runs
 * LimpaClausulaIn first, or old values stay in the list.
 */
#include "frame/RotinasClausulaIn.h"

#include "frame/RotinasNovaQuery.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Params.h"
#include "platform/db/Query.h"

namespace vorta {

namespace {

constexpr const char* kSqlLimpaClausulaIn = R"sql(
DELETE VORTA.CLAUSULA_IN WHERE CHAVE = :Chave
)sql";

constexpr const char* kSqlInsereClausulaInNumero = R"sql(
INSERT INTO VORTA.CLAUSULA_IN ( CHAVE , NUMERO ) VALUES ( :CHAVE , :DADOS )
)sql";

constexpr const char* kSqlInsereClausulaInData = R"sql(
INSERT INTO VORTA.CLAUSULA_IN ( CHAVE , DATA ) VALUES ( :CHAVE , :DADOS )
)sql";

constexpr const char* kSqlInsereClausulaInCaracter = R"sql(
INSERT INTO VORTA.CLAUSULA_IN ( CHAVE , CARACTER ) VALUES ( :CHAVE , :DADOS )
)sql";

}  // namespace

void LimpaClausulaIn(int Chave) {
  auto q = NovaQuery(kSqlLimpaClausulaIn);
  q->ParamByName("Chave").SetAsInteger(Chave);
  q->ExecSQL();
}

void InsereClausulaIn(int Chave, const Variant& Dado) {
  const char* sql = nullptr;
  // The variant's type picks the column, not its content: the text "12" goes to CARACTER, the
  // integer 12 to NUMERO.
  switch (Dado.Type()) {
    case VarType::Int:
    case VarType::Double:
    case VarType::Currency:
      sql = kSqlInsereClausulaInNumero;
      break;
    case VarType::DateTime:
      sql = kSqlInsereClausulaInData;
      break;
    case VarType::String:
      sql = kSqlInsereClausulaInCaracter;
      break;
    default:
      // Raised before the query is created, so a refused value leaves the table as it was.
      throw Exception("Tipo de dado inválido!");
  }
  auto q = NovaQuery(sql);
  q->ParamByName("CHAVE").SetAsInteger(Chave);
  // Bound with its own type: no trip through the workstation's number and
  // date formats.
  q->ParamByName("DADOS").SetValue(Dado);
  q->ExecSQL();
}

}  // namespace vorta
