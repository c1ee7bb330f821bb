# A box file's weight written with a point that is no thousands mark
# ("12.50") makes its line unreadable: the import is refused with the line
# and the number, and no box of the romaneio is stored (not a box of 1250
# kilograms).
include(${CMAKE_CURRENT_LIST_DIR}/HostFlow.cmake)

set(estacao "${DB}.estacao")
file(REMOVE_RECURSE "${estacao}")
file(MAKE_DIRECTORY "${estacao}")
set(ENV{TMPDIR} "${estacao}")
file(WRITE "${estacao}/000008.EXP"
  "000008 12345678 001         0101      1.025,50   0,600   1    20261230 0715\r\n"
  "000008 12345679 002         0103         12.50   0,400   1    20261230 0717\r\n")
file(WRITE "${estacao}/000009.EXP"
  "000009 12345681 004         0101      1.024,50   0,600  40    20261230 0719\r\n")

host_flow_run()
host_flow_expect_seen("The box weighed with a point as its decimal is not refused"
  "> click btnImportarPesos\n<< error: Arquivo 000008\\.EXP, linha 2: '12\\.50' não é um número válido\n")
host_flow_expect_rows("No box of the romaneio is stored"
  "SELECT COUNT(*) CAIXAS FROM VORTA_VEN.ITEM_PEDIDO_LOTE WHERE SEQUENCIAL_ITEM_PEDIDO BETWEEN 15 AND 18" [=[
CAIXAS
------
     0
(1 row)
]=])
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files" "${estacao}")
