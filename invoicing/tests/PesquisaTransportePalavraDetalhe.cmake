# The transport searches of the romaneio detail find the carrier and the
# employees by a word of their names, whatever its case.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
host_flow_run()
host_flow_expect_seen("The carrier search by a word lists nothing"
  "> type Word_Search rodovia\n> click Pesquisar\n> show\n== [^\n]*\n(  [^\n]*\n)*  +>   1\\| Transportes Rodovia Ltda \\| 1 \\|\n")
host_flow_last_show(tela)
host_flow_expect_seen("The deliverer search by a word took nothing"
  "Entregador 2: \"31\"\n" "${tela}")
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
