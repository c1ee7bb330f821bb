# A second note of a distributed load starts with its first item like the
# first note does: the note and its item are written, and the screen lists
# the item under the new note's number.
include(${CMAKE_CURRENT_LIST_DIR}/HostFlow.cmake)
host_flow_run()

if(console MATCHES "<< error")
  message(FATAL_ERROR "The second note ended in an error:\n${console}")
endif()
host_flow_last_show(listing)
host_flow_expect_seen("The screen does not show the second note with its item"
  "Número: \"402\" \\(read-only\\)[^=]*grdItens[^\n]*\n[^\n]*\n   >   1\\| 102 \\| Dianteiro Bovino \\| Peso \\| 5 \\| 123,50 \\| 17,80 \\| 0,000 \\| 2\\.198,30 \\|\n"
  "${listing}")

string(CONCAT query
  "SELECT NS.NOTA_SAIDA, NS.CODIGO_CLIENTE CLIENTE, NS.VALOR_TOTAL, "
  "(SELECT COUNT(*) FROM VORTA_VEN.ITEM_SAIDA_PRODUTO I "
  "WHERE I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA) ITENS "
  "FROM VORTA_MAT.NOTA_SAIDA NS WHERE NS.SEQUENCIAL_ROMANEIO = 8 ORDER BY 1")
host_flow_expect_rows("The notes of romaneio 8" "${query}" [=[
NOTA_SAIDA | CLIENTE | VALOR_TOTAL | ITENS
-----------+---------+-------------+------
       202 |      13 |        5475 |     1
       402 |      12 |      2198.3 |     1
(2 rows)
]=])
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
