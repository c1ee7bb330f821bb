# A cancelled CT-e order search keeps the romaneio's CT-e order; when the
# carrier issues no CT-e, the order's field and its search are hidden
# together.
include(${CMAKE_CURRENT_LIST_DIR}/HostFlow.cmake)
host_flow_run()
host_flow_expect_rows("The romaneio's CT-e order after a cancelled search"
  "SELECT ID_CTE_PEDIDO FROM VORTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 7" [=[
ID_CTE_PEDIDO
-------------
            1
(1 row)
]=])

execute_process(COMMAND "${SQL}" --db "${DB}" -e
                "UPDATE VORTA_VEN.TRANSPORTADORA SET GERAR_CONHECIMENTO_TRANSPORTE = 0"
                RESULT_VARIABLE status ERROR_VARIABLE erros)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "The carriers could not be set:\n${erros}")
endif()
host_flow_run(ON_SAME_DB SCRIPT "${CMAKE_CURRENT_LIST_DIR}/pedido_cte_romaneio_oculto.script")
host_flow_last_show(tela)
host_flow_expect_seen("The CT-e order's field is not hidden with its search"
  "\nhidden: [^\n]*DBEdit_PedidoCTe,[^\n]*b_PedidoCTe \\(Pesquisar Pedido CT-e\\)"
  "${tela}")
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
