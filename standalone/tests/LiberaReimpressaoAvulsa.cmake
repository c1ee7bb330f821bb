# A note goes back to be printed again only when it was closed for emission
# or issued: a cancelled note is not reopened by the release, nor is an open
# one taken past its closing checks, and neither is written.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
host_flow_run(EXPORT ex_nota_avulsa)

set(recusa "<< information: Somente notas fechadas para emissão ou emitidas podem ser liberadas para uma nova impressão!\n")
host_flow_after(cancelada "> row DBGrid1 5" 1)
host_flow_expect_seen("The cancelled note was not refused the release"
  "^> click Libera Reimpressão\n${recusa}" "${cancelada}")
host_flow_after(aberta "> row DBGrid1 1" 1)
host_flow_expect_seen("The open note was not refused the release"
  "^> click Libera Reimpressão\n${recusa}" "${aberta}")

host_flow_expect_rows("Only the issued note is released for a new print"
  "SELECT SEQUENCIAL_NOTA_SAIDA, SITUACAO FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA IN (80001, 80004, 80005) ORDER BY 1" [=[
SEQUENCIAL_NOTA_SAIDA | SITUACAO
----------------------+---------
                80001 |
                80004 | G
                80005 | C
(3 rows)
]=])
