# A quantity typed into the return's items grid and left with Enter (the
# screen moves the grid's column itself) is the item's quantity; the
# discount the editing moved to keeps its value.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
host_flow_run(EXPORT executa_devolucao_mercadoria)
host_flow_last_show(listing)
host_flow_expect_seen("The ribs return four kilograms of their six boxes, with no discount"
  "DBGridItens \\(grid\\)\n[^\n]*\\| Caixas \\| Quantidade \\| Desconto \\|[^\n]*\n[^\n]*\\| 3 \\| Costela Bovina \\| 6 \\| 4 \\| 0 \\| 15,9 \\|\n"
  "${listing}")
