# Ins in the items grid of a re-invoicing order neither saves the order nor
# opens a blank one; an order saved unpriced by "Novo" is asked about when
# the screen is left, and goes with its items and its link to the return.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/PedidoRefaturadoDemo.cmake)
pedido_refaturado_demo()
host_flow_run(ON_SAME_DB EXPORT executa_devolucao_mercadoria)
host_flow_after(ins "> insert DBGrid1" 1)
host_flow_expect_seen("Ins keeps the order and its two lines on the screen"
  "Pedido: \"15\" \\(read-only\\)\n.*\\| 103 \\| Costela Bovina \\|[^\n]*\n[^\n]*\\| 101 \\| Traseiro Bovino \\|"
  "${ins}")
host_flow_after(sair "> click Sair" 1)
host_flow_expect_seen("Leaving the blank order asks about the unpriced one"
  "^<< confirmation: Dados alterados[^\n]*\n[^\n]*\n> answer no\n<< confirmation: Há produto\\(s\\) com valor unitário zerado!"
  "${sair}")
# Only the demo's own earlier return keeps its order.
host_flow_expect_rows("Neither order is left linked to the return"
  "SELECT SEQUENCIAL_PEDIDO FROM VORTA_VEN.DEVOLUCAO_PEDIDO_REFATURADO ORDER BY 1" [=[
SEQUENCIAL_PEDIDO
-----------------
             9001
(1 row)
]=])
host_flow_expect_rows("Nor any of their lines"
  "SELECT COUNT(*) N FROM VORTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO IN (15, 16)" [=[
N
-
0
(1 row)
]=])
