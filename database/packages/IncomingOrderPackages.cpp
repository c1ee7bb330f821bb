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
  for (const Record r : Rows(c, kSqlPrazos, {{"NUMERO", a[0].Value}, {"ANO", a[1].Value}}))
    dias += (dias.empty() ? "" : "/") + FormatFloat("0", r["DIAS"].AsFloat());
  return dias.empty() ? Variant() : Variant(dias + " DIAS");
}

}  // namespace

void RegisterIncomingOrderPackages(PackageRegistry& registry) {
  RegisterStandIns(registry, {
                                 Function("VORTA_FIN.VALOR_INDICE", ftFloat, ValorIndice),
                                 Function("VORTA_MAT.PKG_ORDEM_COMPRA.CONCATENA_FORMA_PAGAMENTO",
                                          ftString, ConcatenaFormaPagamento),
                             });
}

}  // namespace vorta
