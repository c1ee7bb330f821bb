# A clerk who may work only in the order's company has no company to move it
# to: "Confirmar" refuses with a warning and asks nothing, the order stays as
# it was and no copy is written. The database's procedure refuses a move to
# no company as well, and writes nothing either.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
execute_process(COMMAND "${SQL}" --demo "${DB}" -e
  "UPDATE VORTA.EMPRESA_USUARIO SET CODIGO_EMPRESA = 1 WHERE USERNAME = 'DEMO'"
  RESULT_VARIABLE status OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
if(NOT status EQUAL 0 OR NOT saida MATCHES "^1 row")
  message(FATAL_ERROR "The demo was not prepared:\n${saida}${erros}")
endif()
host_flow_run(ON_SAME_DB EXPORT executa_digitacao_pedido)
host_flow_expect_seen("The dialog offers no destination"
  "== Mover Pedido \\(TF_DigitacaoPedidoMover\\) ==\n(  [^\n]*\n)*    7013\n(  [^\n]*\n)*  Empresa Destino: \"\"")
host_flow_expect_seen("Confirmar refuses without a destination and asks nothing"
  "> click Confirmar\n<< warning: Atenção! Não é possível mover este pedido pois nenhuma Empresa Destino foi selecionada! Por favor verifique\\.\n[^>]*> answer ok\n")
if(console MATCHES "<< confirmation:")
  message(FATAL_ERROR "The move was asked for:\n${console}")
endif()
set(pedidos [=[
SEQUENCIAL_PEDIDO | CODIGO_EMPRESA | SITUACAO | ORIGEM
------------------+----------------+----------+-------
             9103 |              1 | A        |
(1 row)
]=])
host_flow_expect_rows("The order stays in its company and is not copied"
  "SELECT SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, SITUACAO, SEQUENCIAL_PEDIDO_ORIGEM ORIGEM FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 9103 OR SEQUENCIAL_PEDIDO_ORIGEM = 9103 OR CODIGO_EMPRESA IS NULL"
  "${pedidos}")

execute_process(COMMAND "${SQL}" --db "${DB}" -e
  "BEGIN VORTA_VEN.PKG_PEDIDO.MOVER_PEDIDO_EMPRESA(9103, NULL); COMMIT; END;"
  RESULT_VARIABLE status OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
if(status EQUAL 0 OR NOT "${saida}${erros}" MATCHES "ORA-01400")
  message(FATAL_ERROR "The procedure moved an order to no company:\n${saida}${erros}")
endif()
host_flow_expect_rows("The refused procedure wrote nothing"
  "SELECT SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, SITUACAO, SEQUENCIAL_PEDIDO_ORIGEM ORIGEM FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 9103 OR SEQUENCIAL_PEDIDO_ORIGEM = 9103 OR CODIGO_EMPRESA IS NULL"
  "${pedidos}")
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
