# A bank text longer than the boleto's instructions box is printed inside
# it: on the printed boleto no word of the instructions reaches the value
# column ("(+) Mora / Multa" and its neighbours) or the payer's box, and the
# whole text is there.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

set(impressos "${DB}.impressos")
file(REMOVE_RECURSE "${impressos}")
file(MAKE_DIRECTORY "${impressos}")
file(WRITE "${DB}.imprime" "#!/bin/sh\ncp \"$1\" \"${impressos}/\"\n")
file(CHMOD "${DB}.imprime" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(ENV{VORTA_PRINT_COMMAND} "${DB}.imprime")

file(WRITE "${DB}.abre.script" "click Sair\n")
host_flow_run(EXPORT ex_nota_avulsa SCRIPT "${DB}.abre.script")
file(REMOVE "${DB}.abre.script")
host_flow_sql_row(
    "UPDATE VORTA_FIN.CONTA_CORRENTE SET UTILIZA_OBSERVACAO_BOLETO = 1, OBSERVACAO_BOLETO = 'Cobrar multa de <multa>% apos o vencimento. Mora diaria R$ <valor mora diaria>. Nota <numero nota>. Desconto de R$ <valor desconto> ate <data desconto>. Nao receber apos 30 dias do vencimento' WHERE SEQUENCIAL_CONTA_CORRENTE = 2"
    "UPDATE VORTA_FIN.TITULO_RECEBER SET MULTA = 2, MORA_DIARIA = 0.5, DESCONTO = 10, DATA_DESCONTO = TRUNC(SYSDATE) + 20 WHERE SEQUENCIAL_TITULO_RECEBER = 80001")
host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa)

file(GLOB pdfs "${impressos}/*.pdf")
list(LENGTH pdfs quantos)
if(NOT quantos EQUAL 1)
  message(FATAL_ERROR "One print was expected, got: ${pdfs}")
endif()
execute_process(COMMAND pdftotext -bbox ${pdfs} - OUTPUT_VARIABLE caixas RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "pdftotext could not read ${pdfs}")
endif()
# Points, as pdftotext gives them, in hundredths: the value column starts at
# 160 mm; the bank's slip puts its instructions from 114 mm down to the
# payer's box at 150 mm.
set(coluna 45354)
set(topo 32315)
set(pagador 42520)
string(REGEX MATCHALL
       "<word xMin=\"[0-9.]+\" yMin=\"[0-9.]+\" xMax=\"[0-9.]+\" yMax=\"[0-9.]+\">[^<]*</word>"
       palavras "${caixas}")
function(centesimos numero out)
  string(REGEX MATCH "^([0-9]+)\\.?([0-9]*)$" _ "${numero}")
  set(i "${CMAKE_MATCH_1}")
  set(f "${CMAKE_MATCH_2}00")
  string(SUBSTRING "${f}" 0 2 f)
  string(REGEX REPLACE "^0([0-9])" "\\1" f "${f}")
  math(EXPR v "${i} * 100 + ${f}")
  set(${out} ${v} PARENT_SCOPE)
endfunction()
set(instrucoes "")
foreach(p IN LISTS palavras)
  string(REGEX MATCH
         "xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)<"
         _ "${p}")
  set(texto "${CMAKE_MATCH_5}")
  centesimos(${CMAKE_MATCH_1} x0)
  centesimos(${CMAKE_MATCH_2} y0)
  centesimos(${CMAKE_MATCH_3} x1)
  centesimos(${CMAKE_MATCH_4} y1)
  if(y0 GREATER topo AND y0 LESS pagador AND x0 LESS coluna)
    if(x1 GREATER coluna OR y1 GREATER pagador)
      message(FATAL_ERROR "\"${texto}\" of the instructions is printed outside their box")
    endif()
    string(APPEND instrucoes "${texto} ")
  endif()
endforeach()
host_flow_expect_seen("The whole bank text is printed in the instructions box"
  "Cobrar multa de .* Nao receber apos 30 dias do vencimento" "${instrucoes}")
file(REMOVE_RECURSE "${impressos}")
file(REMOVE "${DB}.imprime")
