# An incoming note of fourteen item rows (the demo's material thirteen
# times more) on the forms that hold thirteen:
# the clerk is told before he is asked the list's printer set-up, nothing
# reaches the spool and the note stays unmarked. Fenwald's own set-up on
# opening its job is the only one he sees there.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../host/tests/HostPrint.cmake)
set(dados "${DB}.dados")
set(ENV{XDG_DATA_HOME} "${dados}")
unset(ENV{VORTA_PRINT_COMMAND})
set(spool "${dados}/vorta/spool")

file(READ "${SCRIPT}" imprime)
# form|set-up dialogs before the refusal
foreach(caso "brantelCP|0" "fenwald|1")
  string(REPLACE "|" ";" caso "${caso}")
  list(GET caso 0 forma)
  list(GET caso 1 dialogos)
  set(roteiro "${imprime}")
  if(dialogos GREATER 0)
    string(REPEAT "click OK\n" ${dialogos} ok)
    string(APPEND roteiro "${ok}")
  endif()
  string(APPEND roteiro "answer ok\nclick Sair\n")
  file(WRITE "${DB}.imprime.script" "${roteiro}")
  file(REMOVE_RECURSE "${dados}")
  host_flow_run(EXPORT executa_nota_entrada
                SCRIPT "${CMAKE_CURRENT_LIST_DIR}/../../incoming_earlier/tests/nota_entrada_recusada.script")
  host_flow_sql(
    "UPDATE VORTA.CONFIG_VORTA SET ATIVA_NOTA_ENTRADA_UNIFICADA = 0, IMPRIME_NOTA_ENTRADA = 'ex_imprime_nota_entrada_${forma}'"
    "UPDATE VORTA_MAT.NOTA_ENTRADA SET SEQUENCIAL_TRANSPORTADORA = 1 WHERE NOTA_ENTRADA = 501")
  foreach(i RANGE 1 13)
    math(EXPR chave "95000 + ${i}")
    host_flow_sql("INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, QUANTIDADE_UND, QUANTIDADE, VALOR_UNITARIO_ITEM, VALOR_UNITARIO, VALOR_TOTAL, ICMS, UNIDADE_ENTRADA, CODIGO_SITUACAO_TRIBUTARIA) VALUES (${chave}, 501, 901, 10, 10, 10, 10, 100, 18, 'KG', '000')")
  endforeach()
  host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada SCRIPT "${DB}.imprime.script")
  string(FIND "${console}" "<< information: A nota possui mais itens que o permitido!" recusa)
  if(recusa EQUAL -1)
    message(FATAL_ERROR "${forma}: fourteen item rows are not refused:\n${console}")
  endif()
  string(SUBSTRING "${console}" 0 ${recusa} antes)
  string(REGEX MATCHALL "\\(TF_Configura_Impressora\\) ==" vistos "${antes}")
  list(LENGTH vistos vistos)
  if(NOT vistos EQUAL dialogos)
    message(FATAL_ERROR "${forma}: ${vistos} set-up dialogs before the refusal, not ${dialogos}:\n${console}")
  endif()
  host_print_expect_jobs("${spool}" 0)
  host_flow_expect_rows("${forma}: the note stays unmarked"
    "SELECT NOTA_ENTRADA, NVL(USO_INTERNO, '-') USO_INTERNO FROM VORTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 501" [=[
NOTA_ENTRADA | USO_INTERNO
-------------+------------
         501 | -
(1 row)
]=])
endforeach()
file(REMOVE "${DB}" "${DB}.imprime.script")
file(REMOVE_RECURSE "${DB}.files" "${dados}")
