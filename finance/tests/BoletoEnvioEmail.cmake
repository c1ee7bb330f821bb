# The print dialog's "Envia" on a company that e-mails boletos. With no
# sender for the boleto's text and no finance address for the client, no
# e-mail can be queued: the clerk is told it failed, the first time and the
# second, and nothing is queued. With both, each "Envia" queues one e-mail
# with the boleto attached and says so.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

set(ENV{XDG_DATA_HOME} "${DB}.dados")
file(REMOVE_RECURSE "${DB}.dados")
file(WRITE "${DB}.abre.script" "click Sair\n")
host_flow_run(EXPORT executa_titulo_receber SCRIPT "${DB}.abre.script")
file(REMOVE "${DB}.abre.script")
host_flow_sql("INSERT INTO VORTA_FIN.PARAMETROS (CODIGO_EMPRESA, ENVIAR_EMAIL_BOLETO, SEPARADOR_SUFIXO_PARCELA) VALUES (2, 1, '/')")

set(fila
  "SELECT N.REMETENTE, N.DESTINATARIO, N.ASSUNTO, COUNT(A.ID_NOTIFICACAO_ANEXO) ANEXOS "
  "FROM VORTA.NOTIFICACAO N, VORTA.NOTIFICACAO_ANEXO A "
  "WHERE A.ID_NOTIFICACAO (+) = N.ID_NOTIFICACAO "
  "GROUP BY N.ID_NOTIFICACAO, N.REMETENTE, N.DESTINATARIO, N.ASSUNTO ORDER BY N.ID_NOTIFICACAO")
string(CONCAT fila ${fila})

host_flow_run(ON_SAME_DB EXPORT executa_titulo_receber)
host_flow_after(primeiro "> click Envia" 1)
host_flow_expect_seen("A boleto made but not e-mailed is told as a failure"
  "^<< error: Falha ao gerar Notificação de Envio de E-mail\\.\n" "${primeiro}")
host_flow_after(segundo "> click Envia" 2)
host_flow_expect_seen("Its e-mail asked again is told as a failure, with the reason"
  "^<< error: Não foi possível gerar a notificação\\. +Verifique se o email[ \n]+do destinatário para o tipo Financeiro está preenchido!\n"
  "${segundo}")
if(console MATCHES "sucesso")
  message(FATAL_ERROR "An e-mail not queued was told as done:\n${console}")
endif()
host_flow_expect_rows("Nothing is queued" "${fila}" [=[
REMETENTE | DESTINATARIO | ASSUNTO | ANEXOS
----------+--------------+---------+-------
(0 rows)
]=])

# The boleto's text with the finance process's sender, and the client's
# finance address.
host_flow_sql_row(
  "UPDATE VORTA_FIN.PARAMETROS SET ID_AUTO_TEXTO = 7 WHERE CODIGO_EMPRESA = 2"
  "INSERT INTO VORTA.AUTO_TEXTO (ID_AUTO_TEXTO, ID_PROCESSO_NOTIFICACAO, ASSUNTO, MENSAGEM) VALUES (7, 1, 'Boleto do título', 'Segue o boleto do título.')"
  "INSERT INTO VORTA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL) VALUES (1, 11, 'FI', 'financeiro@casadecarnes.example')")
host_flow_run(ON_SAME_DB EXPORT executa_titulo_receber)
foreach(vez 1 2)
  host_flow_after(envio "> click Envia" ${vez})
  host_flow_expect_seen("The e-mail queued is told (${vez})"
    "^<< information: Notificação de Envio de E-mail gerado com sucesso!\n" "${envio}")
endforeach()
host_flow_expect_rows("One e-mail per Envia, each with its boleto" "${fila}" [=[
REMETENTE                           | DESTINATARIO                    | ASSUNTO          | ANEXOS
------------------------------------+---------------------------------+------------------+-------
financeiro@frigorificomodelo.com.br | financeiro@casadecarnes.example | Boleto do título |      1
financeiro@frigorificomodelo.com.br | financeiro@casadecarnes.example | Boleto do título |      1
(2 rows)
]=])
file(REMOVE_RECURSE "${DB}.dados")
