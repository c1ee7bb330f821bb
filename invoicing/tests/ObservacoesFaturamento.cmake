# The order of the wholesaler's romaneio 8 carries a billing observation;
# the invoicing list shows it, with the order's number, to the clerk who
# picks the romaneio.
include(${CMAKE_CURRENT_LIST_DIR}/HostFlow.cmake)
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
execute_process(
  COMMAND "${SQL}" --demo "${DB}" -e
    "UPDATE VORTA_VEN.PEDIDO SET OBSERVACAO_NOTA = 'Entregar na doca 3 até as 6h' WHERE NUMERO_PEDIDO = 5010"
  RESULT_VARIABLE status OUTPUT_VARIABLE changed ERROR_VARIABLE errors)
if(NOT status EQUAL 0 OR NOT changed MATCHES "^1 row")
  message(FATAL_ERROR "Order 5010 was not given its observation: ${changed}${errors}")
endif()
host_flow_run(ON_SAME_DB)
host_flow_last_show(listing)
host_flow_expect_seen("The billing observations do not show order 5010's"
  "-- Observações p/ faturamento --\n      grdObservacao \\(grid\\)\n           \\| Pedido \\| Observação \\|\n       >   1\\| 5010 \\| Entregar na doca 3 até as 6h \\|\n"
  "${listing}")
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
