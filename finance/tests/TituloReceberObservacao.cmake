# A cooperative's observation row left without its value is dropped as
# soon as the grid stores it; the complete one is saved with the title.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

file(WRITE "${DB}.abre.script" "click Sair\n")
host_flow_run(EXPORT executa_titulo_receber SCRIPT "${DB}.abre.script")
file(REMOVE "${DB}.abre.script")
host_flow_sql_row("UPDATE VORTA.CONFIG_VORTA SET CODIGO_COOPERATIVA = 5")

host_flow_run(ON_SAME_DB EXPORT executa_titulo_receber)
host_flow_last_show(grade)
host_flow_expect_seen("Only the complete observation is listed"
  "GridObservacao \\(grid\\)\n *\\| Dia \\| Nota Nº \\| Série \\| Valor \\|\n +> +1\\| 15 \\| 123 \\| 1 \\| 1\\.234,50 \\|\n +editable:"
  "${grade}")
string(CONCAT query
  "SELECT SEQUENCIAL_TITULO_RECEBER TITULO, OBSERVACAO1 DIA, OBSERVACAO4 VALOR "
  "FROM VORTA_FIN.TITULO_RECEBER_OBSERVACAO")
host_flow_expect_rows("The title keeps the complete observation" "${query}" [=[
TITULO | DIA | VALOR
-------+-----+-------
     1 | 15  | 1234,5
(1 row)
]=])
