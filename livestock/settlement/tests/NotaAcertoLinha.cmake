# A settlement picked on the note's "Acerto" tab stays the current row
# after a delete answered No, so the delete answered Yes takes that one and
# not the first.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/HostFlow.cmake)

host_flow_run(EXPORT Ex_F_Faturamento
              SCRIPT ${CMAKE_CURRENT_LIST_DIR}/nota_exclui_acerto_acerta.script)
host_flow_run(ON_SAME_DB EXPORT Ex_F_NotaEntrada)
host_flow_expect_seen("The picked settlement was not the current row after the No"
  "> answer no\n> show\n.*DBGrid6 \\(grid\\)[^\n]*\n[^\n]*\n +1\\|[^\n]*\n +> +2\\|[^\n]*677,50")
host_flow_expect_rows("The settlements of the note"
  "SELECT VALOR_LIQUIDO FROM VORTA_PEC.ACERTO WHERE ID_ORDEM_COMPRA_GADO = 7" [=[
VALOR_LIQUIDO
-------------
      46890.5
(1 row)
]=])
