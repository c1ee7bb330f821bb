# A screen's timer fires while the clerk waits: with the automatic search
# on, the invoicing list stays empty until its minute has passed, then
# lists the day's romaneios.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
execute_process(
  COMMAND "${SQL}" --demo "${DB}" -e
          "UPDATE VORTA_VEN.PARAMETROS SET PESQUISA_AUTOMATICA_ROMANEIO = 1 WHERE CODIGO_EMPRESA = 1"
  RESULT_VARIABLE status OUTPUT_VARIABLE linhas ERROR_VARIABLE erros)
if(NOT status EQUAL 0 OR NOT linhas MATCHES "1 row")
  message(FATAL_ERROR "The automatic search was not switched on: ${linhas}${erros}")
endif()
host_flow_run(ON_SAME_DB)
string(FIND "${console}" "> wait 61000" espera)
if(espera EQUAL -1)
  message(FATAL_ERROR "The clerk never waited:\n${console}")
endif()
string(SUBSTRING "${console}" 0 ${espera} antes)
if(antes MATCHES "Carregado: informar o lacre e fechar")
  message(FATAL_ERROR "The list was searched before its minute:\n${antes}")
endif()
host_flow_last_show(depois)
host_flow_expect_seen("The list was not searched once its minute passed"
  "\\| 7 \\| 0 \\|[^\n]*\\| BRA2E19 \\|[^\n]*Carregado: informar o lacre e fechar" "${depois}")
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
