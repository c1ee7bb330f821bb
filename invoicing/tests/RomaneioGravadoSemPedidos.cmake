# A stored romaneio emptied of its orders: while its editing is off its
# header (dates, seal, plate, vehicle, crew) is not shown; an order put back
# on it shows its header again, and its release keeps what was stored.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
host_flow_run()
string(REGEX MATCHALL "> show\n([^>\n][^\n]*\n)*" telas "${console}")
list(LENGTH telas quantas)
if(NOT quantas EQUAL 4)
  message(FATAL_ERROR "The romaneio was not shown four times:\n${console}")
endif()
list(GET telas 0 vazio)
list(GET telas 1 vazio_transporte)
list(GET telas 2 refeito_transporte)
list(GET telas 3 refeito)
host_flow_expect_seen("The emptied romaneio still shows its dates or seal"
  "Data Romaneio \\(disabled\\): \"\"\n[^\n]*\n *Data Saída \\(disabled\\): \"\"\n *Lacre \\(disabled\\): \"\"\n[^\n]*\n[^\n]*\n *Romaneio: \"9\"" "${vazio}")
host_flow_expect_seen("The emptied romaneio still shows its plate, vehicle or crew"
  "DBCombo_UFPlaca \\(disabled\\): \"\"[^\n]*\n *Placa Veículo / UF \\(disabled\\): \"\"\n(  [^\n]*\n)* *Veículo \\(disabled\\): \"\"\n[^\n]*\n *DBText_Veiculo \\(disabled\\): \"\" \\(read-only\\)\n *Motorista \\(disabled\\): \"\"\n[^\n]*\n *DBText_Motorista \\(disabled\\): \"\""
  "${vazio_transporte}")
host_flow_expect_seen("The order put back does not show the romaneio's transport"
  "Placa Veículo / UF: \"BRA2E19\"\n(  [^\n]*\n)* *Veículo: \"1\"\n(  [^\n]*\n)* *Motorista: \"31\"\n[^\n]*\n *DBText_Motorista: \"José Carlos da Silva\""
  "${refeito_transporte}")
host_flow_expect_seen("The order put back does not show the romaneio's seal"
  "Lacre: \"123\"\n" "${refeito}")
host_flow_expect_rows("The romaneio released again keeps its header"
  "SELECT R.SEQUENCIAL_ROMANEIO, R.NUMERO_LACRE, R.PLACA_VEICULO, R.CODIGO_VEICULO, R.CODIGO_MOTORISTA, R.EXPEDIDO, P.SEQUENCIAL_PEDIDO FROM VORTA_VEN.ROMANEIO R, VORTA_VEN.PEDIDO P WHERE R.SEQUENCIAL_ROMANEIO = 9 AND P.SEQUENCIAL_ROMANEIO (+) = R.SEQUENCIAL_ROMANEIO" [=[
SEQUENCIAL_ROMANEIO | NUMERO_LACRE | PLACA_VEICULO | CODIGO_VEICULO | CODIGO_MOTORISTA | EXPEDIDO | SEQUENCIAL_PEDIDO
--------------------+--------------+---------------+----------------+------------------+----------+------------------
                  9 | 123          | BRA2E19       |              1 |               31 |        1 |                13
(1 row)
]=])
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
