# The company turns trip monitoring on with one platform (the last letter of
# the flow's name gives its layout) and, from the monitoring screen of the
# demo's invoiced and authorised romaneio, sends its trip and cancels it.
# The platform's stand-in answers on loopback; the romaneio and the
# integration log then say what happened, with no account secret in them.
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
# demo's own (its plate alone names no vehicle of the fleet), and the
# platform knows a driver by his CPF.
foreach(comando
    "UPDATE VORTA_VEN.PARAMETROS SET UTILIZA_MONITORAMENTO_VIAGEM = 1, LAYOUT_INTEGRACAO = '${layout}' WHERE CODIGO_EMPRESA = 1"
    "UPDATE VORTA_VEN.ROMANEIO SET CODIGO_VEICULO = 1, PLACA_VEICULO = 'BRA2E19', CODIGO_MOTORISTA = 31 WHERE SEQUENCIAL_ROMANEIO = 6"
    "UPDATE VORTA_VEN.ENTIDADE SET CPF_CNPJ = '529.982.247-25' WHERE ID_ENTIDADE = 31")
  execute_process(COMMAND "${SQL}" --db "${DB}" -e "${comando}"
    RESULT_VARIABLE status OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "The platform could not be switched on:\n${erros}${saida}")
  endif()
endforeach()

host_flow_run(ON_SAME_DB)

host_flow_expect_seen("The monitoring screen opened on the invoiced romaneio"
  "Integração Monitoramento de Viagens")

# What each platform's stand-in took and answered, as the romaneio keeps it
# and the integration log tells it, step by step.
string(CONCAT romaneio "SELECT STATUS_MONITORAMENTO, ID_VIAGEM_TRAFEGUS, ID_VIAGEM_MONITORAMENTO, "
  "ID_INTEGRACAO_RAVEX FROM VORTA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 6")
set(passos "SELECT SITUACAO, IDENTIFICADOR FROM VORTA_MAT.INTEGRACAO_LOG ORDER BY ID_INTEGRACAO_LOG")
if(layout STREQUAL "T")
  # Trafegus registers the truck, the driver and the carrier, takes the
  # trip, makes it effective and cancels it.
  host_flow_expect_rows("The romaneio after the cancellation" "${romaneio}" [=[
STATUS_MONITORAMENTO | ID_VIAGEM_TRAFEGUS | ID_VIAGEM_MONITORAMENTO | ID_INTEGRACAO_RAVEX
---------------------+--------------------+-------------------------+--------------------
3                    |               5004 |                         |
(1 row)
]=])
  host_flow_expect_rows("The integration log" "${passos}" [=[
SITUACAO             | IDENTIFICADOR
---------------------+-----------------------------------------
Integração Concluida | BuscarVeiculo Placa: BRA2E19 CONSULTA
Integração Concluida | EnviarVeiculo Placa: BRA2E19 INCLUSÃO
Integração Concluida | BuscarMotorista Romaneio: 6 CONSULTA
Integração Concluida | EnviarMotorista Romaneio: 6 INCLUSÃO
Integração Concluida | BuscarTransportador Romaneio: 6 CONSULTA
Integração Concluida | EnviarTransportador Romaneio: 6 INCLUSÃO
Integração Concluida | InserirViagem Romaneio: 6 INCLUSÃO
Integração Concluida | Efetivando viagem INCLUSÃO
Integração Concluida | Cancelamento viagem INCLUSÃO
(9 rows)
]=])
endif()
if(layout STREQUAL "X")
  # Ravex takes the invoiced trip, its delivery and note, and on its
  # cancellation the romaneio forgets every id.
  host_flow_expect_rows("The romaneio after the cancellation" "${romaneio}" [=[
STATUS_MONITORAMENTO | ID_VIAGEM_TRAFEGUS | ID_VIAGEM_MONITORAMENTO | ID_INTEGRACAO_RAVEX
---------------------+--------------------+-------------------------+--------------------
                     |                    |                         |
(1 row)
]=])
  host_flow_expect_rows("The integration log" "${passos}" [=[
SITUACAO             | IDENTIFICADOR
---------------------+-----------------------------------------------------------
Integração Concluida | Atualização Token INCLUSÃO
Integração Concluida | Confirmação de Envio de Viagem Faturada Concluído INCLUSÃO
Integração Concluida | Confirmação de Envio de Entrega Concluído INCLUSÃO
Integração Concluida | Confirmação de Envio de Nota Fiscal Concluído INCLUSÃO
Integração Concluida | Cancelamento Viagem Faturada Concluído INCLUSÃO
(5 rows)
]=])
endif()

# No account secret reaches the log.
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
