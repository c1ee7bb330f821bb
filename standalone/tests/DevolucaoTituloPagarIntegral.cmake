# The payable title of an integral return is the whole note's value, and the
# returned order records the kilograms sold as returned.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/PedidoRefaturadoDemo.cmake)
pedido_refaturado_demo()
host_flow_sql(
  "INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE, RAZAO_SOCIAL) VALUES (11, 11, 'Casa de Carnes Central Ltda')")
host_flow_run(ON_SAME_DB EXPORT executa_devolucao_mercadoria)
host_flow_last_show(tela)
host_flow_expect_seen("The payable is proposed at the note's 8.970,33" "\n  Valor: \"8.970,33\"\n"
  "${tela}")
string(CONCAT query
  "SELECT T.NUMERO_TITULO, T.VALOR FROM VORTA_FIN.TITULO_PAGAR T, VORTA_VEN.DEVOLUCAO_PEDIDO_PAGAR D "
  "WHERE D.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR")
host_flow_expect_rows("The return's payable title" "${query}" [=[
NUMERO_TITULO | VALOR
--------------+--------
DEV-1         | 8970.33
(1 row)
]=])
# The demo's own earlier return of this order recorded 150 and 300,7 kg.
host_flow_expect_rows("The returned order's quantities"
  "SELECT SEQUENCIAL_PRODUTO, QUANTIDADE_DEVOLVIDA FROM VORTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 7 ORDER BY SEQUENCIAL_ITEM_PEDIDO"
  [=[
SEQUENCIAL_PRODUTO | QUANTIDADE_DEVOLVIDA
-------------------+---------------------
                 3 |                  300
                 1 |                601.4
(2 rows)
]=])
