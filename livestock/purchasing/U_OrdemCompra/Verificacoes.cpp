// What the current order's batches already went through: slaughter released
// for entry, the slaughter schedule closed.
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "livestock/purchasing/U_OrdemCompra.h"

namespace vorta {

namespace {

const char* const kSqlExisteAbate = R"sql(
SELECT /*PRG# 3356*/ COUNT(*) QUANTIDADE
  FROM VORTA_PEC.LOTE_ABATE L, VORTA_PEC.CARCACA_PESAGEM C
 WHERE L.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
   AND C.ID_LOTE_ABATE = L.ID_LOTE_ABATE
   AND C.LIBERADO_ENTRADA = 1
)sql";

const char* const kSqlExisteEscalaAbate = R"sql(
SELECT /*PRG# 3356*/ COUNT(*) QUANTIDADE
  FROM VORTA_PEC.LOTE_ABATE L
 WHERE L.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
   AND L.DATA_FECHAMENTO IS NOT NULL
)sql";

bool Existe(TQuery* MainTable, const char* Sql) {
  if (!MainTable->Active() || MainTable->IsEmpty()) return false;
  auto q = AbreQuery(
      Sql, {{"ID_ORDEM_COMPRA_GADO", MainTable->FieldByName("Número Ordem Compra")->AsVariant()}});
  return ValorOuZero(q->FieldByName("QUANTIDADE")->Value()) > 0;
}

}  // namespace

bool TF_OrdemCompra::VerificaExisteAbate() { return Existe(MainTable, kSqlExisteAbate); }

bool TF_OrdemCompra::VerificaExisteEscalaAbate() {
  return Existe(MainTable, kSqlExisteEscalaAbate);
}

}  // namespace vorta
