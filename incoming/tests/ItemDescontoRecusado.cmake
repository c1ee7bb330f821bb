# A refused item discount leaves the note's discount as the items' own:
# nothing of the refused amount is kept on the note or in the item's cost.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

host_flow_run(EXPORT executa_nota_entrada)
host_flow_last_show(tela)
host_flow_expect_seen("The note's discount kept the refused amount or was locked"
  "\n *Descontos: \"0,00\"\n" "${tela}")
host_flow_expect_rows("The note"
  "SELECT TOTAL_PRODUTOS, DESCONTOS FROM VORTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 501" [=[
TOTAL_PRODUTOS | DESCONTOS
---------------+----------
           850 |         0
(1 row)
]=])
host_flow_expect_rows("The item"
  "SELECT NVL(VALOR_DESCONTO_ITEM, 0) DESCONTO, VALOR_MERCADORIA, VALOR_UNITARIO FROM VORTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = (SELECT SEQUENCIAL_NOTA_ENTRADA FROM VORTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 501)" [=[
DESCONTO | VALOR_MERCADORIA | VALOR_UNITARIO
---------+------------------+---------------
       0 |              850 |        0.66937
(1 row)
]=])
