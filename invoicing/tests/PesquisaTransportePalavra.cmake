# The transport searches of the romaneio tab find the carrier and the
# employees by a word of their names, whatever its case.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
host_flow_run()
host_flow_last_show(tela)
foreach(campo IN ITEMS
        "Transportadora: \"1\"\n[^\n]*\n *DBText_Transportadora: \"Transportes Rodovia Ltda\""
        "Motorista: \"31\"\n[^\n]*\n *DBText_Motorista: \"José Carlos da Silva\""
        "Entregador 1: \"32\"\n[^\n]*\n *DBText_Entregador: \"Antônio Pereira Souza\"")
  host_flow_expect_seen("A search by a word took nothing" "${campo}" "${tela}")
endforeach()
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
