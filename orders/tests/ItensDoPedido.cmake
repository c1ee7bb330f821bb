# The items of a stored order on the branch: the cut notice when an item
# is raised beyond the stock.
include(${CMAKE_CURRENT_LIST_DIR}/DetalhePedido.cmake)

caso_pedido(corte_item_alterado.script
  "UPDATE VORTA_VEN.PARAMETROS SET EXPEDICAO_MANUAL_SIMPLIFICADA = 0, CORTE_AUTOMATICO_PEDIDO = 1 WHERE CODIGO_EMPRESA = 2"
  "UPDATE VORTA_VEN.PRODUTO SET FORMA_EXPEDICAO_PADRAO = 'L' WHERE CODIGO_PRODUTO = 102")
vezes_no_console("<< information: Estoque disponível insuficiente, a quantidade remanescente será incluída no corte de pedidos!" avisos)
if(NOT avisos EQUAL 2)
  message(FATAL_ERROR "The cut notice is told on adding and on raising the item (${avisos} times):\n${console}")
endif()
fim_dos_casos()
