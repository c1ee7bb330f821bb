# Refusing the items' tax recalculation puts the old discount back, and the
# note's total follows it: the stored note adds up to its own products,
# discount and expenses, not to the discount the clerk refused.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

host_flow_run(EXPORT executa_nota_entrada SCRIPT "${CMAKE_CURRENT_LIST_DIR}/nota_entrada_recusada.script")
host_flow_sql("UPDATE VORTA.CONFIG_VORTA SET ATIVA_NOTA_ENTRADA_UNIFICADA = 0")
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada
              SCRIPT "${CMAKE_CURRENT_LIST_DIR}/nota_entrada_antiga.script")
host_flow_sql_row(
  "UPDATE VORTA_MAT.ITEM_ENTRADA SET TRIBUTACAO_ALTERADA_MANUAL = 1 WHERE SEQUENCIAL_NOTA_ENTRADA = (SELECT SEQUENCIAL_NOTA_ENTRADA FROM VORTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 3310)")

host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)
host_flow_expect_seen("The manual taxes were not asked about"
  "Existem tributações que foram alteradas manualmente")
host_flow_last_show(tela)
host_flow_expect_seen("The discount after No" "Desconto: \"25,00\"" "${tela}")
host_flow_expect_seen("The total after No" "Valor Total: \"400,00\"" "${tela}")
host_flow_expect_rows("The stored note"
  "SELECT N.TOTAL_PRODUTOS, N.DESCONTOS, N.VALOR_TOTAL FROM VORTA_MAT.NOTA_ENTRADA N WHERE N.NOTA_ENTRADA = 3310"
  [=[
TOTAL_PRODUTOS | DESCONTOS | VALOR_TOTAL
---------------+-----------+------------
           425 |        25 |         400
(1 row)
]=])
