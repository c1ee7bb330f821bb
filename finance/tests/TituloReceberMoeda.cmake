# A receivable typed in dollars, quoted at 5,25 today: leaving the value
# converts it at today's quotation, shows the day's quotation and the
# national symbol beside the national amounts, and lays out "Histórico
# Recebimento" for a foreign title: the panel of its currency under the
# currency's symbol, and the quotation panel. With profits and losses
# controlled, the dollar given as a stored title's index values what is
# open of it (100,00) at the dollar of its due date (5,40).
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

foreach(sql
    "UPDATE VORTA.CONFIG_VORTA SET CONTROLA_LUCRO_PERDA = 1"
    "INSERT INTO VORTA_FIN.VALOR_INDICE (CODIGO_INDICE, DATA, VALOR) SELECT 2, DATA_VENCIMENTO, 5.40 FROM VORTA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 80001")
  execute_process(COMMAND "${SQL}" --db "${DB}" -e "${sql}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE linhas ERROR_VARIABLE erros)
  if(NOT status EQUAL 0 OR linhas MATCHES "^0 row")
    message(FATAL_ERROR "${sql}: ${linhas}${erros}")
  endif()
endforeach()
host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa
              SCRIPT "${CMAKE_CURRENT_LIST_DIR}/titulo_receber_lucro_perda.script")
host_flow_expect_seen("The profit or loss shown" "<Lucros e Perdas>[^\n]*\n    Índice: \"2\"\n[^\n]*\n    Valor: \"540,00\"")
host_flow_expect_rows("The title's profit or loss"
  "SELECT CODIGO_INDICE_LUCRO_PERDA, VALOR_LUCRO_PERDA FROM VORTA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 80001" [=[
CODIGO_INDICE_LUCRO_PERDA | VALOR_LUCRO_PERDA
--------------------------+------------------
                        2 |               540
(1 row)
]=])
