# A new romaneio emptied of its orders: its order count reads blank, and
# its header is given up, so that the disabled panel shows no dates nor
# seal and the seal typed is not carried to the next orders.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
host_flow_run()
string(REGEX MATCHALL "> show\n([^>\n][^\n]*\n)*" telas "${console}")
list(LENGTH telas quantas)
if(NOT quantas EQUAL 3)
  message(FATAL_ERROR "The romaneio was not shown three times:\n${console}")
endif()
list(GET telas 0 inicial)
list(GET telas 1 vazio)
list(GET telas 2 refeito)
foreach(tela IN ITEMS "${inicial}" "${vazio}")
  host_flow_expect_seen("The order count of an empty romaneio is not blank"
    "footer: Peso Bruto 0,000 KG, Valor 0,00, Pedido \n" "${tela}")
endforeach()
host_flow_expect_seen("The emptied romaneio still shows its header"
  "Data Romaneio \\(disabled\\): \"\"\n[^\n]*\n *Data Saída \\(disabled\\): \"\"\n *Lacre \\(disabled\\): \"\"\n[^\n]*\n[^\n]*\n *Romaneio: \"Novo\"" "${vazio}")
host_flow_expect_seen("The order put back did not open a fresh header"
  "Pedido 1 Pedidos\n(  [^\n]*\n)* *Lacre: \"\"\n" "${refeito}")
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
