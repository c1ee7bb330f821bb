# The cancellation of two notes loaded by the barcode reader for a new
# invoicing: Enter on the first row's destination goes on to the second
# row's, the grid keeping the focus.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
execute_process(
  COMMAND "${SQL}" --demo "${DB}" -e
    "UPDATE VORTA_VEN.ITEM_PEDIDO SET MODO_EMBARQUE = 'L' WHERE SEQUENCIAL_PEDIDO IN (SELECT SEQUENCIAL_PEDIDO FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = 2)"
  RESULT_VARIABLE status OUTPUT_VARIABLE lidos)
if(NOT status EQUAL 0 OR NOT lidos MATCHES "^4 row")
  message(FATAL_ERROR "Romaneio 2's items were not marked read: ${lidos}")
endif()
host_flow_run(ON_SAME_DB)
host_flow_last_show(tela)
host_flow_expect_seen("Enter did not go on to the next row of the column"
  "\n         1\\| 3 \\| 4 \\| \\[ \\] \\|[^\n]*\n     >   2\\| 4 \\|  \\|[^\n]*\n.*\nfocus: cxGridDocumentos\n" "${tela}")
