# The certificate delete button deletes the certificate chosen in the grid,
# the first time it is pressed, also when a new row was opened and left
# empty before the choice.
include(${CMAKE_CURRENT_LIST_DIR}/HostFlow.cmake)
faturamento_prepara(
  "UPDATE VORTA_VEN.PARAMETROS SET UTILIZA_CONTROLE_CSN = 1 WHERE CODIGO_EMPRESA = 1"
  "INSERT INTO VORTA_VEN.ROMANEIO_CERTIFICADO VALUES (901, 7, '111')"
  "INSERT INTO VORTA_VEN.ROMANEIO_CERTIFICADO VALUES (902, 7, '222')"
  "INSERT INTO VORTA_VEN.ROMANEIO_CERTIFICADO VALUES (903, 7, '333')")
host_flow_run(ON_SAME_DB)
host_flow_expect_rows("The certificates left on romaneio 7"
  "SELECT CERTIFICADO_SANITARIO_NACIONAL CSN FROM VORTA_VEN.ROMANEIO_CERTIFICADO WHERE SEQUENCIAL_ROMANEIO = 7" [=[
CSN
---
333
(1 row)
]=])
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
