# A receivable typed in dollars, quoted at 5,25 today: leaving the value
# converts it at today's quotation, shows the day's quotation and the
# national symbol beside the national amounts, and lays out "Histórico
# Recebimento" for a foreign title: the panel of its currency under the
# currency's symbol, and the quotation panel.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

file(WRITE "${DB}.abre.script" "click Sair\n")
host_flow_run(EXPORT ex_nota_avulsa SCRIPT "${DB}.abre.script")
file(REMOVE "${DB}.abre.script")
foreach(sql
    "INSERT INTO VORTA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA) VALUES (2, 'Dólar', 'US$')"
    "INSERT INTO VORTA_FIN.VALOR_INDICE (CODIGO_INDICE, DATA, VALOR) VALUES (2, TRUNC(SYSDATE), 5.25)")
  execute_process(COMMAND "${SQL}" --db "${DB}" -e "${sql}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE linhas ERROR_VARIABLE erros)
  if(NOT status EQUAL 0 OR linhas MATCHES "^0 row")
    message(FATAL_ERROR "${sql}: ${linhas}${erros}")
  endif()
endforeach()

host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa)
string(FIND "${console}" "> type Valor 100\n> leave\n> show\n" valor)
string(FIND "${console}" "> select PageControl1 Histórico Recebimento\n> show\n" historico)
math(EXPR tamanho "${historico} - ${valor}")
string(SUBSTRING "${console}" ${valor} ${tamanho} documento)
string(SUBSTRING "${console}" ${historico} -1 resto)
string(FIND "${resto}" "\nfocus: " fim)
string(SUBSTRING "${resto}" 0 ${fim} historico)
foreach(visto
    "Moeda: \"2\""
    "Valor Atualizado: \"525,00\""
    "Cotação Dia: \"[0-9/]+ - R\\$ 5,25000\""
    "DBText_CifraNacional: \"R\\$\"")
  host_flow_expect_seen("The title in dollars after its value" "${visto}" "${documento}")
endforeach()
host_flow_expect_seen("The history of a title in dollars"
  "-- Moeda Nacional \\(R\\$\\)  --\n(      [^\n]*\n)+    -- US\\$ --\n(      [^\n]*\n)+    -- Cotação --\n"
  "${historico}")
