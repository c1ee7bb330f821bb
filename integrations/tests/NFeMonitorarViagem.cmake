# The company follows its trips on the route and delivery service (the last
# letter of the flow's name gives the layout, the carrier takes part in
# it); a person invoices the demo's ready romaneio and sends its NF-e from
# the e-Doc console, whose trip hooks then send the romaneio's trip to the
# service's stand-in. The console, the romaneio and what the stand-in took
# then say what happened.
include(${CMAKE_CURRENT_LIST_DIR}/Plataforma.cmake)

plataforma_liga()
host_flow_run(ON_SAME_DB)

host_flow_last_show(tela)
host_flow_expect_seen("The console authorised both notes and then sent the trip"
  "Autorizado o uso da NF-e / NFe: 4 : Autorizado o uso da NF-e .*Iniciando o envio do XML da Viagem... Romaneio: 2 / Envio do XML Concluído! / 1001 - Viagem importada com sucesso / Iniciando Integração Trafegus\""
  "${tela}")

# The accepted trip, with both clients' deliveries, their notes and the
# notes' items, is kept on the romaneio; the screen's batch then passes it
# by, as it is no longer waiting.
string(CONCAT romaneio
  "SELECT R.STATUS_MONITORAMENTO, R.PROTOCOLO_ENVIO_MONI, "
  "(LENGTH(R.XML_ENVIO_MONITORAMENTO) - LENGTH(REPLACE(R.XML_ENVIO_MONITORAMENTO, '<Entrega>', ''))) / 9 ENTREGAS, "
  "(LENGTH(R.XML_ENVIO_MONITORAMENTO) - LENGTH(REPLACE(R.XML_ENVIO_MONITORAMENTO, '<NotaFiscal>', ''))) / 12 NOTAS, "
  "(LENGTH(R.XML_ENVIO_MONITORAMENTO) - LENGTH(REPLACE(R.XML_ENVIO_MONITORAMENTO, '<Item>', ''))) / 6 ITENS, "
  "CASE WHEN R.XML_ENVIO_MONITORAMENTO LIKE '%<Placa>QWE4R56</Placa>%' THEN 'S' ELSE 'N' END PLACA, "
  "CASE WHEN R.XML_RETORNO_MONITORAMENTO LIKE '%<Id>1001</Id>%' THEN 'S' ELSE 'N' END RETORNO, "
  "(SELECT COUNT(*) FROM VORTA_MAT.NOTA_SAIDA NS WHERE NS.SEQUENCIAL_ROMANEIO = 2 AND NS.SITUACAO = 'I') AUTORIZADAS "
  "FROM VORTA_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO = 2")
host_flow_expect_rows("The romaneio after its trip was sent" "${romaneio}" [=[
STATUS_MONITORAMENTO | PROTOCOLO_ENVIO_MONI | ENTREGAS | NOTAS | ITENS | PLACA | RETORNO | AUTORIZADAS
---------------------+----------------------+----------+-------+-------+-------+---------+------------
A                    | 1001                 |        2 |     2 |     4 | S     | S       |           2
(1 row)
]=])
plataforma_expect_requests("What the route service took" [=[
POST /sivirafull/Service.asmx
]=])
execute_process(
  COMMAND "${SQL}" --db "${DB}" -e
          "SELECT XML_ENVIO_MONITORAMENTO, XML_RETORNO_MONITORAMENTO FROM VORTA_VEN.ROMANEIO"
  OUTPUT_VARIABLE copias)
string(FIND "${copias}" "demo-rotas" onde)
if(NOT onde EQUAL -1)
  message(FATAL_ERROR "The romaneio keeps the service's password:\n${copias}")
endif()
