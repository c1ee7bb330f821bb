# The vehicle plate is typed through its mask: a text the mask cannot hold
# is refused as the edit is left, and the plate is stored in upper case
# without the mask's blank.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
host_flow_run(EXPORT ex_nota_avulsa)

host_flow_after(recusada "> type Placa \"1x2-y3z4xx\"" 1)
host_flow_expect_seen("The plate's mask refuses nothing"
  "^> leave\n<< error: '1X2-Y3Z4XX' não é um valor válido para o campo Placa \\(máscara aaa 9a99\\)\n"
  "${recusada}")
host_flow_last_show(transporte)
host_flow_expect_seen("The plate is not shown through its mask" "\n    Placa: \"GYN 3C21\"\n"
  "${transporte}")

host_flow_expect_rows("The plate is stored as the mask takes it"
  "SELECT PLACA_VEICULO FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 80001" [=[
PLACA_VEICULO
-------------
GYN3C21
(1 row)
]=])
