# A plate edit takes what is typed through its state's mask: what the mask
# cannot hold is refused by the plate's label, the rest is stored with the
# mask's blank.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

host_flow_run()
host_flow_expect_seen("The plate the mask cannot hold was not refused"
  "> leave\n<< error: '1X2Y3Z4' não é um valor válido para o campo Placa Veículo / UF \\(máscara lll 9a99\\)\n")
host_flow_expect_rows("Romaneio 7's plate"
  "SELECT PLACA_VEICULO, UF_PLACA FROM VORTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 7" [=[
PLACA_VEICULO | UF_PLACA
--------------+---------
GYN 3C21      | SP
(1 row)
]=])
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
