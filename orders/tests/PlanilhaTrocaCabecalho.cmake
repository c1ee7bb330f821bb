# A row of the release sheet belongs to the header it was typed under: a
# new client typed above it stores it for the client it was typed for
# first, and a row refused on the way waits, under its own client, for the
# clerk to correct it. The company box looks the table up again among the new company's
# tables: the branch's table is none of the head office's, not even as the
# client's own table, so the grid and "Incluir" lock and nothing is
# released for the head office on it.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
set(preparo
  "UPDATE VORTA_FIN.CLIENTE SET SEQUENCIAL_TABELA_PRECO = 2 WHERE CODIGO_CLIENTE = 12")
include(${CMAKE_CURRENT_LIST_DIR}/PreparaDemo.cmake)
host_flow_run(ON_SAME_DB EXPORT executa_liberacao_preco)
string(REGEX MATCHALL "> show\n([^>\n][^\n]*\n)*" telas "${console}")
list(LENGTH telas quantas)
if(NOT quantas EQUAL 4)
  message(FATAL_ERROR "The sheet was not shown four times:\n${console}")
endif()
host_flow_expect_seen("The row beyond the ranges was not refused once, as the client was left"
  "> type Cliente 13\n> leave\n<< warning: Usuário não tem permissão de liberação de preço de 55,56%\n   answers: ok\n> answer ok\n> cell ")
list(GET telas 1 cliente13)
if(NOT cliente13 MATCHES "Cliente: \"13\"" OR NOT cliente13 MATCHES "\\| 102 \\| Dianteiro Bovino \\|[^\n]*\\| 17,50 \\|" OR NOT cliente13 MATCHES "> new\\|")
  message(FATAL_ERROR "Client 13's list does not hold its release and the new row:\n${cliente13}")
endif()
list(GET telas 2 matriz)
if(NOT matriz MATCHES "\\[Incluir\\] \\(disabled\\)" OR NOT matriz MATCHES "cxGrid1 \\(disabled\\)")
  message(FATAL_ERROR "The head office's sheet stayed open on the branch's table:\n${matriz}")
endif()
list(GET telas 3 filial)
if(filial MATCHES "\\[Incluir\\] \\(disabled\\)" OR NOT filial MATCHES "\n  Tabela Goiânia\n")
  message(FATAL_ERROR "Back on the branch, its table was not found again:\n${filial}")
endif()
host_flow_expect_rows("The releases after the sheet"
  "SELECT L.CODIGO_EMPRESA, L.CODIGO_CLIENTE, L.SEQUENCIAL_TABELA_PRECO, P.CODIGO_PRODUTO, L.PRECO_LIBERADO FROM VORTA_VEN.LIBERACAO_PRECO L, VORTA_VEN.PRODUTO P WHERE P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO AND L.ID_LIBERACAO_PRECO < 9000 ORDER BY L.ID_LIBERACAO_PRECO" [=[
CODIGO_EMPRESA | CODIGO_CLIENTE | SEQUENCIAL_TABELA_PRECO | CODIGO_PRODUTO | PRECO_LIBERADO
---------------+----------------+-------------------------+----------------+---------------
             2 |             13 |                       2 |            102 |           17.5
             2 |             12 |                       2 |            101 |             21
(2 rows)
]=])
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
