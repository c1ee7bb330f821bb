# The romaneio detail shows the plate's state the romaneio holds: the flow
# gives the demo's romaneio 8 a state of its own (the demo's romaneios are
# all of MG), and the person opens romaneio 7 and then 8 on their detail.
include(${CMAKE_CURRENT_LIST_DIR}/HostFlow.cmake)
file(WRITE "${DB}.abre.script" "click Sair\n")
host_flow_run(SCRIPT "${DB}.abre.script")
file(REMOVE "${DB}.abre.script")
execute_process(
  COMMAND "${SQL}" --db "${DB}" -e
    "UPDATE VORTA_VEN.ROMANEIO SET UF_PLACA = 'SP' WHERE SEQUENCIAL_ROMANEIO = 8"
  RESULT_VARIABLE status OUTPUT_VARIABLE mudou ERROR_VARIABLE erros)
if(NOT status EQUAL 0 OR NOT mudou MATCHES "^1 row")
  message(FATAL_ERROR "Romaneio 8 was not given its state:\n${erros}${mudou}")
endif()
host_flow_run(ON_SAME_DB)

string(REGEX MATCHALL "\n    Placa Veículo / UF: \"[^\"]*\"\n    DBCombo_UF: \"[^\"]*\""
       placas "${console}")
# Each detail as it opens and as the person looks at it again.
set(sete "\n    Placa Veículo / UF: \"BRA2E19\"\n    DBCombo_UF: \"MG\"")
set(oito "\n    Placa Veículo / UF: \"GHJ3K45\"\n    DBCombo_UF: \"SP\"")
set(esperadas "${sete}" "${sete}" "${oito}" "${oito}")
if(NOT placas STREQUAL esperadas)
  message(FATAL_ERROR "The romaneios' plates and states as shown:\n${placas}\n--- console ---\n${console}")
endif()
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
