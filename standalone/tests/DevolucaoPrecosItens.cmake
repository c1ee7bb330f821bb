# Each returned line of a re-invoicing order keeps its own quantity when the
# clerk prices one line and goes on to the next.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/PedidoRefaturadoDemo.cmake)
pedido_refaturado_demo()
host_flow_run(ON_SAME_DB EXPORT executa_devolucao_mercadoria)
host_flow_last_show(tela)
host_flow_expect_seen("The order's lines as priced"
  "\\| 103 \\| Costela Bovina \\|[^\n]*\\| 125,00 \\| KG \\| 16,20 \\| 2.025,00 \\|[^\n]*\n[^\n]*\\| 101 \\| Traseiro Bovino \\|[^\n]*\\| 300,70 \\| KG \\| 21,90 \\| 6.585,33 \\|"
  "${tela}")
string(CONCAT query
  "SELECT P.CODIGO_PRODUTO, I.QUANTIDADE, I.VALOR_UNITARIO "
  "FROM VORTA_VEN.ITEM_PEDIDO I, VORTA_VEN.PRODUTO P, VORTA_VEN.DEVOLUCAO_PEDIDO_REFATURADO R "
  "WHERE P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO AND I.SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO "
  "AND R.SEQUENCIAL_PEDIDO <> 9001 ORDER BY P.CODIGO_PRODUTO")
host_flow_expect_rows("The order's lines as stored" "${query}" [=[
CODIGO_PRODUTO | QUANTIDADE | VALOR_UNITARIO
---------------+------------+---------------
           101 |      300.7 |           21.9
           103 |        125 |           16.2
(2 rows)
]=])
# The order's link to the return takes an id of its own, after the demo's.
host_flow_expect_rows("The re-invoiced orders' links"
  "SELECT ID_DEVOLUCAO_PEDIDO_REFATURADO, SEQUENCIAL_PEDIDO FROM VORTA_VEN.DEVOLUCAO_PEDIDO_REFATURADO ORDER BY 1"
  [=[
ID_DEVOLUCAO_PEDIDO_REFATURADO | SEQUENCIAL_PEDIDO
-------------------------------+------------------
                             1 |              9001
                             2 |                15
(2 rows)
]=])
