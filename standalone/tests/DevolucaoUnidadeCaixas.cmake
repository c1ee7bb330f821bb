# A unit item's returned kilograms are its boxes' net weight: the money the
# customer gets back and the goods re-invoiced follow the same boxes.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/PedidoRefaturadoDemo.cmake)
pedido_refaturado_demo()
# Note 2's ribs as sold by the unit: seven boxes of 25 kg ordered, six
# invoiced.
host_flow_sql_row(
  "UPDATE VORTA_VEN.ITEM_PEDIDO SET TIPO_UNIDADE_MEDIDA = 'U', QUANTIDADE = 7 WHERE SEQUENCIAL_ITEM_PEDIDO = 13 AND QUANTIDADE_FATURAR = 6"
  "UPDATE VORTA_VEN.PRODUTO SET PESO_LIQUIDO = 25 WHERE SEQUENCIAL_PRODUTO = 3")
host_flow_sql(
  "INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE, RAZAO_SOCIAL) VALUES (11, 11, 'Casa de Carnes Central Ltda')")
host_flow_run(ON_SAME_DB EXPORT executa_devolucao_mercadoria)

host_flow_after(nota "> click OK" 1)
host_flow_expect_seen("The invoiced six boxes weigh 150 kg"
  "^[^>]*> show\n.*\\| 3 \\| Costela Bovina \\| 6 \\| 150 \\| 0 \\| 15,9 \\|" "${nota}")
host_flow_after(caixas "> cell DBGridItens 1 Caixas 2" 1)
host_flow_expect_seen("Two boxes returned weigh 50 kg"
  "^> show\n([^\n]*\n)*[^\n]*\\| 3 \\| Costela Bovina \\| 2 \\| 50 \\| 0 \\| 15,9 \\|" "${caixas}")
host_flow_after(quilos "> row DBGridItens 2" 1)
host_flow_expect_seen("The kilograms of five boxes are refused"
  "^<< warning: Produto vendido por unidade: a quantidade devolvida é o peso líquido das caixas, 50 kg!\n"
  "${quilos}")

host_flow_last_show(titulo)
host_flow_expect_seen("The payable is proposed at the 50 kg's 795,00" "\n  Valor: \"795,00\"\n"
  "${titulo}")
string(CONCAT query
  "SELECT T.NUMERO_TITULO, T.VALOR FROM VORTA_FIN.TITULO_PAGAR T, VORTA_VEN.DEVOLUCAO_PEDIDO_PAGAR D "
  "WHERE D.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR")
host_flow_expect_rows("The return's payable title" "${query}" [=[
NUMERO_TITULO | VALOR
--------------+------
DEV-2         |   795
(1 row)
]=])
# The demo's earlier return took the six boxes' 150 kg; this one adds 50.
host_flow_expect_rows("The returned order's ribs"
  "SELECT QUANTIDADE_DEVOLVIDA FROM VORTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = 13" [=[
QUANTIDADE_DEVOLVIDA
--------------------
                 200
(1 row)
]=])
string(CONCAT query
  "SELECT P.CODIGO_PRODUTO, I.TIPO_UNIDADE_MEDIDA, I.QUANTIDADE, I.VALOR_UNITARIO, "
  "I.QUANTIDADE * P.PESO_LIQUIDO * I.VALOR_UNITARIO VALOR, RO.LIBERADO "
  "FROM VORTA_VEN.ITEM_PEDIDO I, VORTA_VEN.PRODUTO P, VORTA_VEN.PEDIDO PE, VORTA_VEN.ROMANEIO RO, "
  "VORTA_VEN.DEVOLUCAO_PEDIDO_REFATURADO R "
  "WHERE P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO AND PE.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO "
  "AND RO.SEQUENCIAL_ROMANEIO = PE.SEQUENCIAL_ROMANEIO AND I.SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO "
  "AND R.SEQUENCIAL_PEDIDO <> 9001")
host_flow_expect_rows("The re-invoiced order ships the two boxes, worth 50 kg at 16,20" "${query}"
  [=[
CODIGO_PRODUTO | TIPO_UNIDADE_MEDIDA | QUANTIDADE | VALOR_UNITARIO | VALOR | LIBERADO
---------------+---------------------+------------+----------------+-------+---------
           103 | U                   |          2 |           16.2 |   810 |        1
(1 row)
]=])
