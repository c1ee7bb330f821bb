# An advance added after an "&Ok" that found nothing to deduct, and the
# dialog closed without confirming it, is not taken: the work table is
# emptied at the close, and the settlement stored at the next post pays the
# seller without it and books no advance against it.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/HostFlow.cmake)

set(abre "${DB}.abre.script")
file(WRITE "${abre}" "click B_Sair\n")
host_flow_run(EXPORT Ex_F_Faturamento SCRIPT "${abre}")
include(${CMAKE_CURRENT_LIST_DIR}/SettlementBase.cmake)

# The occurrence is dated today, whatever day the suite runs on.
string(TIMESTAMP hoje "%d/%m/%Y")
file(READ "${CMAKE_CURRENT_LIST_DIR}/acerto_real_ok_vazio.script" roteiro)
string(REPLACE "@HOJE@" "${hoje}" roteiro "${roteiro}")
set(datado "${DB}.hoje.script")
file(WRITE "${datado}" "${roteiro}")
host_flow_run(ON_SAME_DB EXPORT Ex_F_Faturamento SCRIPT "${datado}")
host_flow_expect_rows("The advance stayed chosen after the close"
  "SELECT COUNT(*) AS N FROM VORTA_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA WHERE ID_ORDEM_COMPRA_GADO = 8" [=[
N
-
0
(1 row)
]=])
host_flow_expect_rows("The advance was booked against the settlement without being deducted"
  "SELECT COUNT(*) AS N FROM VORTA_PEC.ADIANTAMENTO_NOTA_ENTRADA" [=[
N
-
0
(1 row)
]=])
host_flow_expect_rows("The settlement"
  "SELECT VALOR_ADIANTAMENTO, ADIANTAMENTO_COMPRA, VALOR_LIQUIDO FROM VORTA_PEC.ACERTO WHERE ID_ORDEM_COMPRA_GADO = 8" [=[
VALOR_ADIANTAMENTO | ADIANTAMENTO_COMPRA | VALOR_LIQUIDO
-------------------+---------------------+--------------
                 0 |                   0 |         24360
(1 row)
]=])
