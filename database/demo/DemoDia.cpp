#include "database/demo/DemoDia.h"

#include "database/Schema.h"
#include "platform/db/Connection.h"

namespace vorta {

namespace {

// Their keys lie beyond the sequences' reach, so that what a person enters
// on the demo keeps the numbers it had before these rows.
//
// The representative's price releases of today, one per client, on the
// fiscal price list: the release list opens on them as a sales office's
// does on the morning's releases.
constexpr const char* kPriceReleaseRows = R"sql(
INSERT INTO VORTA_VEN.LIBERACAO_PRECO (ID_LIBERACAO_PRECO, CODIGO_EMPRESA, CODIGO_CLIENTE,
  CODIGO_REPRESENTANTE, SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_PRODUTO, PRECO_ANTERIOR,
  PRECO_LIBERADO, DATA_VENCIMENTO, COMISSAO, ALTERA_COMISSAO, ALTERA_PRECO_CUSTO,
  VENDA_LIBERADA, LIBERADO_PRECO_FORA_ALCADA, USUARIO, SEQUENCIAL_TABELA_PRECO)
  SELECT 9090 + X.C, 1, X.C, 1, 1, X.P, X.A, X.L, TRUNC(SYSDATE),
         2, 0, 0, 1, 0, 'DEMO', 1
    FROM (SELECT 11 C, 1 P, 21.9 A, 20.5 L FROM DUAL
          UNION ALL SELECT 12, 2, 17.8, 16.9 FROM DUAL
          UNION ALL SELECT 13, 3, 16.2, 15.4 FROM DUAL) X;
)sql";

// Yesterday's closed orders that no romaneio carries yet, with their
// items (a box each, well inside the clients' credit): the list of
// orders for a romaneio of today offers them.
constexpr const char* kPendingOrderRows = R"sql(
INSERT INTO VORTA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE,
  CODIGO_REPRESENTANTE, SEQUENCIAL_CATEGORIA_PEDIDO, ID_ESPECIE_COBRANCA,
  SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_TRANSPORTADORA, SEQUENCIAL_REGIAO_VENDA,
  SEQUENCIAL_TABELA_PRECO, DATA_EMISSAO, DATA_ENTREGA, SITUACAO, MERCADO, EXPEDIDO, REENTREGA,
  CODIGO_MODALIDADE_FRETE, COBRAR_FRETE_VENDA, DESPESA_ADICIONAL, FECHADO, USUARIO_DIGITACAO)
  SELECT 9090 + X.C, 7000 + X.C, 1, X.C, 1, 1, 1, 1, 1, 1, 1,
         TRUNC(SYSDATE) - 1, TRUNC(SYSDATE) + 1, 'A', 'I', 0, 0, 0, 0, 0, 1, 'DEMO'
    FROM (SELECT 11 C FROM DUAL UNION ALL SELECT 12 FROM DUAL UNION ALL SELECT 13 FROM DUAL) X;
INSERT INTO VORTA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO,
  QUANTIDADE, QUANTIDADE_ORIGINAL, QUANTIDADE_EXPEDIDO, QUANTIDADE_PESO, QUANTIDADE_PESO_BRUTO,
  QUANTIDADE_FATURAR, VALOR_UNITARIO, EXPEDIDO, MODO_EMBARQUE, TIPO_UNIDADE_MEDIDA)
  SELECT P.SEQUENCIAL_PEDIDO, P.SEQUENCIAL_PEDIDO, I.SEQUENCIAL_PRODUTO, 25, 25, 0, 0,
         0, 0, I.PRECO, 0, 'B', 'P'
    FROM VORTA_VEN.PEDIDO P, VORTA_VEN.ITEM_PRECO I
   WHERE P.NUMERO_PEDIDO BETWEEN 7011 AND 7013 AND I.SEQUENCIAL_TABELA_PRECO = 1
     AND I.SEQUENCIAL_PRODUTO = P.CODIGO_CLIENTE - 10;
)sql";

}  // namespace

void InsertDemoDayRows(Connection& connection) {
  RunScript(connection, kPriceReleaseRows, "demo price release rows");
  RunScript(connection, kPendingOrderRows, "demo pending order rows");
}

}  // namespace vorta
