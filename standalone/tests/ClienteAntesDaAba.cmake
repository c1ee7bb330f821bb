# A client typed and not yet left is the note's client when the clerk
# changes tab: the tab change is not refused, and the note is saved with it.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
host_flow_run(EXPORT ex_nota_avulsa)

if(console MATCHES "Cliente não informado")
  message(FATAL_ERROR "The tab change was refused with the client typed:\n${console}")
endif()
host_flow_last_show(detalhe)
host_flow_expect_seen("The \"Títulos\" tab is not shown"
  "PageControl1:[^\n]* <Títulos> " "${detalhe}")

host_flow_expect_rows("The new note keeps the client typed"
  "SELECT N.CODIGO_CLIENTE, N.TOTAL_PRODUTOS FROM VORTA_MAT.NOTA_SAIDA N WHERE N.ORIGEM = 'M' AND N.SEQUENCIAL_NOTA_SAIDA < 80000" [=[
CODIGO_CLIENTE | TOTAL_PRODUTOS
---------------+---------------
            11 |            100
(1 row)
]=])
