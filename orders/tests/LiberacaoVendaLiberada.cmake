# A release made from the order stores "Forçar Venda Liberada" as the clerk
# left it, unticked (0), when the price table forces nothing: reopened it
# shows unticked and saving it again keeps 0.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
host_flow_run()
host_flow_last_show(listing)
if(NOT listing MATCHES "\\[ \\] Forçar Venda Liberada")
  message(FATAL_ERROR "The release reopened with the sale forced:\n${listing}")
endif()
host_flow_expect_rows("The release stored"
  "SELECT PRECO_LIBERADO, VENDA_LIBERADA FROM VORTA_VEN.LIBERACAO_PRECO WHERE SEQUENCIAL_ITEM_PEDIDO = 22" [=[
PRECO_LIBERADO | VENDA_LIBERADA
---------------+---------------
            17 |              0
(1 row)
]=])
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
