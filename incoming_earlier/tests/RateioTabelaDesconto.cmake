# An apportionment table spreads the item's value net of its share of the
# note discount, the value the item's own save holds the lines to, so the
# item saves with the table's lines as they come.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

host_flow_run(EXPORT executa_nota_entrada SCRIPT "${CMAKE_CURRENT_LIST_DIR}/nota_entrada_recusada.script")
host_flow_sql("UPDATE VORTA.CONFIG_VORTA SET ATIVA_NOTA_ENTRADA_UNIFICADA = 0")
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada
              SCRIPT "${CMAKE_CURRENT_LIST_DIR}/nota_entrada_antiga.script")
host_flow_sql_row(
  "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET OBJETO_CUSTO_ITEM_NOTA_ENTRADA = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1"
  "INSERT INTO VORTA_GER.TABELA_RATEIO (ID_TABELA_RATEIO, DESCRICAO) VALUES (5, 'Produção e Administração')"
  "INSERT INTO VORTA_GER.TABELA_RATEIO_ITEM (ID_TABELA_RATEIO_ITEM, ID_TABELA_RATEIO, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, PERCENTUAL) VALUES (1, 5, 4100, 20, 60)"
  "INSERT INTO VORTA_GER.TABELA_RATEIO_ITEM (ID_TABELA_RATEIO_ITEM, ID_TABELA_RATEIO, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, PERCENTUAL) VALUES (2, 5, 4100, 10, 40)")

host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)
if(console MATCHES "não confere com o")
  message(FATAL_ERROR "The item's save refused the table's lines:\n${console}")
endif()
host_flow_expect_rows("The item's lines"
  "SELECT O.CODIGO_OBJETO_CUSTO OBJETO, O.VALOR FROM VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O ORDER BY O.CODIGO_OBJETO_CUSTO DESC"
  [=[
OBJETO | VALOR
-------+------
    20 |    45
    10 |    30
(2 rows)
]=])
