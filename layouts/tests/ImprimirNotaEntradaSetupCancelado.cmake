# The clerk cancels the printer's set-up of an incoming-note form, on the
# list's first print and again on its second: each print still reaches the
# spool (or its preview) and the note is marked printed.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../host/tests/HostPrint.cmake)
set(dados "${DB}.dados")
set(ENV{XDG_DATA_HOME} "${dados}")
unset(ENV{VORTA_PRINT_COMMAND})
set(spool "${dados}/vorta/spool")

file(READ "${SCRIPT}" imprime)
# form|set-up dialogs on the list's first print|on its second|jobs spooled
# by the two (a preview form leaves the printing to its window)
foreach(caso "brantelCP|1|0|2" "fenwald|2|1|2" "gorvane|1|0|2" "gorvane_continuo|1|0|2"
             "tavessa|1|0|0")
  string(REPLACE "|" ";" caso "${caso}")
  list(GET caso 0 forma)
  list(GET caso 1 primeira)
  list(GET caso 2 segunda)
  list(GET caso 3 trabalhos)
  set(roteiro "")
  foreach(dialogos ${primeira} ${segunda})
    string(APPEND roteiro "${imprime}")
    if(dialogos GREATER 0)
      string(REPEAT "click Cancela\n" ${dialogos} cancela)
      string(APPEND roteiro "${cancela}")
    endif()
    if(trabalhos EQUAL 0)
      string(APPEND roteiro "click Sair\n")
    endif()
  endforeach()
  string(APPEND roteiro "click Sair\n")
  file(WRITE "${DB}.imprime.script" "${roteiro}")
  file(REMOVE_RECURSE "${dados}")
  host_flow_run(EXPORT executa_nota_entrada
                SCRIPT "${CMAKE_CURRENT_LIST_DIR}/../../incoming_earlier/tests/nota_entrada_recusada.script")
  host_flow_sql(
    "UPDATE VORTA.CONFIG_VORTA SET ATIVA_NOTA_ENTRADA_UNIFICADA = 0, IMPRIME_NOTA_ENTRADA = 'ex_imprime_nota_entrada_${forma}'"
    "UPDATE VORTA_MAT.NOTA_ENTRADA SET SEQUENCIAL_TRANSPORTADORA = 1 WHERE NOTA_ENTRADA = 501")
  host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada SCRIPT "${DB}.imprime.script")
  if(trabalhos EQUAL 0)
    host_flow_expect_seen("${forma}: a cancelled set-up, then the preview"
      "> click Cancela\n-- TF_Configura_Impressora closed\n== Visualiza[^\n]*\\(TF_Visualiza_Impressao\\) ==\n")
  else()
    host_print_expect_jobs("${spool}" ${trabalhos})
    foreach(n RANGE 1 ${trabalhos})
      host_print_expect_printed("${spool}" ${n} "Sal grosso" "850,00")
    endforeach()
  endif()
  host_flow_expect_rows("${forma}: the note is marked printed"
    "SELECT NOTA_ENTRADA, USO_INTERNO FROM VORTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 501" [=[
NOTA_ENTRADA | USO_INTERNO
-------------+------------
         501 | I
(1 row)
]=])
endforeach()
file(REMOVE "${DB}" "${DB}.imprime.script")
file(REMOVE_RECURSE "${DB}.files" "${dados}")
