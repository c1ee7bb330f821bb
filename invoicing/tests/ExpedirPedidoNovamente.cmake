# An item shipped as nothing stays shipped as nothing when the order's
# expedition is concluded a second time: the conclusion ships it again, it
# does not put the sold amounts in the place of the stored zeros.
include(${CMAKE_CURRENT_LIST_DIR}/HostFlow.cmake)
host_flow_run()
string(CONCAT query
  "SELECT SEQUENCIAL_ITEM_PEDIDO ITEM, QUANTIDADE_EXPEDIDO CAIXAS, QUANTIDADE_PESO PESO, "
  "QUANTIDADE_FATURAR FATURAR, EXPEDIDO FROM VORTA_VEN.ITEM_PEDIDO "
  "WHERE SEQUENCIAL_PEDIDO = 11 ORDER BY SEQUENCIAL_ITEM_PEDIDO")
host_flow_expect_rows("The items of order 5011 after the second conclusion" "${query}" [=[
ITEM | CAIXAS | PESO | FATURAR | EXPEDIDO
-----+--------+------+---------+---------
  21 |    900 |  900 |     900 |        1
  22 |      0 |    0 |       0 |        1
(2 rows)
]=])
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
