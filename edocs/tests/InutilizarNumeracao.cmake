# The NF-e number voiding typed field by field by the labels the clerk
# reads: the range is voided at the stand-in and listed with its protocol.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
set(ENV{XDG_DATA_HOME} "${DB}.dados")
host_flow_run()
host_flow_expect_seen("The voiding was not confirmed" "<< information: Inutilização de número homologado\n")
host_flow_expect_rows("The voided range"
  "SELECT SERIE, NUMERO_INICIAL, NUMERO_FINAL, MOTIVO FROM VORTA_MAT.INUTILIZACAO_NFE" [=[
SERIE | NUMERO_INICIAL | NUMERO_FINAL | MOTIVO
------+----------------+--------------+-------------------------------------
1     |             10 |           12 | Numeração pulada no lote de dezembro
(1 row)
]=])
