# A moved order is cancelled in its company: a second "Mover" on the row the
# list still shows is refused as for any cancelled order, and company 2 keeps
# the one copy the first move made.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
host_flow_run(EXPORT executa_digitacao_pedido)
host_flow_expect_seen("The first move is asked for and done"
  "> click Confirmar\n<< confirmation: O Pedido 7013 será cancelado na Empresa 1 e será movido para a Empresa 2\\. Confirma a operação\\?\n[^>]*> answer yes\n")
host_flow_expect_seen("The second move is refused before the dialog opens"
  "> answer yes\n[^>]*> click Mover\n<< warning: Atenção! Não é possível mover este pedido pois o mesmo encontra-se cancelado! Por favor verifique\\.\n[^>]*> answer ok\n")
host_flow_expect_rows("Company 2 holds one copy of the order, and the origin is cancelled once"
  "SELECT CODIGO_EMPRESA, NUMERO_PEDIDO, SITUACAO, SEQUENCIAL_PEDIDO_ORIGEM ORIGEM FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 9103 OR SEQUENCIAL_PEDIDO_ORIGEM = 9103 ORDER BY CODIGO_EMPRESA"
  [=[
CODIGO_EMPRESA | NUMERO_PEDIDO | SITUACAO | ORIGEM
---------------+---------------+----------+-------
             1 |          7013 | C        |
             2 |            15 | A        |   9103
(2 rows)
]=])
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
