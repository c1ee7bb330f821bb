# The company turns trip monitoring on with one platform (the last letter of
# the flow's name gives its layout), invoices the demo's ready romaneio and,
# from the monitoring screen, sends its trip and cancels it. The platform's
# stand-in answers on loopback; the romaneio and the integration log then
# say what happened, with no account secret in them.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

get_filename_component(flow "${DB}" NAME_WE)
string(REGEX MATCH "[a-z]$" layout "${flow}")
string(TOUPPER "${layout}" layout)

# The demo keeps the platforms off: a first run only builds this flow's
# database, which is then switched on before the person's run.
set(abre "${DB}.abre.script")
file(WRITE "${abre}" "click Sair\n")
host_flow_run(SCRIPT "${abre}")
file(REMOVE "${abre}")
# A monitored trip goes in a registered truck with its driver: the invoiced romaneio gets the
# demo's own (its plate alone names no vehicle of the fleet).
foreach(comando
    "UPDATE VORTA_VEN.PARAMETROS SET UTILIZA_MONITORAMENTO_VIAGEM = 1, LAYOUT_INTEGRACAO = '${layout}' WHERE CODIGO_EMPRESA = 1"
    "UPDATE VORTA_VEN.ROMANEIO SET CODIGO_VEICULO = 1, PLACA_VEICULO = 'BRA2E19', CODIGO_MOTORISTA = 31 WHERE SEQUENCIAL_ROMANEIO = 6")
  execute_process(COMMAND "${SQL}" --db "${DB}" -e "${comando}"
    RESULT_VARIABLE status OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "The platform could not be switched on:\n${erros}${saida}")
  endif()
endforeach()

host_flow_run(ON_SAME_DB)
message(STATUS "${console}")

host_flow_expect_seen("The monitoring screen opened on the invoiced romaneio"
  "Integração Monitoramento de Viagens")

execute_process(
  COMMAND "${SQL}" --db "${DB}" -e
          "SELECT SITUACAO, IDENTIFICADOR, JSON_ENVIO, JSON_RETORNO, MENSAGEM_RETORNO FROM VORTA_MAT.INTEGRACAO_LOG ORDER BY ID_INTEGRACAO_LOG"
  OUTPUT_VARIABLE log RESULT_VARIABLE status)
message(STATUS "${log}")
foreach(segredo demo-uuid-pathfind demo-trafegus demo-ravex)
  string(FIND "${log}" "${segredo}" onde)
  if(NOT onde EQUAL -1)
    message(FATAL_ERROR "The integration log keeps an account secret:\n${log}")
  endif()
endforeach()
