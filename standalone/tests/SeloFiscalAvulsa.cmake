# The fiscal seal shows every digit it stores, as typed and when the note is
# opened again.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

file(WRITE "${DB}.abre.script" "click Sair\n")
host_flow_run(EXPORT ex_nota_avulsa SCRIPT "${DB}.abre.script")
file(REMOVE "${DB}.abre.script")
host_flow_sql_row("UPDATE VORTA_VEN.PARAMETROS SET UTILIZA_SELO_FISCAL = 1 WHERE CODIGO_EMPRESA = 1")

host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa)
foreach(vez 1 2)
  host_flow_after(exibida "> show" ${vez})
  string(FIND "${exibida}" "\n> " fim)
  string(SUBSTRING "${exibida}" 0 ${fim} exibida)
  host_flow_expect_seen("The seal is shown without its last digit (show ${vez})"
    "\n    Selo Fiscal: \"1234567 8\"\n" "${exibida}")
endforeach()

host_flow_expect_rows("The seal is stored with all its digits"
  "SELECT SELO_FISCAL FROM VORTA_MAT.NOTA_SAIDA WHERE CODIGO_EMPRESA = 1 AND ORIGEM = 'M'" [=[
SELO_FISCAL
-----------
1234567 8
(1 row)
]=])
