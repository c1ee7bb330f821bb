# Recovering a cut puts the whole cut back onto the order's item, whatever
# stock holds; stock decides only how much of it is recorded as rescued
# (the item sells by weight: kilograms).
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
set(preparo
  "UPDATE VORTA_VEN.PARAMETROS SET CORTE_AUTOMATICO_PEDIDO = 1"
  "UPDATE VORTA_VEN.ITEM_PEDIDO SET QUANTIDADE_ORIGINAL = QUANTIDADE, PESO_MEDIO_ESTOQUE = 20"
  "INSERT INTO VORTA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, NUMERO_CAIXA, SEQUENCIAL_PRODUTO, QUANTIDADE, DATA_PRODUCAO, EXPEDIDO, CANCELADO) VALUES (7001, 7001, 2, 20, SYSDATE - 2, 0, 0)")
include(${CMAKE_CURRENT_LIST_DIR}/PreparaDemo.cmake)
host_flow_run(ON_SAME_DB)
host_flow_expect_rows("The forequarter after the recovery"
  "SELECT QUANTIDADE, QUANTIDADE_CORTE, QUANTIDADE_RESGATADA FROM VORTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = 22" [=[
QUANTIDADE | QUANTIDADE_CORTE | QUANTIDADE_RESGATADA
-----------+------------------+---------------------
     450.5 |             50.5 |                   20
(1 row)
]=])
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
