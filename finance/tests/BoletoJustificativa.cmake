# A justification of 5000 characters, more than the boleto keeps, is
# refused on the boleto tab in the system's words, before the title takes a
# bank number: the title has none and the account's numbering has not
# moved. Printed again with a justification of 4000 characters, the most it
# keeps, the boleto takes the account's next number and keeps the text
# whole.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

set(ENV{XDG_DATA_HOME} "${DB}.dados")
file(REMOVE_RECURSE "${DB}.dados")
file(READ "${SCRIPT}" roteiro)

string(REPEAT "Reimpressao pedida pelo cliente. " 152 longa)
string(APPEND longa "12345678")
string(LENGTH "${longa}" tamanho)
if(NOT tamanho EQUAL 5024)
  message(FATAL_ERROR "The long justification has ${tamanho} characters")
endif()
string(REPLACE "JUSTIFICATIVA" "${longa}" recusado "${roteiro}")
string(REPLACE "RESPOSTA" "answer ok" recusado "${recusado}")
file(WRITE "${DB}.recusado.script" "${recusado}")
host_flow_run(EXPORT ex_nota_avulsa SCRIPT "${DB}.recusado.script")
host_flow_expect_seen("The long justification was not refused in the system's words"
  "> click Imprime\n<< warning: ATENÇÃO: A justificativa deverá conter no máximo quatro mil \\(4000\\) caracteres\\. Por favor verifique\\.")
if(console MATCHES "ORA-")
  message(FATAL_ERROR "The database's own error reached the clerk:\n${console}")
endif()
set(numeracao
  "SELECT T.NUMERO_TITULO_BANCO, C.NUMERO_BOLETO, "
  "(SELECT COUNT(*) FROM VORTA_FIN.TITULO_RECEBER_BOLETO B "
  "WHERE B.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER) BOLETOS, "
  "(SELECT NVL(MAX(LENGTH(B.JUSTIFICATIVA)), 0) FROM VORTA_FIN.TITULO_RECEBER_BOLETO B "
  "WHERE B.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER) JUSTIFICATIVA "
  "FROM VORTA_FIN.TITULO_RECEBER T, VORTA_FIN.CONTA_CORRENTE C "
  "WHERE T.SEQUENCIAL_TITULO_RECEBER = 80001 AND C.SEQUENCIAL_CONTA_CORRENTE = 2")
string(CONCAT numeracao ${numeracao})
host_flow_expect_rows("The refused boleto spent a bank number" "${numeracao}" [=[
NUMERO_TITULO_BANCO | NUMERO_BOLETO | BOLETOS | JUSTIFICATIVA
--------------------+---------------+---------+--------------
.                   |           500 |       0 |             0
(1 row)
]=])

string(SUBSTRING "${longa}" 0 4000 cabe)
string(REPLACE "JUSTIFICATIVA" "${cabe}" impresso "${roteiro}")
string(REPLACE "RESPOSTA" "" impresso "${impresso}")
file(WRITE "${DB}.impresso.script" "${impresso}")
host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa SCRIPT "${DB}.impresso.script")
host_flow_expect_rows("The boleto printed with the longest justification" "${numeracao}" [=[
NUMERO_TITULO_BANCO | NUMERO_BOLETO | BOLETOS | JUSTIFICATIVA
--------------------+---------------+---------+--------------
501                 |           501 |       1 |          4000
(1 row)
]=])
file(REMOVE "${DB}.recusado.script" "${DB}.impresso.script")
file(REMOVE_RECURSE "${DB}.dados")
