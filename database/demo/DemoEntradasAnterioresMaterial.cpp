#include "database/demo/DemoEntradasAnterioresMaterial.h"

#include "database/Schema.h"
#include "platform/db/Connection.h"

namespace vorta {

namespace {

// The salt supplier names its salt by its own code, which the clerk types
// in "Código Fabricante"; the scale's maintenance is a service bought from
// the chemicals supplier, with the social-security retention a service
// provider's note carries: its tax type and its service classification.
constexpr const char* kEntradasAnterioresMaterialRows = R"sql(
INSERT INTO VORTA_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_FORNECEDOR, CODIGO_MATERIAL,
  CODIGO_FORNECEDOR, CODIGO_MATERIAL_FORNECEDOR, DESCRICAO) VALUES (911, 901, 901, 'SG-25',
  'Sal grosso saco 25 kg');
INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, SITUACAO,
  CODIGO_ALMOXARIFADO, UTILIZA_LOTE_VALIDADE, TIPO_MATERIAL)
  VALUES (911, 'Manutenção de balança rodoviária', 'UN', 'D', 901, 'N', 'S');
INSERT INTO VORTA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES (911, 901, 1);
INSERT INTO VORTA_FIS.TIPO_IMPOSTO (CODIGO_TIPO_IMPOSTO, DESCRICAO, ENTRADA,
  REINF_RETENCAO_PREVIDENCIARIA, PERMITIR_TODAS_CATEGORIAS, REINF_ALIQUOTA_PRINCIPAL,
  REINF_ALIQUOTA_CPRB, REINF_ALIQUOTA_15_ANOS, REINF_ALIQUOTA_20_ANOS, REINF_ALIQUOTA_25_ANOS,
  PERMITIR_ALIQUOTAS_DIVERSAS) VALUES (911, 'INSS retido sobre serviços', 1, 1, 1, 11, 3.5, 4, 3,
  2, 0);
INSERT INTO VORTA_FIS.REINF_CLASSIFICACAO_SERVICO (CODIGO, DESCRICAO)
  VALUES (100000007, 'Manutenção ou reparo de máquinas e equipamentos');
)sql";

}  // namespace

void InsertDemoEntradasAnterioresMaterial(Connection& connection) {
  RunScript(connection, kEntradasAnterioresMaterialRows, "demo earlier incoming-item rows");
}

}  // namespace vorta
