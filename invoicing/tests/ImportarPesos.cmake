# The box files a weighing station leaves in the workstation's temporary
# folder are found and imported: one lot row per box on its order's item,
# the items shipped with the units and kilograms of their boxes. Imported
# again, the same boxes are not stored twice, and the clerk is told so.
include(${CMAKE_CURRENT_LIST_DIR}/HostFlow.cmake)

set(estacao "${DB}.estacao")
file(REMOVE_RECURSE "${estacao}")
file(MAKE_DIRECTORY "${estacao}")
set(ENV{TMPDIR} "${estacao}")
# Fixed-width lines as the station writes them: order, box number in two
# parts, product, net and packaging weight, units, date and time. The
# second box has no number; the last line of order 8's file is order 9's.
string(CONCAT oito
  "000008 12345678 001         0101        25,500   0,600   1    20261230 0715\r\n"
  "000008 00000000 000         0101        12,345   0,600   1    20261230 0716\r\n"
  "000008 12345679 002         0103        24,000   0,400   1    20261230 0717\r\n"
  "000009 12345680 003         0102        25,000   0,600   1    20261230 0718\r\n")
file(WRITE "${estacao}/000008.EXP" "${oito}")
file(WRITE "${estacao}/000009.EXP"
  "000009 12345681 004         0101      1.024,50   0,600  40    20261230 0719\r\n")

host_flow_run()
if(console MATCHES "<< error")
  message(FATAL_ERROR "The import was refused:\n${console}")
endif()
host_flow_expect_seen("The first import does not tell its boxes"
  "<< information: Pesos importados: 5 caixa\\(s\\)\\.")
host_flow_expect_seen("The second import does not tell the boxes it left"
  "<< information: Pesos importados: 0 caixa\\(s\\)\\.[^<]*5 caixa\\(s\\) já importada\\(s\\) anteriormente não foram gravadas novamente")
host_flow_expect_rows("The boxes imported on their orders' items"
  "SELECT SEQUENCIAL_ITEM_PEDIDO ITEM, NUMERO_CAIXA, PESO, QUANTIDADE FROM VORTA_VEN.ITEM_PEDIDO_LOTE WHERE SEQUENCIAL_ITEM_PEDIDO BETWEEN 15 AND 18 ORDER BY ID_ITEM_PEDIDO_LOTE" [=[
ITEM | NUMERO_CAIXA | PESO   | QUANTIDADE
-----+--------------+--------+-----------
  15 | 12345678001  |   25.5 |          1
  15 | 90101001234  | 12.345 |          1
  16 | 12345679002  |     24 |          1
  17 | 12345680003  |     25 |          1
  18 | 12345681004  | 1024.5 |         40
(5 rows)
]=])
host_flow_expect_rows("The items shipped as their boxes"
  "SELECT SEQUENCIAL_ITEM_PEDIDO ITEM, EXPEDIDO, QUANTIDADE_EXPEDIDO, QUANTIDADE_PESO FROM VORTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO IN (8, 9) ORDER BY 1" [=[
ITEM | EXPEDIDO | QUANTIDADE_EXPEDIDO | QUANTIDADE_PESO
-----+----------+---------------------+----------------
  15 |        1 |                   2 |          37.845
  16 |        1 |                   1 |              24
  17 |        1 |                   1 |              25
  18 |        1 |                  40 |          1024.5
(4 rows)
]=])
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files" "${estacao}")
