# The quantity to cut is typed in the item's unit: whole boxes for a unit
# item (a fraction is refused, not rounded), grams for a kilos item, with
# either decimal separator.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
set(preparo
  "UPDATE VORTA_VEN.PARAMETROS SET CORTE_AUTOMATICO_PEDIDO = 1"
  "UPDATE VORTA_VEN.ITEM_PEDIDO SET QUANTIDADE_ORIGINAL = QUANTIDADE"
  "UPDATE VORTA_VEN.ITEM_PEDIDO SET TIPO_UNIDADE_MEDIDA = 'U', QUANTIDADE = 30, QUANTIDADE_ORIGINAL = 30 WHERE SEQUENCIAL_ITEM_PEDIDO = 21")
include(${CMAKE_CURRENT_LIST_DIR}/PreparaDemo.cmake)
host_flow_run(ON_SAME_DB)
host_flow_expect_seen("A fraction of a box was not refused"
  "> click Cortar Produto\n<< error: '2,6' não é um número válido para o campo Quantidade à Cortar\n")
host_flow_expect_rows("The items after the cuts"
  "SELECT SEQUENCIAL_ITEM_PEDIDO, QUANTIDADE, QUANTIDADE_CORTE FROM VORTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 11 ORDER BY 1" [=[
SEQUENCIAL_ITEM_PEDIDO | QUANTIDADE | QUANTIDADE_CORTE
-----------------------+------------+-----------------
                    21 |         27 |                3
                    22 |        440 |             10.5
(2 rows)
]=])
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
