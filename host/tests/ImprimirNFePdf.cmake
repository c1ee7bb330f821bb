# A print that asks twice: with the notes printed as PDF and no program to
# open it, the e-Doc console's print shows two messages, and the note the
# clerk ticks afterwards is the one cancelled.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
execute_process(
  COMMAND "${SQL}" --demo "${DB}" -e "UPDATE VORTA_VEN.PARAMETROS SET IMPRIME_DOCUMENTO_PDF = 1"
  RESULT_VARIABLE status OUTPUT_VARIABLE linhas ERROR_VARIABLE erros)
if(NOT status EQUAL 0 OR NOT linhas MATCHES "2 row")
  message(FATAL_ERROR "The PDF print was not switched on: ${linhas}${erros}")
endif()
set(ENV{XDG_DATA_HOME} "${DB}.dados")
set(ENV{VORTA_OPENER} "vorta-visualizador-ausente")
host_flow_run(ON_SAME_DB)
host_flow_expect_seen("The print did not ask twice"
  "> click Imprime\n<< warning: Não foi possível abrir o arquivo: [^\n]*vorta-visualizador-ausente[^\n]*\n(   [^\n]*\n)*   answers: ok\n> answer ok\n<< information: Documentos impressos na impressora padrão!\n   answers: ok\n> answer ok\n> click Desmarcar Todos\n")
host_flow_expect_rows("Romaneio 2's notes"
  "SELECT NF.NUMERO, NF.SITUACAO FROM VORTA_NFE.NOTA_FISCAL NF, VORTA_MAT.NOTA_SAIDA NS WHERE NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL AND NS.SEQUENCIAL_ROMANEIO = 2 ORDER BY 1" [=[
NUMERO | SITUACAO
-------+---------
     3 | C
     4 | A
(2 rows)
]=])
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files" "${DB}.dados")
