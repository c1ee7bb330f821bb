# The release sheet's grid and "Incluir" follow its header: a client code
# that is no client, or a table that does not exist, locks them again and
# gives the row being typed up, so that no release is written for client 0
# or table 0, not even by leaving the sheet.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
host_flow_run(EXPORT executa_liberacao_preco)
string(REGEX MATCHALL "> show\n([^>\n][^\n]*\n)*" telas "${console}")
list(LENGTH telas quantas)
if(NOT quantas EQUAL 2)
  message(FATAL_ERROR "The sheet was not shown twice:\n${console}")
endif()
foreach(tela IN LISTS telas)
  if(NOT tela MATCHES "\\[Incluir\\] \\(disabled\\)" OR NOT tela MATCHES "cxGrid1 \\(disabled\\)")
    message(FATAL_ERROR "The sheet stayed open to rows without a client or a table:\n${tela}")
  endif()
endforeach()
host_flow_expect_rows("The releases after the sheet"
  "SELECT COUNT(*) N FROM VORTA_VEN.LIBERACAO_PRECO WHERE PRECO_LIBERADO = 21 OR CODIGO_CLIENTE = 0 OR SEQUENCIAL_TABELA_PRECO = 0" [=[
N
-
0
(1 row)
]=])
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
