/*
 * Answers three purchase-order lookups with read-only queries: an index value by date, an order's
 * payment terms as text, and the commitment its requests charge. Each function checks its argument
 * count, binds the arguments by position to named parameters and returns a Variant, which is null
 * when a required key is null or no payment terms exist.
 */
#include "database/packages/IncomingOrderPackages.h"

#include <string>

#include "database/packages/PackageHelpers.h"
#include "platform/core/Format.h"

namespace vorta {

namespace {

constexpr const char* kSqlValorIndice = R"sql(
SELECT V.VALOR
  FROM VORTA_FIN.VALOR_INDICE V
 WHERE V.CODIGO_INDICE = :INDICE
   AND V.DATA = (SELECT MAX(V2.DATA) FROM VORTA_FIN.VALOR_INDICE V2
                  WHERE V2.CODIGO_INDICE = :INDICE AND V2.DATA <= :DATA)
)sql";

// The value in force is the one with the latest date not after the requested one: with values
// dated 1 January and 1 February, 20 January gives January's.
Variant ValorIndice(Connection& c, Args& a) {
  CheckArity(a, 2, 2, "VALOR_INDICE");
  if (a[0].Value.IsNull() || a[1].Value.IsNull()) return Variant();
  return One(c, kSqlValorIndice, {{"INDICE", a[0].Value}, {"DATA", a[1].Value}});
}

constexpr const char* kSqlPrazos = R"sql(
SELECT DIAS FROM VORTA_MAT.ORDEM_COMPRA_PRAZO
 WHERE NUMERO_ORDEM_COMPRA = :NUMERO AND ANO_ORDEM_COMPRA = :ANO
 ORDER BY DIAS
)sql";

Variant ConcatenaFormaPagamento(Connection& c, Args& a) {
  CheckArity(a, 2, 2, "CONCATENA_FORMA_PAGAMENTO");
  std::string dias;
  // Ascending days joined by slashes, so 60, 30 and 90 give "30/60/90 DIAS"; the empty string
  // marks the first pass.
  for (const Record r : Rows(c, kSqlPrazos, {{"NUMERO", a[0].Value}, {"ANO", a[1].Value}}))
    dias += (dias.empty() ? "" : "/") + FormatFloat("0", r["DIAS"].AsFloat());
  return dias.empty() ? Variant() : Variant(dias + " DIAS");
}

// An order's items each came from a request; the request says which
// commitment the purchase charges.
constexpr const char* kSqlEmpenhoSolicitacao = R"sql(
SELECT S.CODIGO_EMPENHO
  FROM VORTA_MAT.ITEM_COMPRA I, VORTA_MAT.SOLICITACAO_COMPRA S
 WHERE I.NUMERO_ORDEM_COMPRA = :NUMERO
   AND I.ANO_ORDEM_COMPRA = :ANO
   AND S.ID_ITEM_COMPRA = I.ID_ITEM_COMPRA
   AND S.CODIGO_EMPENHO IS NOT NULL
 ORDER BY I.ID_ITEM_COMPRA, S.ID_SOLICITACAO_COMPRA
)sql";

// Several requests can match; the query sorts the lowest item, then its lowest request, first,
// skipping requests without a commitment.
Variant EmpenhoSolicitacao(Connection& c, Args& a) {
  CheckArity(a, 2, 2, "F_EMPENHO_SOLICITACAO");
  if (a[0].Value.IsNull() || a[1].Value.IsNull()) return Variant();
  return One(c, kSqlEmpenhoSolicitacao, {{"NUMERO", a[0].Value}, {"ANO", a[1].Value}});
}

}  // namespace

void RegisterIncomingOrderPackages(PackageRegistry& registry) {
  // Registration carries only name, result type and function, so argument counts are checked
  // inside each function.
  RegisterStandIns(registry,
                   {
                       Function("VORTA_FIN.VALOR_INDICE", ftFloat, ValorIndice),
                       Function("VORTA_MAT.PKG_ORDEM_COMPRA.CONCATENA_FORMA_PAGAMENTO", ftString,
                                ConcatenaFormaPagamento),
                       Function("VORTA_MAT.F_EMPENHO_SOLICITACAO", ftFloat, EmpenhoSolicitacao),
                   });
}

}  // namespace vorta
