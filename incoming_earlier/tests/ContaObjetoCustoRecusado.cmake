# Under the unified chart, the note's cost object must be one the
# account's apportionment table allows: another is refused at the save and
# nothing of it is stored; an allowed one is stored.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../incoming/tests/ContaObjetoCusto.cmake)

host_flow_run(EXPORT executa_nota_entrada
              SCRIPT "${CMAKE_CURRENT_LIST_DIR}/nota_entrada_recusada.script")
conta_objeto_custo_recusado("UPDATE VORTA.CONFIG_VORTA SET ATIVA_NOTA_ENTRADA_UNIFICADA = 0, \
PLANO_CONTAS_UNIFICADO = 1, UTILIZA_OBJETO_CUSTO_ENTRADA = 1")
