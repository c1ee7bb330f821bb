# A person closes a loaded romaneio on its detail screen through the host on
# a new demo database; the database then holds its seal, its release and its
# shipped items, with the gross weights the demo gave them.
include(${CMAKE_CURRENT_LIST_DIR}/HostFlow.cmake)
host_flow_run()

# Once closed, the detail screen offers to reopen it and the list of pending
# romaneios no longer holds it.
if(NOT console MATCHES "\\[Reabrir Romaneio\\]\n")
  message(FATAL_ERROR "The romaneio detail did not turn to reopening:\n${console}")
endif()
# A seal time the day does not have was refused as it was typed.
host_flow_expect_seen("The seal time 25:99 was not refused"
  "> leave\n<< error: '25:99' não é uma hora válida para o campo Horário Lacre\n")
host_flow_last_show(listing)
if(listing MATCHES "\\| 7 \\| 0 \\|")
  message(FATAL_ERROR "Romaneio 7 is still listed as pending:\n${listing}")
endif()

# The seal, its time and who released the romaneio are stored; its items are
# shipped; the other pending romaneios are untouched.
string(CONCAT query
  "SELECT R.SEQUENCIAL_ROMANEIO ROMANEIO, R.NUMERO_LACRE, R.HORARIO_LACRE, "
  "R.USUARIO_LIBERACAO_FATURAMENTO, "
  "DECODE(R.DATA_LIBERACAO_FATURAMENTO, NULL, 'N', 'S') LIBERADO, "
  "(SELECT SUM(I.EXPEDIDO) || '/' || COUNT(*) FROM VORTA_VEN.ITEM_PEDIDO I, VORTA_VEN.PEDIDO P "
  "WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO "
  "AND P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO) EXPEDIDOS "
  "FROM VORTA_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO IN (1, 7, 8) ORDER BY 1")
host_flow_expect_rows("The romaneios after closing 7" "${query}" [=[
ROMANEIO | NUMERO_LACRE | HORARIO_LACRE | USUARIO_LIBERACAO_FATURAMENTO | LIBERADO | EXPEDIDOS
---------+--------------+---------------+-------------------------------+----------+----------
       1 |              |               |                               | N        | 2/2
       7 | 0045871      | 07:40         | DEMO                          | S        | 4/4
       8 |              |               |                               | N        | 2/2
(3 rows)
]=])

# Closing recomputes the gross weights (net plus each box's packaging): the
# demo's are already those, so they stay as they were.
string(CONCAT query
  "SELECT I.SEQUENCIAL_PRODUTO PRODUTO, I.QUANTIDADE_EXPEDIDO CAIXAS, I.QUANTIDADE_PESO LIQUIDO, "
  "I.QUANTIDADE_PESO_BRUTO BRUTO FROM VORTA_VEN.ITEM_PEDIDO I, VORTA_VEN.PEDIDO P "
  "WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND P.SEQUENCIAL_ROMANEIO = 7 "
  "ORDER BY I.SEQUENCIAL_ITEM_PEDIDO")
host_flow_expect_rows("The items of romaneio 7 after closing" "${query}" [=[
PRODUTO | CAIXAS | LIQUIDO | BRUTO
--------+--------+---------+--------
      1 |     53 |  1320.5 |  1352.3
      3 |     17 |   415.2 |     422
      2 |     39 |  980.75 | 1004.15
      1 |     26 |     640 |   655.6
(4 rows)
]=])
file(REMOVE "${DB}")
