# The commission a clerk types on a new item is the one stored: saving the
# item does not put the agent's standard commission back over it.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
set(preparo
  "UPDATE VORTA_VEN.PARAMETROS SET ALTERA_COMISSAO_ITEM_PEDIDO = 1"
  "UPDATE VORTA_RH.FUNCIONARIO SET PERMITE_VISUALIZAR_COMISSAO = 1, MODO_ALTERACAO_COMISSAO = 0 WHERE USERNAME = 'DEMO'"
  "UPDATE VORTA_FIN.REPRESENTANTE SET PERCENTUAL_COMISSAO = 3")
include(${CMAKE_CURRENT_LIST_DIR}/PreparaDemo.cmake)
host_flow_run(ON_SAME_DB)
host_flow_last_show(listing)
if(NOT listing MATCHES "Comissão: \"3\"")
  message(FATAL_ERROR "The product did not propose the standard commission:\n${listing}")
endif()
host_flow_expect_rows("The item's commission"
  "SELECT I.COMISSAO FROM VORTA_VEN.ITEM_PEDIDO I, VORTA_VEN.PRODUTO P WHERE P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO AND P.CODIGO_PRODUTO = 103 AND I.SEQUENCIAL_PEDIDO = (SELECT SEQUENCIAL_PEDIDO FROM VORTA_VEN.PEDIDO WHERE NUMERO_PEDIDO = 5011)" [=[
COMISSAO
--------
     2.5
(1 row)
]=])
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
