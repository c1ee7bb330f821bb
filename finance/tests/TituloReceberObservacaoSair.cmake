# An observation added to a title counts as a change on the way out: the
# close asks, and "Yes" stores it with the title.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

file(WRITE "${DB}.abre.script" "click Sair\n")
host_flow_run(EXPORT executa_titulo_receber SCRIPT "${DB}.abre.script")
file(REMOVE "${DB}.abre.script")
host_flow_sql_row("UPDATE VORTA.CONFIG_VORTA SET CODIGO_COOPERATIVA = 5")

host_flow_run(ON_SAME_DB EXPORT executa_titulo_receber)
host_flow_expect_seen("Leaving asks about the observation"
  "> click Sair\n<< confirmation: Dados alterados\\.  ?Deseja gravar o registro\\?\n")
string(CONCAT query
  "SELECT SEQUENCIAL_TITULO_RECEBER TITULO, OBSERVACAO1 DIA, OBSERVACAO4 VALOR "
  "FROM VORTA_FIN.TITULO_RECEBER_OBSERVACAO")
host_flow_expect_rows("The observation is stored with the title" "${query}" [=[
TITULO | DIA | VALOR
-------+-----+------
     1 | 20  | 10
(1 row)
]=])
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
