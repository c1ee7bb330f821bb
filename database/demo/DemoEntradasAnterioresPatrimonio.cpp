#include "database/demo/DemoEntradasAnterioresPatrimonio.h"

#include "database/Schema.h"
#include "platform/db/Connection.h"

namespace vorta {

namespace {

// A category that buys fixed assets on a paper note, with the CIAP credit
// and its depreciation data: a clerk opens an item of such a note, types the
// asset's description, category, brand and model on the page "Patrimônio",
// splits its ICMS into CIAP instalments and spreads the assets over cost
// objects.
constexpr const char* kPatrimonioRows = R"sql(
INSERT INTO VORTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO,
  ID_MODELO_DOCUMENTO_EFD, DEVOLUCAO, ATIVA, IMPRIME_NOTA_DEVOLUCAO, CREDITA_ICMS, CREDITA_IPI,
  ESTOQUE, SEQUENCIAL_ESPECIE_TITULO, UTILIZA_PERMISSAO_USUARIO, CONTROLE_PATRIMONIAL,
  OPERACAO_CONTROLE_PATRIMONIAL, OBJETO_CUSTO_ITEM_NOTA_ENTRADA)
  VALUES (2130, 'Compra de ativo imobilizado', 1, 0, 1, 0, 1, 0, '1', 1, 0, 1, 'A', 1);
INSERT INTO VORTA_FIS.CATEGORIA (ID_CATEGORIA, DESCRICAO, CALCULAR_DEPRECIACAO,
  TAXA_DEPRECIACAO, VIDA_UTIL) VALUES (2130, 'Máquinas e equipamentos', 1, 10, 10);
INSERT INTO VORTA_FIS.CATEGORIA (ID_CATEGORIA, DESCRICAO, CALCULAR_DEPRECIACAO,
  TAXA_DEPRECIACAO, VIDA_UTIL) VALUES (2131, 'Ferramentas', 1, 0, NULL);
INSERT INTO VORTA_FIS.MARCA_BEM (ID_MARCA_BEM, CODIGO_MARCA_BEM, DESCRICAO)
  VALUES (2130, 1, 'Balanças Toledo');
INSERT INTO VORTA_FIS.MODELO_BEM (ID_MODELO_BEM, CODIGO_MODELO_BEM, ID_MARCA_BEM, DESCRICAO)
  VALUES (2130, 1, 2130, 'Rodoviária 80 t');
INSERT INTO VORTA_FIS.LOCAL (ID_LOCAL, DESCRICAO, CODIGO_OBJETO_CUSTO)
  VALUES (2130, 'Pátio de pesagem', 20);
)sql";

}  // namespace

void InsertDemoEntradasAnterioresPatrimonio(Connection& connection) {
  RunScript(connection, kPatrimonioRows, "demo earlier incoming-note asset rows");
}

}  // namespace vorta
