# The e-Doc cancellation's "Transferir Expedição" opens the library's own
# screen of the shipped boxes through the host, on the cancelled note's order
# and the destination typed; the cancellation then goes through. The demo's
# romaneio 2 is first marked loaded by the barcode reader, which is what
# makes the cancellation offer a new invoicing.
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
host_flow_expect_seen("Transferir Expedição opens the transfer screen"
  "> click Transferir Expedição\n== Exportação de Produtos Expedidos \\(TF_ExportacaoProdutosExpedidos\\) ==\n[^=]*Pedido \\(disabled\\): \"2\"[^=]*Pedido \\(disabled\\): \"4\"")
host_flow_expect_seen("The transfer is reported"
  "-- TF_ExportacaoProdutosExpedidos closed\n<< information: Transferência Concluída\n")
host_flow_expect_seen("The cancellation goes through" "Cancelamento de NF-e homologado")
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
