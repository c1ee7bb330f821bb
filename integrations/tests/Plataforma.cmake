# What the trip-monitoring flows share: the company's platform switched on
# (the flow's name ends in its layout letter), the peers' journal, and the
# checks of what the peers received.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

get_filename_component(flow "${DB}" NAME_WE)
string(REGEX MATCH "[a-z]$" layout "${flow}")
string(TOUPPER "${layout}" layout)

# The demo keeps the platforms off: a first run only builds this flow's
# database, which the company then switches on before the person's run.
# The peers the host starts write down every request they take.
function(plataforma_liga)
  set(abre "${DB}.abre.script")
  file(WRITE "${abre}" "click Sair\n")
  host_flow_run(SCRIPT "${abre}")
  file(REMOVE "${abre}")
  set(comandos
    "UPDATE VORTA_VEN.PARAMETROS SET UTILIZA_MONITORAMENTO_VIAGEM = 1, LAYOUT_INTEGRACAO = '${layout}' WHERE CODIGO_EMPRESA = 1")
  if(layout STREQUAL "R")
    # The route and delivery service follows the trips of the carriers
    # that take part in it.
    list(APPEND comandos
      "UPDATE VORTA_VEN.TRANSPORTADORA SET UTILIZA_SISTEMA_MONITORAMENTO = 1 WHERE SEQUENCIAL_TRANSPORTADORA = 1")
  endif()
  foreach(comando ${comandos})
    execute_process(COMMAND "${SQL}" --db "${DB}" -e "${comando}"
      RESULT_VARIABLE status OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "The platform could not be switched on:\n${erros}${saida}")
    endif()
  endforeach()
  set(diario "${DB}.pares" PARENT_SCOPE)
  file(REMOVE "${DB}.pares")
  set(ENV{VORTA_PARES_DIARIO} "${DB}.pares")
endfunction()

# Fails unless the peers took exactly `expected` ("METHOD /path" lines, in
# order) and found nothing wrong in any of it.
function(plataforma_expect_requests what expected)
  if(EXISTS "${diario}")
    file(READ "${diario}" recebidas)
  else()
    set(recebidas "")
  endif()
  if(recebidas MATCHES "problema: ")
    message(FATAL_ERROR "The platform's stand-in found faults in what it took:\n${recebidas}")
  endif()
  if(NOT recebidas STREQUAL expected)
    message(FATAL_ERROR "${what}:\n${recebidas}\nexpected:\n${expected}")
  endif()
endfunction()

# No account secret reaches the integration log.
function(plataforma_expect_no_secret)
  execute_process(
    COMMAND "${SQL}" --db "${DB}" -e
            "SELECT JSON_ENVIO, JSON_RETORNO, MENSAGEM_RETORNO FROM VORTA_MAT.INTEGRACAO_LOG"
    OUTPUT_VARIABLE log RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR log STREQUAL "")
    message(FATAL_ERROR "The integration log could not be read")
  endif()
  foreach(segredo demo-uuid-pathfind demo-trafegus demo-ravex)
    string(FIND "${log}" "${segredo}" onde)
    if(NOT onde EQUAL -1)
      message(FATAL_ERROR "The integration log keeps an account secret:\n${log}")
    endif()
  endforeach()
endfunction()
