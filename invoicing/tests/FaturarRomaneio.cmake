# A person invoices a ready romaneio through the host on a new demo
# database; the database then holds its orders' notes and titles.
include(${CMAKE_CURRENT_LIST_DIR}/HostFlow.cmake)
host_flow_run()

# The last look at the screen lists only the invoiced romaneios; romaneio 2
# (plate QWE4R56, two orders, now two notes) must be among them.
host_flow_last_show(listing)
if(NOT listing MATCHES "\\[ \\] Aptos a Faturar" OR NOT listing MATCHES "\\[x\\] Faturados")
  message(FATAL_ERROR "The last listing is not of the invoiced romaneios only:\n${listing}")
endif()
if(NOT listing MATCHES "Empresa: \"\\( 01\\) Frigor[^\"]*\"  {\\( 01\\)[^}]*\\| <Todas>}")
  message(FATAL_ERROR "The company list does not stand on the session's company:\n${listing}")
endif()
# Romaneio, master, transshipment, plate, date, billing date, orders, notes.
if(NOT listing MATCHES "\\| 2 \\| 0 \\|[^|\n]*\\| QWE4R56 \\| [^|\n]* \\| [0-9/]+ \\| 2 \\| 2 \\|")
  message(FATAL_ERROR
    "Romaneio 2 is not listed as invoiced with a billing date and two notes:\n${listing}")
endif()

# Each order of romaneio 2 has one outgoing note and one title and is
# invoiced; the other unbilled romaneios are left as they were.
string(CONCAT query
  "SELECT R.SEQUENCIAL_ROMANEIO ROMANEIO, P.SEQUENCIAL_PEDIDO PEDIDO, P.SITUACAO, "
  "(SELECT COUNT(*) FROM VORTA_MAT.NOTA_SAIDA NS WHERE NS.SEQUENCIAL_PEDIDO = "
  "P.SEQUENCIAL_PEDIDO AND NS.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO) NOTAS, "
  "(SELECT COUNT(*) FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT WHERE "
  "RT.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) TITULOS "
  "FROM VORTA_VEN.ROMANEIO R, VORTA_VEN.PEDIDO P "
  "WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO "
  "AND R.SEQUENCIAL_ROMANEIO BETWEEN 1 AND 4 ORDER BY 1, 2")
host_flow_expect_rows("The orders of romaneios 1 to 4 after invoicing" "${query}" [=[
ROMANEIO | PEDIDO | SITUACAO | NOTAS | TITULOS
---------+--------+----------+-------+--------
       1 |      1 | A        |     0 |       0
       2 |      2 | F        |     1 |       1
       2 |      3 | F        |     1 |       1
       3 |      4 | A        |     0 |       0
       4 |      5 | A        |     0 |       0
(5 rows)
]=])
file(REMOVE "${DB}")
