# Under the unified chart, on the unified screens, the note's cost object
# must be one the account's apportionment table allows: another is refused
# at the save and nothing of it is stored; an allowed one is stored.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/ContaObjetoCusto.cmake)

file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
execute_process(COMMAND "${SQL}" --demo "${DB}" -e "SELECT 1 FROM DUAL"
                RESULT_VARIABLE status ERROR_VARIABLE erros OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "The demo was not built:\n${erros}")
endif()
conta_objeto_custo_recusado(
  "UPDATE VORTA.CONFIG_VORTA SET PLANO_CONTAS_UNIFICADO = 1, UTILIZA_OBJETO_CUSTO_ENTRADA = 1")
