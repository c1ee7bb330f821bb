# Recovering a cut puts the whole cut back onto the order's item, whatever
# stock holds, and records it as rescued (the item sells by weight:
# kilograms): the cut leaves the list, and the item never holds more than
# it held before the cut.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
set(preparo
  "UPDATE VORTA_VEN.PARAMETROS SET CORTE_AUTOMATICO_PEDIDO = 1"
  "UPDATE VORTA_VEN.ITEM_PEDIDO SET QUANTIDADE_ORIGINAL = QUANTIDADE, PESO_MEDIO_ESTOQUE = 20"
  "INSERT INTO VORTA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, NUMERO_CAIXA, SEQUENCIAL_PRODUTO, QUANTIDADE, DATA_PRODUCAO, EXPEDIDO, CANCELADO) VALUES (7001, 7001, 2, 20, SYSDATE - 2, 0, 0)")
include(${CMAKE_CURRENT_LIST_DIR}/PreparaDemo.cmake)
host_flow_run(ON_SAME_DB)
host_flow_last_show(listing)
if(NOT listing MATCHES "Lista de Cortes" OR NOT listing MATCHES "\\[Recuperar\\] \\(disabled\\)")
  message(FATAL_ERROR "The recovered cut is still offered:\n${listing}")
endif()
host_flow_expect_rows("The forequarter after the recovery"
  "SELECT QUANTIDADE, QUANTIDADE_CORTE, QUANTIDADE_RESGATADA FROM VORTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = 22" [=[
QUANTIDADE | QUANTIDADE_CORTE | QUANTIDADE_RESGATADA
-----------+------------------+---------------------
     450.5 |             50.5 |                 50.5
(1 row)
]=])
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
