# A person expedites an order by hand and puts it on a romaneio through the
# host on a new demo database; the database then holds the order shipped and
# on the new romaneio with the orders expedited before it. The item left
# untouched ships what the grid showed for it.
include(${CMAKE_CURRENT_LIST_DIR}/HostFlow.cmake)
host_flow_run()

# Concluded, the order is offered on the romaneio tab.
host_flow_last_show(listing)
if(NOT listing MATCHES "< Romaneio >" OR
   NOT listing MATCHES "\\| \\[ \\] \\| 11 \\| [0-9/]+ \\| [0-9/]+ \\| [0-9,]+ \\| 13 \\| Boi Gordo \\|")
  message(FATAL_ERROR "Order 5011 is not offered on the romaneio tab:\n${listing}")
endif()

string(CONCAT query
  "SELECT P.NUMERO_PEDIDO, P.EXPEDIDO, P.ORDEM_CARREGAMENTO ORDEM, R.CODIGO_EMPRESA EMPRESA, "
  "R.EXPEDIDO ROMANEIO_EXPEDIDO FROM VORTA_VEN.PEDIDO P, VORTA_VEN.ROMANEIO R "
  "WHERE R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO AND P.CODIGO_EMPRESA = 2 "
  "AND R.SEQUENCIAL_ROMANEIO > 8 ORDER BY P.ORDEM_CARREGAMENTO")
host_flow_expect_rows("The branch's orders on the new romaneio" "${query}" [=[
NUMERO_PEDIDO | EXPEDIDO | ORDEM | EMPRESA | ROMANEIO_EXPEDIDO
--------------+----------+-------+---------+------------------
         5013 |        1 |     1 |       2 |                 1
         5012 |        1 |     2 |       2 |                 1
         5011 |        1 |     3 |       2 |                 1
(3 rows)
]=])

string(CONCAT query
  "SELECT I.SEQUENCIAL_PRODUTO PRODUTO, I.QUANTIDADE_EXPEDIDO CAIXAS, I.QUANTIDADE_PESO PESO, "
  "I.EXPEDIDO FROM VORTA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = 11 "
  "ORDER BY I.SEQUENCIAL_ITEM_PEDIDO")
host_flow_expect_rows("The items of order 5011 as shipped" "${query}" [=[
PRODUTO | CAIXAS | PESO  | EXPEDIDO
--------+--------+-------+---------
      1 |     36 | 897.5 |        1
      2 |  450.5 | 450.5 |        1
(2 rows)
]=])
file(REMOVE "${DB}")
