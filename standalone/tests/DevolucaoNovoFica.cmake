# Staying on a re-invoicing order after dropping the blank one "Novo" opened
# shows the saved order with its own lines, and that order is the one saved
# and shipped.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/PedidoRefaturadoDemo.cmake)
pedido_refaturado_demo()
host_flow_run(ON_SAME_DB EXPORT executa_devolucao_mercadoria)
host_flow_last_show(tela)
host_flow_expect_seen("The saved order is shown with its lines, weight and credit"
  "Pedido: \"15\" \\(read-only\\)\n.*Limite p/ Pedido: \"40.000,00\".*\\| 103 \\| Costela Bovina \\|[^\n]*\\| 150,00 \\| KG \\| 0,00 \\|[^\n]*\n[^\n]*\\| 101 \\| Traseiro Bovino \\|[^\n]*\\| 300,70 \\| KG \\| 0,00 \\|.*Peso Total Pedido: \"450,7\""
  "${tela}")
string(CONCAT query
  "SELECT I.SEQUENCIAL_PEDIDO, P.CODIGO_PRODUTO, I.QUANTIDADE, I.VALOR_UNITARIO, R.LIBERADO "
  "FROM VORTA_VEN.ITEM_PEDIDO I, VORTA_VEN.PRODUTO P, VORTA_VEN.PEDIDO PE, VORTA_VEN.ROMANEIO R "
  "WHERE P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO AND PE.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO "
  "AND R.SEQUENCIAL_ROMANEIO = PE.SEQUENCIAL_ROMANEIO AND PE.SEQUENCIAL_PEDIDO IN (SELECT SEQUENCIAL_PEDIDO FROM VORTA_VEN.DEVOLUCAO_PEDIDO_REFATURADO) "
  "ORDER BY P.CODIGO_PRODUTO")
host_flow_expect_rows("The saved order's priced lines, on a released shipment" "${query}" [=[
SEQUENCIAL_PEDIDO | CODIGO_PRODUTO | QUANTIDADE | VALOR_UNITARIO | LIBERADO
------------------+----------------+------------+----------------+---------
               15 |            101 |      300.7 |           21.9 |        1
               15 |            103 |        150 |           16.2 |        1
(2 rows)
]=])
host_flow_expect_rows("The blank order was not kept"
  "SELECT COUNT(*) N FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 16" [=[
N
-
0
(1 row)
]=])
