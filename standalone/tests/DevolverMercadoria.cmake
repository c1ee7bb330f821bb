# A return's items are typed in their grid as the clerk types any cell: the
# returned boxes and kilograms replace the invoiced ones, and the assistant opens on
# the items left.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
host_flow_run(EXPORT executa_devolucao_mercadoria)
host_flow_last_show(listing)
host_flow_expect_seen("The ribs return five boxes, 125 kg; the hindquarter its 12 boxes, 300,7 kg"
  "DBGridItens \\(grid\\)\n[^\n]*\\| Caixas \\| Quantidade \\|[^\n]*\n[^\n]*\\| 3 \\| Costela Bovina \\| 5 \\| 125 \\| 0 \\| 15,9 \\|\n[^\n]*\\| 1 \\| Traseiro Bovino \\| 12 \\| 300,7 \\|"
  "${listing}")
host_flow_expect_seen("The return's assistant asks its reason"
  "Assistente - Devolução Mercadoria[^\n]*\n.*Informe o motivo da Devolução")
