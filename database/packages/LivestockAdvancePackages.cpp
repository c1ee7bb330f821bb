/*
 * Works out how much of a cattle purchase order's ICMS is still open to advance: the order's tax
 * less the advances of type 'ICMS COMPRA' already recorded.
 */
#include "database/packages/LivestockAdvancePackages.h"

#include <algorithm>

#include "database/packages/PackageHelpers.h"

namespace vorta {

namespace {

constexpr const char* kSqlIcmsAAdiantar = R"sql(
SELECT NVL(O.VALOR_ICMS, 0) -
       (SELECT NVL(SUM(A.VALOR), 0) FROM VORTA_PEC.ADIANTAMENTO_COMPRA_GADO A
         WHERE A.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO
           AND A.TIPO = 'ICMS COMPRA') SALDO
  FROM VORTA_PEC.ORDEM_COMPRA_GADO O
 WHERE O.ID_ORDEM_COMPRA_GADO = :ORDEM
)sql";

Variant ValorAdiantamentoIcms(Connection& c, Args& args) {
  CheckArity(args, 1, 1, "VALOR_ADIANTAMENTO_ICMS");
  Records rows = Rows(c, kSqlIcmsAAdiantar, {{"ORDEM", args[0].Value}});
  // An unknown order gives no row and is answered with 0, not null.
  if (rows.empty()) return Variant(0.0);
  // The balance never goes below zero: 100 of tax with 40 advanced gives 60, with 130 advanced 0.
  return Variant(std::max(0.0, rows.front()["SALDO"].AsFloat()));
}

}  // namespace

void RegisterLivestockAdvancePackages(PackageRegistry& registry) {
  RegisterStandIns(registry,
                   {
                       Function("VORTA_PEC.PKG_ADIANTAMENTO_COMPRA_GADO.VALOR_ADIANTAMENTO_ICMS",
                                ftFloat, ValorAdiantamentoIcms),
                   });
}

}  // namespace vorta
