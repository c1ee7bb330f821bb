#include "database/demo/DemoEntradasAnterioresAnexos.h"

#include "database/Schema.h"
#include "platform/db/Connection.h"

namespace vorta {

namespace {

// The plant's electricity bill: its document model, the connection types
// and voltage groups a bill names, and the plant's own (a three-phase
// high-voltage connection), which a new bill proposes.
constexpr const char* kEntradasAnterioresEnergiaRows = R"sql(
INSERT INTO VORTA_FIS.MODELO_DOCUMENTO_EFD (ID_MODELO_DOCUMENTO_EFD, CODIGO, DESCRICAO,
  ESPECIE_PADRAO, SERIE_PADRAO, ELETRONICO)
  VALUES (6, '06', 'Nota Fiscal/Conta de Energia Elétrica', 'NFCEE', '1', 0);
INSERT INTO VORTA_FIS.TIPO_LIGACAO (CODIGO, DESCRICAO) VALUES (1, 'Monofásico');
INSERT INTO VORTA_FIS.TIPO_LIGACAO (CODIGO, DESCRICAO) VALUES (2, 'Bifásico');
INSERT INTO VORTA_FIS.TIPO_LIGACAO (CODIGO, DESCRICAO) VALUES (3, 'Trifásico');
INSERT INTO VORTA_FIS.GRUPO_TENSAO (CODIGO, DESCRICAO) VALUES (1, 'A4 - Alta Tensão (2,3 kV a 25 kV)');
INSERT INTO VORTA_FIS.GRUPO_TENSAO (CODIGO, DESCRICAO) VALUES (2, 'B3 - Baixa Tensão - Demais Classes');
UPDATE VORTA_MAT.PARAMETRO_MATERIAIS SET CODIGO_TIPO_LIGACAO = 3, CODIGO_GRUPO_TENSAO = 1
 WHERE CODIGO_EMPRESA = 1;
)sql";

}  // namespace

void InsertDemoEntradasAnterioresAnexos(Connection& connection) {
  RunScript(connection, kEntradasAnterioresEnergiaRows, "demo earlier incoming energy rows");
}

}  // namespace vorta
