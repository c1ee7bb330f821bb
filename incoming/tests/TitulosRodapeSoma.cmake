# The payable titles of a note add up in their grid's footer, to be held
# against the note's total.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

host_flow_run(EXPORT executa_nota_entrada)
host_flow_last_show(tela)
host_flow_expect_seen("The titles' grid does not sum their values in its footer"
  "\n    grd_Titulo_Pagar \\(grid\\)\n[^\n]*\n[^\n]*\\| AD-901 \\|[^\n]*\\| 425,00 \\|\n[^\n]*\\| 1\\.000,00 \\|\n      footer: Valor 1\\.425,00\n"
  "${tela}")
