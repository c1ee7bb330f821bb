# A discount comes off an item's unit cost once: the item's own discount is
# in its goods value, and a discount typed on the note is shared out to the
# items only while they carry none of their own.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

set(item "SELECT NVL(VALOR_DESCONTO_ITEM, 0) DESCONTO, VALOR_MERCADORIA, VALOR_UNITARIO FROM VORTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = (SELECT SEQUENCIAL_NOTA_ENTRADA FROM VORTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 501)")

host_flow_run(EXPORT executa_nota_entrada)
host_flow_expect_rows("An item discount of 50,00 was taken off the cost twice" "${item}" [=[
DESCONTO | VALOR_MERCADORIA | VALOR_UNITARIO
---------+------------------+---------------
      50 |              800 |           0.63
(1 row)
]=])

host_flow_run(EXPORT executa_nota_entrada
              SCRIPT "${CMAKE_CURRENT_LIST_DIR}/custo_desconto_nota.script")
host_flow_expect_rows("A note discount of 50,00 was not taken off the cost once" "${item}" [=[
DESCONTO | VALOR_MERCADORIA | VALOR_UNITARIO
---------+------------------+---------------
       0 |              850 |           0.63
(1 row)
]=])
