# The payable title of a partial return is the returned goods' value, not
# the whole note's.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/PedidoRefaturadoDemo.cmake)
pedido_refaturado_demo()
host_flow_sql(
  "INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE, RAZAO_SOCIAL) VALUES (11, 11, 'Casa de Carnes Central Ltda')")
host_flow_run(ON_SAME_DB EXPORT executa_devolucao_mercadoria)
host_flow_last_show(tela)
host_flow_expect_seen("The payable is proposed at the 125 kg's 1.987,50" "\n  Valor: \"1.987,50\"\n"
  "${tela}")
string(CONCAT query
  "SELECT T.NUMERO_TITULO, T.VALOR FROM VORTA_FIN.TITULO_PAGAR T, VORTA_VEN.DEVOLUCAO_PEDIDO_PAGAR D "
  "WHERE D.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR")
host_flow_expect_rows("The return's payable title" "${query}" [=[
NUMERO_TITULO | VALOR
--------------+-------
DEV-1         | 1987.5
(1 row)
]=])
