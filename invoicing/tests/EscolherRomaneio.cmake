# A romaneio chosen again on the tab shows the names of its driver and
# deliverer beside their codes, as the employees are named.
include(${CMAKE_CURRENT_LIST_DIR}/HostFlow.cmake)
host_flow_run()
host_flow_last_show(escolhido)
host_flow_expect_seen("The romaneio chosen is not the one released"
  "Romaneio: \"9\"" "${escolhido}")
host_flow_expect_seen("The romaneio chosen shows its driver without the driver's name"
  "Motorista: \"31\"\n +\\[Pesquisar Motorista\\]\n +DBText_Motorista: \"José Carlos da Silva\" \\(read-only\\)\n +Entregador 1: \"32\"\n +\\[Pesquisar Entregador 1\\]\n +DBText_Entregador: \"Antônio Pereira Souza\""
  "${escolhido}")
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
