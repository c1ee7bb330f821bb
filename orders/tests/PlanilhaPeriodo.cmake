# The release sheet's period: while its last day cannot be read, or its
# first day falls after its last, there is no list, and the grid and
# "Incluir" stay locked; a row posted under a reversed period is refused
# and stored only once the period holds.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
host_flow_run(EXPORT executa_liberacao_preco)
host_flow_expect_seen("The empty last day was not refused"
  "> leave\n<< error: '' não é uma data válida\n")
string(REGEX MATCHALL "<< warning: Data inicial não pode ser maior que a final !\n" recusas "${console}")
list(LENGTH recusas quantas)
if(NOT quantas EQUAL 2)
  message(FATAL_ERROR "The reversed period was not refused at the list and at the row:\n${console}")
endif()
string(REGEX MATCHALL "> show\n([^>\n][^\n]*\n)*" telas "${console}")
list(LENGTH telas quantas)
if(NOT quantas EQUAL 2)
  message(FATAL_ERROR "The sheet was not shown twice:\n${console}")
endif()
foreach(tela IN LISTS telas)
  if(NOT tela MATCHES "\\[Incluir\\] \\(disabled\\)" OR NOT tela MATCHES "cxGrid1 \\(disabled\\)")
    message(FATAL_ERROR "The sheet stayed open without a period:\n${tela}")
  endif()
endforeach()
host_flow_expect_rows("The releases after the sheet"
  "SELECT P.CODIGO_PRODUTO, L.PRECO_LIBERADO, TO_CHAR(L.DATA_VENCIMENTO, 'DD/MM/YYYY') DE, TO_CHAR(L.DATA_VENCIMENTO_FINAL, 'DD/MM/YYYY') ATE FROM VORTA_VEN.LIBERACAO_PRECO L, VORTA_VEN.PRODUTO P WHERE P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO AND L.ID_LIBERACAO_PRECO < 9000 ORDER BY L.ID_LIBERACAO_PRECO" [=[
CODIGO_PRODUTO | PRECO_LIBERADO | DE         | ATE
---------------+----------------+------------+-----------
           102 |           17.5 | 15/01/2099 | 20/01/2099
(1 row)
]=])
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
