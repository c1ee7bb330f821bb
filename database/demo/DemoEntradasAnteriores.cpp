#include "database/demo/DemoEntradasAnteriores.h"

#include "database/Schema.h"
#include "platform/db/Connection.h"

namespace vorta {

namespace {

// The paper note model (01), which needs no access key: a clerk of a plant
// on the earlier incoming-note screens types a supplier's printed note on
// it. The demo keeps the unified screens on; the earlier list opens once
// ATIVA_NOTA_ENTRADA_UNIFICADA of VORTA.CONFIG_VORTA is 0.
constexpr const char* kEntradasAnterioresRows = R"sql(
INSERT INTO VORTA_FIS.MODELO_DOCUMENTO_EFD (ID_MODELO_DOCUMENTO_EFD, CODIGO, DESCRICAO,
  ESPECIE_PADRAO, SERIE_PADRAO, ELETRONICO) VALUES (1, '01', 'Nota Fiscal', 'NF', '1', 0);
)sql";

}  // namespace

void InsertDemoEntradasAnteriores(Connection& connection) {
  RunScript(connection, kEntradasAnterioresRows, "demo earlier incoming-note rows");
}

}  // namespace vorta
