# The earlier list prints note 501 on forms that open a preview: the note
# is marked printed before the clerk reads the preview, and another
# workstation saves an incoming note meanwhile. A note with more items than
# the form holds is refused with the run undone before its box waits, and
# the other workstation saves while it does.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../host/tests/HostPrint.cmake)

set(dados "${DB}.dados")
file(REMOVE_RECURSE "${dados}")
set(ENV{XDG_DATA_HOME} "${dados}")
unset(ENV{VORTA_PRINT_COMMAND})
set(spool "${dados}/vorta/spool")

file(READ "${SCRIPT}" imprime)
set(outra "UPDATE VORTA_MAT.NOTA_ENTRADA SET OBSERVACOES = 'CONFERIDA NA DOCA' \
WHERE NOTA_ENTRADA = 7702")
set(notas "SELECT NOTA_ENTRADA, NVL(USO_INTERNO, '-') USO_INTERNO, NVL(OBSERVACOES, '-') OBSERVACOES \
FROM VORTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA IN (501, 7702) ORDER BY 1")
set(marcada [=[
NOTA_ENTRADA | USO_INTERNO | OBSERVACOES
-------------+-------------+------------------
         501 | I           | -
        7702 | -           | CONFERIDA NA DOCA
(2 rows)
]=])
set(desmarcada [=[
NOTA_ENTRADA | USO_INTERNO | OBSERVACOES
-------------+-------------+------------------
         501 | -           | -
        7702 | -           | CONFERIDA NA DOCA
(2 rows)
]=])
set(preview "== Visualização[^\n]*\\(TF_Visualiza_Impressao\\) ==\n")

host_flow_run(EXPORT executa_nota_entrada
              SCRIPT "${CMAKE_CURRENT_LIST_DIR}/nota_entrada_recusada.script")

# form, the jobs in the spool after it, what the clerk answers before the
# preview (Tavessa's printer set-up on the list's first print, none on
# Yorvela)
foreach(caso "ex_imprime_nota_entrada_tavessa;1;click OK\n"
             "ex_imprime_nota_entrada_yorvela;2")
  list(GET caso 0 forma)
  list(GET caso 1 jobs)
  set(setup "")
  list(LENGTH caso campos)
  if(campos EQUAL 3)
    list(GET caso 2 setup)
  endif()
  host_flow_sql("UPDATE VORTA.CONFIG_VORTA SET ATIVA_NOTA_ENTRADA_UNIFICADA = 0, \
IMPRIME_NOTA_ENTRADA = '${forma}'"
    "UPDATE VORTA_MAT.NOTA_ENTRADA SET USO_INTERNO = NULL, OBSERVACOES = NULL \
WHERE NOTA_ENTRADA IN (501, 7702)")
  host_print_waiting(executa_nota_entrada NONE
    BEFORE "${imprime}${setup}"
    SEEN "${preview}"
    WRITE "${outra}" QUERY "${notas}"
    AFTER "click Imprime\nclick Sair\n")
  host_flow_expect_seen("${forma}: the other workstation saves while the preview is open"
    "^1 row\\(s\\) affected\n$" "${other_write}")
  if(NOT other_read STREQUAL marcada)
    message(FATAL_ERROR "${forma}: while the preview is open the other workstation reads:\n\
${other_read}expected:\n${marcada}")
  endif()
  host_print_expect_jobs("${spool}" ${jobs})
  host_print_expect_printed("${spool}" ${jobs} "000501")
  host_flow_expect_rows("${forma}: the note printed" "${notas}" "${marcada}")
endforeach()

# Twelve items, one more than the Tavessa form holds: after the printer's
# set-up the box waits with the run undone, nothing is printed and the note
# stays unmarked.
host_flow_sql("UPDATE VORTA.CONFIG_VORTA SET IMPRIME_NOTA_ENTRADA = 'ex_imprime_nota_entrada_tavessa'"
  "UPDATE VORTA_MAT.NOTA_ENTRADA SET USO_INTERNO = NULL, OBSERVACOES = NULL \
WHERE NOTA_ENTRADA IN (501, 7702)")
foreach(i RANGE 1 11)
  math(EXPR item "9100 + ${i}")
  host_flow_sql("INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, \
SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, QUANTIDADE, QUANTIDADE_UND, \
VALOR_MERCADORIA, VALOR_TOTAL) VALUES (${item}, 501, 901, 901, 1, 1, 1, 1)")
endforeach()
host_print_waiting(executa_nota_entrada NONE
  BEFORE "${imprime}click OK\n"
  SEEN "<< information: A nota possui mais itens que o permitido!\n"
  WRITE "${outra}" QUERY "${notas}"
  AFTER "answer ok\nclick Sair\n")
host_flow_expect_seen("The other workstation saves while the box waits"
  "^1 row\\(s\\) affected\n$" "${other_write}")
if(NOT other_read STREQUAL desmarcada)
  message(FATAL_ERROR "While the box waits the other workstation reads:\n${other_read}expected:\n\
${desmarcada}")
endif()
host_print_expect_jobs("${spool}" 2)
host_flow_expect_rows("The note refused, unmarked" "${notas}" "${desmarcada}")
file(REMOVE_RECURSE "${dados}")
