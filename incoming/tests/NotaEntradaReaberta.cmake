# The incoming flows that start from note 3310 typed, closed and reopened,
# as the new-note flow leaves it.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
set(nota_entrada_scripts ${CMAKE_CURRENT_LIST_DIR})

# A macro, so the console of the reopening is the flow's own.
macro(nota_entrada_reaberta)
  host_flow_run(EXPORT executa_nota_entrada
                SCRIPT ${nota_entrada_scripts}/nova_nota_entrada.script)
  host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada
                SCRIPT ${nota_entrada_scripts}/reabrir_nota_entrada.script)
endmacro()
