#include "database/demo/DemoEntradasAnterioresFechamento.h"

#include "database/Schema.h"
#include "platform/db/Connection.h"

namespace vorta {

namespace {

// A category whose notes settle a purchase commission, and one closing of
// the salt supplier's entity entered by hand since the configured start:
// a clerk types the supplier on such a note and picks the closing with the
// search beside "Fechamento Comissão Compra".
constexpr const char* kFechamentoRows = R"sql(
UPDATE VORTA.CONFIG_VORTA SET INI_FECHAMENTO_COMISSAO_COMPRA = DATE '2024-01-01';
INSERT INTO VORTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO,
  ID_MODELO_DOCUMENTO_EFD, DEVOLUCAO, ATIVA, IMPRIME_NOTA_DEVOLUCAO, CREDITA_ICMS, CREDITA_IPI,
  ESTOQUE, SEQUENCIAL_ESPECIE_TITULO, UTILIZA_PERMISSAO_USUARIO, VALIDA_COMISSAO_COMPRA)
  VALUES (2140, 'Comissão de compra', 1, 0, 1, 0, 0, 0, '0', 1, 0, 1);
INSERT INTO VORTA_FIN.ESPECIE_COMISSAO (ID_ESPECIE_COMISSAO, OPERACAO, DESCRICAO, GERAR_TITULO)
  VALUES (2140, 'C', 'Comissão de compra', 0);
INSERT INTO VORTA_VEN.CONTA_CORRENTE_ENTIDADE (ID_CONTA_CORRENTE_ENTIDADE, ID_ENTIDADE, TIPO,
  OPERACAO, VALOR, ID_ESPECIE_COMISSAO, DATA_CRIACAO, ORIGEM)
  VALUES (2140, 901, 'CG', 'C', 350, 2140, DATE '2024-02-01', 'E');
)sql";

}  // namespace

void InsertDemoEntradasAnterioresFechamento(Connection& connection) {
  RunScript(connection, kFechamentoRows, "demo earlier incoming-note purchase closing rows");
}

}  // namespace vorta
