# The net goods value of an item is stored as computed: 10 x 3,333 is
# 33,33 gross, and 10 % off leaves 29,997, not 30.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

host_flow_run(EXPORT executa_nota_entrada SCRIPT "${CMAKE_CURRENT_LIST_DIR}/nota_entrada_recusada.script")
host_flow_sql("UPDATE VORTA.CONFIG_VORTA SET ATIVA_NOTA_ENTRADA_UNIFICADA = 0")
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)

string(CONCAT query
  "SELECT I.QUANTIDADE_CONVERSAO, I.VALOR_UNITARIO_ITEM, I.PERCENTUAL_DESCONTO_ITEM, "
  "I.VALOR_MERCADORIA FROM VORTA_MAT.ITEM_ENTRADA I, VORTA_MAT.NOTA_ENTRADA N "
  "WHERE N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA AND N.NOTA_ENTRADA = 3311")
host_flow_expect_rows("The item's net goods value" "${query}" "\
QUANTIDADE_CONVERSAO | VALOR_UNITARIO_ITEM | PERCENTUAL_DESCONTO_ITEM | VALOR_MERCADORIA
---------------------+---------------------+--------------------------+-----------------
                  10 |               3.333 |                       10 |           29.997
(1 row)
")
