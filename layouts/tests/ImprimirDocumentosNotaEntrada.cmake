# The incoming-note forms print the butcher's and the carrier's CNPJ with
# their punctuation once, whether the register keeps them punctuated or
# not: on the standard, the continuous and the preview forms alike.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
set(dados "${DB}.dados")
set(ENV{XDG_DATA_HOME} "${dados}")
unset(ENV{VORTA_PRINT_COMMAND})

file(READ "${SCRIPT}" imprime)
# form|the client's document is on it|the screens the clerk then closes
# (the preview forms leave theirs open over the list)
foreach(caso "gorvane|0|1" "gorvane_continuo|0|1" "tavessa|1|2" "pirulan|1|2")
  string(REPLACE "|" ";" caso "${caso}")
  list(GET caso 0 forma)
  list(GET caso 1 com_cliente)
  list(GET caso 2 telas)
  string(REPEAT "click Sair\n" ${telas} fecha)
  file(WRITE "${DB}.imprime.script" "${imprime}${fecha}")
  file(REMOVE_RECURSE "${dados}")
  host_flow_run(EXPORT executa_nota_entrada
                SCRIPT "${CMAKE_CURRENT_LIST_DIR}/../../incoming_earlier/tests/nota_entrada_recusada.script")
  host_flow_sql(
    "UPDATE VORTA.CONFIG_VORTA SET ATIVA_NOTA_ENTRADA_UNIFICADA = 0, IMPRIME_NOTA_ENTRADA = 'ex_imprime_nota_entrada_${forma}'"
    "UPDATE VORTA_MAT.NOTA_ENTRADA SET SEQUENCIAL_TRANSPORTADORA = 1 WHERE NOTA_ENTRADA = 501")
  host_flow_expect_rows("The demo's registers keep the documents punctuated"
    "SELECT T.CGC TRANSPORTADORA, C.CGC CLIENTE FROM VORTA_VEN.TRANSPORTADORA T, VORTA_FIN.CLIENTE C WHERE T.SEQUENCIAL_TRANSPORTADORA = 1 AND C.CODIGO_CLIENTE = 11" [=[
TRANSPORTADORA     | CLIENTE
-------------------+-------------------
07.526.557/0001-00 | 04.252.011/0001-10
(1 row)
]=])
  host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada SCRIPT "${DB}.imprime.script")
  set(impresso "${console}")
  file(GLOB_RECURSE trabalhos "${dados}/*.txt")
  foreach(t IN LISTS trabalhos)
    file(READ "${t}" texto)
    string(APPEND impresso "${texto}")
  endforeach()
  host_flow_expect_seen("${forma}: the carrier's CNPJ is not printed as 07.526.557/0001-00"
    " 07\\.526\\.557/0001-00" "${impresso}")
  if(com_cliente)
    host_flow_expect_seen("${forma}: the butcher's CNPJ is not printed as 04.252.011/0001-10"
      " 04\\.252\\.011/0001-10" "${impresso}")
  endif()
  if(impresso MATCHES "[0-9]\\.\\.[0-9]")
    message(FATAL_ERROR "${forma}: a document is printed with its punctuation twice:\n${impresso}")
  endif()
endforeach()
file(REMOVE "${DB}" "${DB}.imprime.script")
file(REMOVE_RECURSE "${DB}.files" "${dados}")
