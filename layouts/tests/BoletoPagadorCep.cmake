# The payer's line of a printed boleto carries the client's CEP as the
# bank reads it, eight digits, however the register keeps it: the main CEP
# punctuated, or the billing CEP kept as a number that dropped its leading
# zero. Printed by the laser run of the invoiced-note dialog and from the
# title's "Boleto" tab, both to the spool.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

set(dados "${DB}.dados")
set(spool "${dados}/vorta/spool")
set(ENV{XDG_DATA_HOME} "${dados}")
unset(ENV{VORTA_PRINT_COMMAND})
file(REMOVE_RECURSE "${dados}")
file(WRITE "${DB}.abre.script" "click Sair\n")
host_flow_run(EXPORT ex_nota_avulsa SCRIPT "${DB}.abre.script")
file(REMOVE "${DB}.abre.script")
host_flow_sql_row(
  "INSERT INTO VORTA_FIN.PARAMETROS (CODIGO_EMPRESA, IMPRIME_BOLETO_LASER) VALUES (2, 1)")

# The address lines under "Pagador" and the payer's name of the one PDF the
# spool holds (the receipt's part has none).
function(linhas_pagador out)
  file(GLOB pdfs "${spool}/*.pdf")
  list(LENGTH pdfs quantos)
  if(NOT quantos EQUAL 1)
    message(FATAL_ERROR "One boleto was expected in the spool, got: ${pdfs}")
  endif()
  execute_process(COMMAND pdftotext -layout ${pdfs} - OUTPUT_VARIABLE texto RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "pdftotext could not read ${pdfs}")
  endif()
  string(REGEX MATCHALL "\nPagador\n[^\n]*\n[^\n]+" blocos "${texto}")
  set(linhas)
  foreach(b IN LISTS blocos)
    string(REGEX REPLACE "^.*\n" "" linha "${b}")
    string(STRIP "${linha}" linha)
    list(APPEND linhas "${linha}")
  endforeach()
  set(${out} "${linhas}" PARENT_SCOPE)
endfunction()

set(kit "${SCRIPT}")
set(gerador "${CMAKE_CURRENT_LIST_DIR}/../../finance/tests/imprimir_boleto.script")
# case | the register's change | the payer's line
set(casos
  "punctuated main CEP|UPDATE VORTA_FIN.CLIENTE SET CEP = '38010-000' WHERE CODIGO_CLIENTE = 11|Rua Artur Machado - Centro - 38010000 - Uberaba/MG"
  "numeric billing CEP|UPDATE VORTA_FIN.CLIENTE SET ENDERECO_COBRANCA = 'Avenida Paulista', NUMERO_COBRANCA = '1000', BAIRRO_COBRANCA = 'Bela Vista', CEP_COBRANCA = 1310100 WHERE CODIGO_CLIENTE = 11|Avenida Paulista 1000 - Bela Vista - 01310100 - Uberaba/MG")
foreach(caso IN LISTS casos)
  string(REPLACE "|" ";" partes "${caso}")
  list(GET partes 0 nome)
  list(GET partes 1 mudanca)
  list(GET partes 2 esperada)
  host_flow_sql_row("${mudanca}")
  foreach(impressao kit gerador)
    file(REMOVE_RECURSE "${dados}")
    host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa SCRIPT "${${impressao}}")
    linhas_pagador(linhas)
    if(NOT linhas STREQUAL esperada)
      message(FATAL_ERROR "${nome}, ${impressao}: the payer's line reads [${linhas}], not [${esperada}]")
    endif()
  endforeach()
endforeach()
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files" "${dados}")
