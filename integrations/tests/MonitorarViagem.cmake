# The company turns trip monitoring on with one platform (the last letter of
# the flow's name gives its layout) and, from the monitoring screen of the
# demo's invoiced and authorised romaneio, sends its trip and cancels it
# (Pathfind's, released at the platform, is followed up with "Resolve"
# first). The platform's stand-in answers on loopback; the romaneio, the
# integration log and what the stand-in took then say what happened, with
# no account secret in the log.
include(${CMAKE_CURRENT_LIST_DIR}/Plataforma.cmake)

plataforma_liga()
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
Integração Concluida | BuscarVeiculo Placa: RTY4U56 CONSULTA
Integração Concluida | EnviarVeiculo Placa: RTY4U56 INCLUSÃO
Integração Concluida | BuscarMotorista Romaneio: 6 CONSULTA
Integração Concluida | EnviarMotorista Romaneio: 6 INCLUSÃO
Integração Concluida | BuscarTransportador Romaneio: 6 CONSULTA
Integração Concluida | EnviarTransportador Romaneio: 6 INCLUSÃO
Integração Concluida | InserirViagem Romaneio: 6 INCLUSÃO
Integração Concluida | Efetivando viagem INCLUSÃO
Integração Concluida | Cancelamento viagem INCLUSÃO
(9 rows)
]=])
  plataforma_expect_requests("What Trafegus took" [=[
GET /trafegus/veiculo/RTY4U56
POST /trafegus/veiculo
GET /trafegus/motorista/529.982.247-25
POST /trafegus/motorista
GET /trafegus/transportador/07.526.557/0001-00
POST /trafegus/transportador
POST /trafegus/viagem
PUT /trafegus/viagem/5004/status
PUT /trafegus/viagem/5004/status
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
  plataforma_expect_requests("What Ravex took" [=[
POST /ravex/token
GET /ravex/viagens/identificador/6
POST /ravex/viagens
POST /ravex/viagens/301/entregas
POST /ravex/viagens/301/entregas/302/notas
PUT /ravex/viagens/301/cancelar
]=])
endif()

if(layout STREQUAL "P")
  # Pathfind takes the load with its stop and the release request; the
  # platform releases the route, "Resolve" finds it so, and its reversal
  # leaves the romaneio unsent again, its order keeping its route.
  host_flow_expect_rows("The romaneio after the reversal" "${romaneio}" [=[
STATUS_MONITORAMENTO | ID_VIAGEM_TRAFEGUS | ID_VIAGEM_MONITORAMENTO | ID_INTEGRACAO_RAVEX
---------------------+--------------------+-------------------------+--------------------
0                    |                    |                         |
(1 row)
]=])
  host_flow_expect_rows("The integration log" "${passos}" [=[
SITUACAO             | IDENTIFICADOR
---------------------+-------------------------------------------------------------------
Integração Concluida | Atualização Token INCLUSÃO
Integração Concluida | Confirmação de Careregamento Concluído INCLUSÃO
Integração Concluida | Liberação de Viagem Concluído INCLUSÃO
Integração Concluida | Processo de Liberação de Viagem Concluído INCLUSÃO
Integração Concluida | Processo de Cancelamento da Liberação de Viagem Concluído INCLUSÃO
(5 rows)
]=])
  plataforma_expect_requests("What Pathfind took" [=[
POST /pathfind/login
POST /pathfind/carregamento
POST /pathfind/rotas/4601/liberacao
GET /pathfind/rotas/4601/liberacao
POST /pathfind/rotas/4601/reversao
]=])
endif()

plataforma_expect_no_secret()
