# A quantity typed into the return's items grid and not left (no Enter, no
# Tab, no other row) is the quantity "Devolver" returns.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
set(abre "${DB}.abre.script")
file(WRITE "${abre}" "click Sair\n")
host_flow_run(EXPORT executa_devolucao_mercadoria SCRIPT "${abre}")
# The note's order as nothing of it was returned yet.
host_flow_sql("UPDATE VORTA_VEN.ITEM_PEDIDO SET QUANTIDADE_DEVOLVIDA = NULL WHERE SEQUENCIAL_PEDIDO = 7")
host_flow_run(ON_SAME_DB EXPORT executa_devolucao_mercadoria)
host_flow_expect_rows("The ribs return the 125 kg typed, the hindquarter its whole weight"
  "SELECT SEQUENCIAL_PRODUTO, QUANTIDADE, QUANTIDADE_DEVOLVIDA FROM VORTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 7 ORDER BY SEQUENCIAL_PRODUTO" [=[
SEQUENCIAL_PRODUTO | QUANTIDADE | QUANTIDADE_DEVOLVIDA
-------------------+------------+---------------------
                 1 |      300.7 |                300.7
                 3 |        150 |                  125
(2 rows)
]=])
