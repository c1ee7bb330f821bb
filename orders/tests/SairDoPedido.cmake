# Leaving order 5011 on the branch. Below its charge kind's minimum the
# clerk is asked once per leave: going on typing keeps the window, leaving
# takes the items away. Above it (the demo's minimum of 0), a changed order
# is not left without the question, and Yes keeps the change.
include(${CMAKE_CURRENT_LIST_DIR}/DetalhePedido.cmake)

caso_pedido(sair_abaixo_minimo.script
  "UPDATE VORTA_FIN.ESPECIE_COBRANCA_REPRES SET PEDIDO_MINIMO = 99999 WHERE ID_ESPECIE_COBRANCA = 1")
vezes_no_console("Deseja continuar digitando o pedido\\?" perguntas)
if(NOT perguntas EQUAL 2)
  message(FATAL_ERROR "Each leave asks once (asked ${perguntas} times):\n${console}")
endif()
host_flow_last_show(listing)
host_flow_expect_seen("Going on typing keeps the order's window"
  "== Detalhe Pedido \\(TF_DigitacaoPedidoDetalhe\\) ==" "${listing}")
host_flow_expect_rows("Leaving below the minimum takes the items"
  "SELECT COUNT(*) ITENS FROM VORTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = 11" [=[
ITENS
-----
    0
(1 row)
]=])

caso_pedido(sair_pedido_alterado.script)
host_flow_expect_rows("Yes to the question keeps the change"
  "SELECT PEDIDO_CLIENTE FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 11" [=[
PEDIDO_CLIENTE
--------------
PC-5011
(1 row)
]=])
fim_dos_casos()
