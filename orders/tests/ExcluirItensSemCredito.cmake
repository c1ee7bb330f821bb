# Deleting items only lowers an order, so a client over its credit never
# keeps the clerk from cutting an order down: every delete goes through,
# and the order saves with its lowered total.
include(${CMAKE_CURRENT_LIST_DIR}/DetalhePedido.cmake)

caso_pedido(excluir_itens_sem_credito.script)
if(console MATCHES "Ultrapassou o limite de Crédito")
  message(FATAL_ERROR "A delete or the save was held to the credit limit:\n${console}")
endif()
host_flow_expect_rows("The order's items"
  "SELECT (SELECT COUNT(*) FROM VORTA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) ITENS FROM VORTA_VEN.PEDIDO P WHERE P.NUMERO_PEDIDO = 5013" [=[
ITENS
-----
    0
(1 row)
]=])
fim_dos_casos()
