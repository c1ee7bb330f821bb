# Saving the romaneio's detail checks what is on the screen: the driver
# just cleared, with the focus still on it, is missing for Grava and for
# Ctrl+S alike; and a refused row of the Ulvenor list is refused again
# instead of being dropped by the save. Visiting that list leaves the
# items' weights as they were.
include(${CMAKE_CURRENT_LIST_DIR}/HostFlow.cmake)

faturamento_prepara(
  "UPDATE VORTA_VEN.PARAMETROS SET VALIDAR_TIPO_FRETE_ROMANEIO = 1 WHERE CODIGO_EMPRESA = 1")
host_flow_run(ON_SAME_DB)
if(NOT console MATCHES "> click Grava\n<< box \"Atenção\"" OR
   NOT console MATCHES "> key Ctrl\\+S\n<< box \"Atenção\"")
  message(FATAL_ERROR "A save without the driver is not refused:\n${console}")
endif()
host_flow_expect_rows("The romaneio keeps its driver"
  "SELECT CODIGO_MOTORISTA FROM VORTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 7" [=[
CODIGO_MOTORISTA
----------------
              31
(1 row)
]=])

execute_process(COMMAND "${SQL}" --db "${DB}" -e
                "UPDATE VORTA_FIS.EMPRESA SET RAMO_ATIVIDADE = 'OUTR' WHERE CODIGO_EMPRESA = 1"
                RESULT_VARIABLE status ERROR_VARIABLE erros)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "The company could not take the Ulvenor layout:\n${erros}")
endif()
host_flow_run(ON_SAME_DB SCRIPT "${CMAKE_CURRENT_LIST_DIR}/gravar_romaneio_ulvenor.script")
host_flow_expect_seen("The save drops the refused row instead of refusing it again"
  "> click Grava\n<< warning: Atenção! Quantidade não pode ser menor ou igual a zero")
host_flow_last_show(tela)
host_flow_expect_seen("The detail did not stay open after the refused save"
  "^> show\n== Detalhes Romaneio " "${tela}")
host_flow_expect_rows("The items' weights after the Ulvenor list"
  "SELECT SEQUENCIAL_ITEM_PEDIDO ITEM, QUANTIDADE_EXPEDIDO, QUANTIDADE_PESO, QUANTIDADE_PESO_BRUTO FROM VORTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO IN (8, 9) ORDER BY 1" [=[
ITEM | QUANTIDADE_EXPEDIDO | QUANTIDADE_PESO | QUANTIDADE_PESO_BRUTO
-----+---------------------+-----------------+----------------------
  15 |                  53 |          1320.5 |                1352.3
  16 |                  17 |           415.2 |                   422
  17 |                  39 |          980.75 |               1004.15
  18 |                  26 |             640 |                 655.6
(4 rows)
]=])
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
