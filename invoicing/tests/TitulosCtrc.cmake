# The titles of a freight document. Released for emission before any
# dialog of the session set a due date, its payable title falls due on the
# day, not on day zero of 1899. Printed with titles asked for while its
# cargo nature takes no payable title, and no payable account named
# anywhere, it is printed instead of stopping on the empty account.
include(${CMAKE_CURRENT_LIST_DIR}/HostFlow.cmake)
host_flow_run()
set(frete "${DB}.frete")
file(COPY_FILE "${DB}" "${frete}")

function(ajusta)
  foreach(sql ${ARGN})
    execute_process(COMMAND "${SQL}" --db "${DB}" -e "${sql}"
                    RESULT_VARIABLE status OUTPUT_VARIABLE linhas ERROR_VARIABLE erros)
    if(NOT status EQUAL 0 OR linhas MATCHES "^0 row")
      message(FATAL_ERROR "${sql}: ${linhas}${erros}")
    endif()
  endforeach()
endfunction()

ajusta("UPDATE VORTA_VEN.PARAMETROS SET UTILIZA_CTE = 1, EMPENHO_FRETE = 4200 WHERE CODIGO_EMPRESA = 1"
       "UPDATE VORTA.CONFIG_VORTA SET GERAR_TITULO_FRETE_CTRC = 1")
host_flow_run(ON_SAME_DB SCRIPT "${CMAKE_CURRENT_LIST_DIR}/liberar_ctrc.script")
host_flow_expect_rows("The released document's payable title"
  "SELECT NUMERO_TITULO, CASE WHEN TRUNC(DATA_VENCIMENTO) = TRUNC(SYSDATE) THEN 'hoje' ELSE TO_CHAR(DATA_VENCIMENTO, 'DD/MM/YYYY') END VENCIMENTO FROM VORTA_FIN.TITULO_PAGAR WHERE NUMERO_TITULO LIKE 'CTRC%'" [=[
NUMERO_TITULO | VENCIMENTO
--------------+-----------
CTRC 1        | hoje
(1 row)
]=])

file(COPY_FILE "${frete}" "${DB}")
ajusta("UPDATE VORTA.CONFIG_VORTA SET GERAR_TITULO_FRETE_CTRC = 1")
host_flow_run(ON_SAME_DB SCRIPT "${CMAKE_CURRENT_LIST_DIR}/imprimir_ctrc_titulos.script")
if(console MATCHES "<< error")
  message(FATAL_ERROR "The print of the freight document stopped:\n${console}")
endif()
host_flow_expect_rows("The printed freight document"
  "SELECT ID_FRETE_CTRC, SITUACAO FROM VORTA_PEC.FRETE_CTRC" [=[
ID_FRETE_CTRC | SITUACAO
--------------+---------
            1 | I
(1 row)
]=])
file(REMOVE "${DB}" "${frete}")
file(REMOVE_RECURSE "${DB}.files")
