# Romaneios released one after another on the same vehicle (the first after
# another romaneio was given up): each is stored with the vehicle's plate,
# its state and its crew.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
host_flow_run()
host_flow_expect_rows("The romaneios of the same vehicle as stored"
  "SELECT SEQUENCIAL_ROMANEIO, CODIGO_VEICULO, PLACA_VEICULO, UF_PLACA, CODIGO_MOTORISTA, CODIGO_ENTREGADOR FROM VORTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO > 8 ORDER BY 1" [=[
SEQUENCIAL_ROMANEIO | CODIGO_VEICULO | PLACA_VEICULO | UF_PLACA | CODIGO_MOTORISTA | CODIGO_ENTREGADOR
--------------------+----------------+---------------+----------+------------------+------------------
                 10 |              1 | BRA2E19       | MG       |               31 |                32
                 11 |              1 | BRA2E19       | MG       |               31 |                32
(2 rows)
]=])
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
