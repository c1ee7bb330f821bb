#include "database/demo/DemoReceber.h"

#include "database/Schema.h"
#include "platform/db/Connection.h"

namespace vorta {

namespace {

// The revenue account the plant's sales are booked to, the title species
// and account each collection species gives a title, the clerk's rights
// over titles and instructions, two collection instructions, and the titles
// the invoicing of romaneios 5 and 6 made, completed as the invoicing
// screens enter them: origin "F", not manual, the company as the local
// company, species DUP, the revenue account, created by the clerk.
constexpr const char* kReceivableRows = R"sql(
INSERT INTO VORTA_GER.GRUPO_EMPENHO (CODIGO_GRUPO_EMPENHO, DESCRICAO, TIPO) VALUES (5, 'Receitas de vendas', 'R');
INSERT INTO VORTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO, TIPO_EMPENHO_FINANCEIRO, CODIGO_GRUPO_EMPENHO)
  VALUES (3100, 'Venda de produtos', 1, 1, 5);
UPDATE VORTA_FIN.ESPECIE_COBRANCA SET SEQUENCIAL_ESPECIE_TITULO = 1, CODIGO_EMPENHO = 3100;
UPDATE VORTA_RH.FUNCIONARIO SET VISUALIZAR_TITULO_RECEBER = 1, ALTERAR_TITULO = 1, PERMITE_EXCLUIR_INSTRUCOES = 1
 WHERE USERNAME = 'DEMO';
INSERT INTO VORTA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, COMPLEMENTO, TIPO_COMPLEMENTO,
  VISIVEL_TITULO_RECEBER, GERA_REMESSA) VALUES (6, 'PROTESTAR', 1, 'N', 1, 1);
INSERT INTO VORTA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, COMPLEMENTO, TIPO_COMPLEMENTO,
  VISIVEL_TITULO_RECEBER, GERA_REMESSA) VALUES (9, 'PRORROGAR VENCIMENTO', 1, 'D', 1, 1);
UPDATE VORTA_FIN.TITULO_RECEBER
   SET ORIGEM = NVL(ORIGEM, 'F'), MANUAL = NVL(MANUAL, 0), CODIGO_EMPRESA_LOCAL = NVL(CODIGO_EMPRESA_LOCAL, CODIGO_EMPRESA),
       SEQUENCIAL_ESPECIE_TITULO = NVL(SEQUENCIAL_ESPECIE_TITULO, 1), CODIGO_ESPECIE = NVL(CODIGO_ESPECIE, 'DUP'),
       CODIGO_EMPENHO = NVL(CODIGO_EMPENHO, 3100), CODIGO_INDICE = NVL(CODIGO_INDICE, 1),
       NUMERO_TITULO_BANCO = NVL(NUMERO_TITULO_BANCO, '.'), USUARIO_CRIACAO = NVL(USUARIO_CRIACAO, 'DEMO'),
       DATA_CRIACAO = NVL(DATA_CRIACAO, DATA_EMISSAO);
)sql";

}  // namespace

void CompleteDemoReceivables(Connection& connection) {
  RunScript(connection, kReceivableRows, "demo receivable title rows");
}

}  // namespace vorta
