# The save of an open note closes it when its check finds nothing, and the
# reclassification service hears of that closing as a closing: the note
# saved right after a reopening on the same screen (whose press left the
# screen reopening), and the note saved on a screen just opened.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/NotaKitReclassificacao.cmake)

nota_kit_reclassificacao_na_demo()

file(READ "${SCRIPT}" grava)
string(REPLACE "click Grava\n" "click b_conferir_nota\nclick Sair\n" fecha "${grava}")
set(reabre "${fecha}")
string(REPLACE "click Grava\n" "click b_conferir_nota\nclick Grava\n" reabre_e_grava "${grava}")
# what the clerk does, the note's situation after it, and the operations
# the service has heard by then
foreach(caso "fecha;F;INCLUSÃO"
             "reabre_e_grava;F;INCLUSÃO,EXCLUSÃO,INCLUSÃO"
             "reabre;A;INCLUSÃO,EXCLUSÃO,INCLUSÃO,EXCLUSÃO"
             "grava;F;INCLUSÃO,EXCLUSÃO,INCLUSÃO,EXCLUSÃO,INCLUSÃO")
  list(GET caso 0 acao)
  list(GET caso 1 situacao)
  list(GET caso 2 ouvidas)
  set(script "${DB}.${acao}.script")
  file(WRITE "${script}" "${${acao}}")
  host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada SCRIPT "${script}")
  if(console MATCHES "<< (error|warning|confirmation)")
    message(FATAL_ERROR "The ${acao} asked or was refused:\n${console}")
  endif()
  host_flow_expect_rows("Note 501 after the ${acao}"
    "SELECT SITUACAO FROM VORTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 501" "\
SITUACAO
--------
${situacao}
(1 row)
")
  execute_process(
    COMMAND "${SQL}" --db "${DB}" -e "SELECT IDENTIFICADOR, SITUACAO FROM VORTA_MAT.INTEGRACAO_LOG ORDER BY ID_INTEGRACAO_LOG"
    RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE erros)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "vorta-sql: ${erros}")
  endif()
  string(REGEX MATCHALL "\n(INCLUSÃO|EXCLUSÃO) +\\| Integração Concluida" linhas "${log}")
  string(REGEX REPLACE "\n([^ ]+) +\\| Integração Concluida" "\\1" linhas "${linhas}")
  string(REPLACE ";" "," linhas "${linhas}")
  if(NOT linhas STREQUAL ouvidas)
    message(FATAL_ERROR "After the ${acao} the service heard ${linhas}, expected ${ouvidas}:\n${log}")
  endif()
endforeach()
file(REMOVE "${diario}")
