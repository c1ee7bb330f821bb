# A value still being typed when the title is sent for approval is saved
# before the send: the title the approver gets carries it.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

file(WRITE "${DB}.abre.script" "click Sair\n")
host_flow_run(EXPORT executa_titulo_receber SCRIPT "${DB}.abre.script")
file(REMOVE "${DB}.abre.script")
host_flow_sql_row(
  "UPDATE VORTA_FIN.PARAMETROS SET OBRIG_APROV_RECEBER_MANUAIS = 1 WHERE CODIGO_EMPRESA = 1")

host_flow_run(ON_SAME_DB EXPORT executa_titulo_receber)
string(CONCAT query
  "SELECT NUMERO_TITULO, MULTA, SITUACAO_APROVACAO SITUACAO "
  "FROM VORTA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 3")
host_flow_expect_rows("The title went for approval with the fine typed" "${query}" [=[
NUMERO_TITULO | MULTA | SITUACAO
--------------+-------+---------
AUD-1         |     5 | N
(1 row)
]=])
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
