# An item marked missing, once its romaneio is reopened, is ordered again in
# the quantity the order first had: the demo's items keep it.
include(${CMAKE_CURRENT_LIST_DIR}/HostFlow.cmake)
host_flow_run()
host_flow_expect_rows("The items of romaneio 7 after the reopening"
  "SELECT SEQUENCIAL_ITEM_PEDIDO ITEM, QUANTIDADE, QUANTIDADE_ORIGINAL, EXPEDIDO FROM VORTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO IN (8, 9) ORDER BY 1" [=[
ITEM | QUANTIDADE | QUANTIDADE_ORIGINAL | EXPEDIDO
-----+------------+---------------------+---------
  15 |     1320.5 |              1320.5 |        0
  16 |      415.2 |               415.2 |        0
  17 |     980.75 |              980.75 |        0
  18 |        640 |                 640 |        0
(4 rows)
]=])
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
