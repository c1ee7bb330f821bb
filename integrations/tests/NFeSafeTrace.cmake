# The company reports its romaneios to the traceability service, whose
# stand-in answers a text that is neither its usual acceptance nor a
# "FALHA": a person invoices the demo's ready romaneio and sends its NF-e
# from the e-Doc console, which then sends the romaneio's documents. The
# romaneio is marked sent and nobody is told of a failure.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

# The demo leaves the service off: a first run only builds the database.
set(abre "${DB}.abre.script")
file(WRITE "${abre}" "click Sair\n")
host_flow_run(SCRIPT "${abre}")
file(REMOVE "${abre}")
host_flow_sql_row(
  "UPDATE VORTA_VEN.PARAMETROS SET INTEGRA_SAFE_TRACE = 1, DESTINATARIO_SAFE_TRACE = 'qualidade@frigorifico.example' WHERE CODIGO_EMPRESA = 1")
host_flow_sql(
  "UPDATE VORTA_FIN.CLIENTE SET ATIVO_SAFE_TRACE = 1 WHERE CODIGO_CLIENTE IN (SELECT CODIGO_CLIENTE FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = 2)")
# The send reads the documents back on a connection of its own.
set(ENV{VORTA_ROLE_PASSWORD} demo)
file(REMOVE "${DB}.pares")
set(ENV{VORTA_PARES_DIARIO} "${DB}.pares")
set(ENV{VORTA_PARES_SAFETRACE_RESPOSTA} "Recebido - protocolo 991")
host_flow_run(ON_SAME_DB)

host_flow_last_show(tela)
host_flow_expect_seen("The console sent the romaneio's documents once its notes were authorised"
  "Iniciando o envio do XML da Safe Trace... Romaneio: 2 / Envio do XML Concluído!"
  "${tela}")
host_flow_expect_rows("The romaneio after the service took its documents"
  "SELECT S.SITUACAO, CASE WHEN S.DATA_ENVIO IS NULL THEN 'N' ELSE 'S' END ENVIADO, S.USUARIO_ENVIO, (SELECT COUNT(*) FROM VORTA_VEN.SAFETRACE_PEDIDO SP, VORTA_VEN.PEDIDO P WHERE SP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND P.SEQUENCIAL_ROMANEIO = 2) PEDIDOS, (SELECT COUNT(*) FROM VORTA.NOTIFICACAO) AVISOS FROM VORTA_VEN.SAFETRACE S WHERE S.SEQUENCIAL_ROMANEIO = 2" [=[
SITUACAO | ENVIADO | USUARIO_ENVIO | PEDIDOS | AVISOS
---------+---------+---------------+---------+-------
E        | S       | DEMO          |       2 |      0
(1 row)
]=])
file(READ "${DB}.pares" recebidas)
if(recebidas MATCHES "problema: " OR NOT recebidas MATCHES "POST /safetrace")
  message(FATAL_ERROR "What the traceability service took:\n${recebidas}")
endif()
