# A distributed romaneio is not invoiced a second time: Faturar on the
# wholesaler's romaneio, once its load is on the distribution's note, is
# refused before anything is asked or written, and the romaneio keeps its
# one note.
include(${CMAKE_CURRENT_LIST_DIR}/HostFlow.cmake)
host_flow_run()
host_flow_last_show(listing)
if(NOT listing MATCHES "   3\\| \\[ \\] \\| 8 \\| 0 \\|  \\| GHJ3K45 \\| [0-9/]+ \\| [0-9/]+ \\| 1 \\| 1 \\|")
  message(FATAL_ERROR "Romaneio 8 is not listed ready to invoice with its one note:\n${listing}")
endif()
host_flow_expect_seen("Faturar was not refused"
  "> click Faturar\n<< warning: ATENÇÃO! O Pedido 5010 do Romaneio 8 já possui a Nota Fiscal 202\\. Não é permitido faturar a mesma carga novamente!\n   answers: ok\n> answer ok\n> click Sair\n")
host_flow_expect_rows("The notes of romaneio 8"
  "SELECT NOTA_SAIDA, SITUACAO, CODIGO_CLIENTE, VALOR_TOTAL FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 8" [=[
NOTA_SAIDA | SITUACAO | CODIGO_CLIENTE | VALOR_TOTAL
-----------+----------+----------------+------------
       202 | G        |             13 |       24586
(1 row)
]=])
host_flow_expect_rows("Order 5010 left as it was"
  "SELECT SITUACAO FROM VORTA_VEN.PEDIDO WHERE NUMERO_PEDIDO = 5010" [=[
SITUACAO
--------
A
(1 row)
]=])
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
