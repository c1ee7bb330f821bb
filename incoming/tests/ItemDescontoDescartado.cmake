# An item given up takes the discount typed on it back off the note: the
# note's discount follows the items stored, none here, and stays open.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

host_flow_run(EXPORT executa_nota_entrada)
host_flow_last_show(tela)
host_flow_expect_seen("The note's discount kept the given-up item's or was locked"
  "\n *Descontos: \"0,00\"\n" "${tela}")
host_flow_expect_rows("The note"
  "SELECT TOTAL_PRODUTOS, NVL(DESCONTOS, 0) DESCONTOS, VALOR_TOTAL FROM VORTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 501" [=[
TOTAL_PRODUTOS | DESCONTOS | VALOR_TOTAL
---------------+-----------+------------
           850 |         0 |         850
(1 row)
]=])
host_flow_expect_rows("The item"
  "SELECT NVL(VALOR_DESCONTO_ITEM, 0) DESCONTO FROM VORTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = (SELECT SEQUENCIAL_NOTA_ENTRADA FROM VORTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 501)" [=[
DESCONTO
--------
       0
(1 row)
]=])
