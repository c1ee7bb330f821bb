# A batch of boletos at their updated value: every title of it is due on the
# base date the clerk chose in the dialog, and carries its value updated to
# that date, the overdue title after the first included.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

set(spool "${DB}.dados")
file(REMOVE_RECURSE "${spool}")
set(ENV{XDG_DATA_HOME} "${spool}")
# The installation's scrambler key, which the homologation key is kept under.
set(ENV{VORTA_CHAVE_CRIPTOGRAFA} "chave-da-planta")

file(WRITE "${DB}.abre.script" "click Sair\n")
host_flow_run(EXPORT executa_titulo_receber SCRIPT "${DB}.abre.script")
file(REMOVE "${DB}.abre.script")
host_flow_sql_row(
  "UPDATE VORTA_FIN.HOMOLOGACAO_BOLETO SET HOMOLOGADO = NULL WHERE ID_HOMOLOGACAO_BOLETO = 2"
  "UPDATE VORTA_FIN.TITULO_RECEBER SET DATA_VENCIMENTO = TRUNC(SYSDATE) - 30, DATA_VENCIMENTO_ORIGINAL = TRUNC(SYSDATE) - 30, MULTA = 2, MORA_DIARIA = 1 WHERE SEQUENCIAL_TITULO_RECEBER = 80003"
  "UPDATE VORTA_FIN.TITULO_RECEBER SET MULTA = 2, MORA_DIARIA = 1 WHERE SEQUENCIAL_TITULO_RECEBER = 80002")

# Four weeks and a day ahead: after 80002's own due date.
execute_process(COMMAND "${SQL}" --db "${DB}" -e
                "SELECT TO_CHAR(TRUNC(SYSDATE) + 29, 'DD/MM/YYYY') BASE FROM DUAL"
                OUTPUT_VARIABLE linhas RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT linhas MATCHES "([0-3][0-9]/[01][0-9]/[0-9][0-9][0-9][0-9])")
  message(FATAL_ERROR "No base date: ${linhas}")
endif()
set(base "${CMAKE_MATCH_1}")

file(READ "${SCRIPT}" passos)
string(REPLACE "DATA_BASE" "${base}" passos "${passos}")
file(WRITE "${DB}.script" "${passos}")
host_flow_run(ON_SAME_DB EXPORT executa_titulo_receber SCRIPT "${DB}.script")
file(REMOVE "${DB}.script")

string(CONCAT query
  "SELECT B.SEQUENCIAL_TITULO_RECEBER CHAVE, CASE WHEN B.VALOR_BOLETO = "
  "VORTA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(B.SEQUENCIAL_TITULO_RECEBER, TRUNC(SYSDATE) + 29) "
  "THEN 'o da data base' ELSE TO_CHAR(B.VALOR_BOLETO) END VALOR, B.JUSTIFICATIVA "
  "FROM VORTA_FIN.TITULO_RECEBER_BOLETO B ORDER BY 1")
host_flow_expect_rows("Each boleto carries its title's value updated to the base date" "${query}" [=[
CHAVE | VALOR          | JUSTIFICATIVA
------+----------------+----------------
80002 | o da data base | Lote atualizado
80003 | o da data base | Lote atualizado
(2 rows)
]=])
# The overdue title's value grows day by day: on any other date it differs.
host_flow_expect_rows("The overdue title's value today is another"
  "SELECT CASE WHEN VORTA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(80003, TRUNC(SYSDATE)) < VORTA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(80003, TRUNC(SYSDATE) + 29) THEN 'menor' END HOJE FROM DUAL"
  [=[
HOJE
-----
menor
(1 row)
]=])

file(GLOB boletos "${spool}/vorta/spool/*-Merge.pdf")
list(SORT boletos)
list(LENGTH boletos quantos)
if(NOT quantos EQUAL 2)
  message(FATAL_ERROR "Two boleto prints were expected, got: ${boletos}")
endif()
foreach(pdf ${boletos})
  execute_process(COMMAND pdftotext -layout "${pdf}" - OUTPUT_VARIABLE texto)
  host_flow_expect_seen("The boleto ${pdf} is due on the base date ${base}" "${base}" "${texto}")
endforeach()
file(REMOVE_RECURSE "${spool}")
