# Deleting the settlement of a settlement's incoming note takes the note's
# advance row the note's generation booked, so the order's advance is free
# again for its next settlement.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/HostFlow.cmake)

host_flow_run(EXPORT Ex_F_Faturamento
              SCRIPT ${CMAKE_CURRENT_LIST_DIR}/nota_exclui_acerto_acerta.script)
host_flow_expect_rows("The settlement's note did not book the order's advance"
  "SELECT SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPENHO, VALOR FROM VORTA_PEC.ADIANTAMENTO_NOTA_ENTRADA" [=[
SEQUENCIAL_NOTA_ENTRADA | CODIGO_EMPENHO | VALOR
------------------------+----------------+------
                      1 |             33 | 10000
(1 row)
]=])

host_flow_run(ON_SAME_DB EXPORT Ex_F_NotaEntrada)
host_flow_expect_rows("The settlement"
  "SELECT COUNT(*) AS N FROM VORTA_PEC.ACERTO WHERE ID_ORDEM_COMPRA_GADO = 7" [=[
N
-
0
(1 row)
]=])
host_flow_expect_rows("The note's advance row stayed after its settlement was deleted"
  "SELECT COUNT(*) AS N FROM VORTA_PEC.ADIANTAMENTO_NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 1" [=[
N
-
0
(1 row)
]=])
