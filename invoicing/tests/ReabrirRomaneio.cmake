# A romaneio closed by mistake is reopened in the same opening of its
# detail: the closing's own writes of the items raise no order value, so no
# credit limit refuses the reopening.
include(${CMAKE_CURRENT_LIST_DIR}/HostFlow.cmake)
host_flow_run()
if(console MATCHES "limite")
  message(FATAL_ERROR "The reopening was refused by a credit limit:\n${console}")
endif()
host_flow_last_show(listing)
host_flow_expect_seen("The detail does not offer to close again" "\\[Fechar Romaneio\\]" "${listing}")
string(CONCAT query
  "SELECT R.NUMERO_LACRE, DECODE(R.DATA_LIBERACAO_FATURAMENTO, NULL, 'N', 'S') LIBERADO, "
  "(SELECT SUM(I.EXPEDIDO) || '/' || COUNT(*) FROM VORTA_VEN.ITEM_PEDIDO I, VORTA_VEN.PEDIDO P "
  "WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO "
  "AND P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO) EXPEDIDOS "
  "FROM VORTA_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO = 7")
host_flow_expect_rows("Romaneio 7 after reopening" "${query}" [=[
NUMERO_LACRE | LIBERADO | EXPEDIDOS
-------------+----------+----------
             | N        | 0/4
(1 row)
]=])
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
