# The boleto batch's "Envia", on an account in homologation. A boleto the
# clerk sends from the dialog is made once, through the homologation as a
# printed one is, and the print asked after it prints that boleto again
# with its number. A title that has its boleto sends the stored one: no
# boleto is made and no number is taken for it.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

set(spool "${DB}.dados")
file(REMOVE_RECURSE "${spool}")
set(ENV{XDG_DATA_HOME} "${spool}")
set(ENV{VORTA_CHAVE_CRIPTOGRAFA} "chave-da-planta")

file(WRITE "${DB}.abre.script" "click Sair\n")
host_flow_run(EXPORT executa_titulo_receber SCRIPT "${DB}.abre.script")
file(REMOVE "${DB}.abre.script")
host_flow_sql_row(
  "UPDATE VORTA_FIN.HOMOLOGACAO_BOLETO SET HOMOLOGADO = NULL WHERE ID_HOMOLOGACAO_BOLETO = 2"
  "INSERT INTO VORTA_FIN.PARAMETROS (CODIGO_EMPRESA, ENVIAR_EMAIL_BOLETO, SEPARADOR_SUFIXO_PARCELA, ID_AUTO_TEXTO) VALUES (2, 1, '/', 7)"
  "INSERT INTO VORTA.AUTO_TEXTO (ID_AUTO_TEXTO, ID_PROCESSO_NOTIFICACAO, ASSUNTO, MENSAGEM) VALUES (7, 1, 'Boleto do título', 'Segue o boleto do título.')"
  "INSERT INTO VORTA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL) VALUES (1, 11, 'FI', 'financeiro@casadecarnes.example')")

host_flow_run(ON_SAME_DB EXPORT executa_titulo_receber)
host_flow_after(envio "> click Envia" 1)
host_flow_expect_seen("The boleto sent from the batch goes through the homologation"
  "^<< box [^\n]*: ATENÇÃO! Conta Corrente em Homologação!\n   answers: ok\n> answer ok\n<< information: Notificação de Envio de E-mail gerado com sucesso!\n"
  "${envio}")
host_flow_after(reenvio "> click Envia" 2)
host_flow_expect_seen("The stored boleto is sent again, and nothing is made"
  "^<< information: Notificação de Envio de E-mail gerado com sucesso!\n   answers: ok\n> answer ok\n> click Sair\n"
  "${reenvio}")
if(console MATCHES "<< error")
  message(FATAL_ERROR "The batch refused a boleto:\n${console}")
endif()

host_flow_expect_rows("One boleto per title, its number taken once"
  "SELECT T.SEQUENCIAL_TITULO_RECEBER CHAVE, T.NUMERO_TITULO_BANCO, B.JUSTIFICATIVA, (SELECT COUNT(*) FROM VORTA_FIN.HISTORICO_HOMOLOGACAO H WHERE H.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER) HOMOLOGACAO FROM VORTA_FIN.TITULO_RECEBER T, VORTA_FIN.TITULO_RECEBER_BOLETO B WHERE B.SEQUENCIAL_TITULO_RECEBER (+) = T.SEQUENCIAL_TITULO_RECEBER AND T.SEQUENCIAL_TITULO_RECEBER IN (80001, 80002) ORDER BY 1, B.ID_TITULO_RECEBER_BOLETO" [=[
CHAVE | NUMERO_TITULO_BANCO | JUSTIFICATIVA           | HOMOLOGACAO
------+---------------------+-------------------------+------------
80001 | 501                 | Lote enviado por e-mail |           1
80002 | 502                 | Lote enviado por e-mail |           1
(2 rows)
]=])
# 80002's e-mail is its print's: the company e-mails every boleto it makes.
host_flow_expect_rows("Each e-mail carries its title's one boleto"
  "SELECT N.CHAVE, N.DESTINATARIO, CASE WHEN A.NOME_ARQUIVO = TRIM(B.NOME_ARQUIVO) THEN 'o boleto do título' END ANEXO FROM VORTA.NOTIFICACAO N, VORTA.NOTIFICACAO_ANEXO A, VORTA_FIN.TITULO_RECEBER_BOLETO B WHERE A.ID_NOTIFICACAO (+) = N.ID_NOTIFICACAO AND B.SEQUENCIAL_TITULO_RECEBER (+) = N.CHAVE ORDER BY N.ID_NOTIFICACAO" [=[
CHAVE | DESTINATARIO                    | ANEXO
------+---------------------------------+-------------------
80001 | financeiro@casadecarnes.example | o boleto do título
80002 | financeiro@casadecarnes.example | o boleto do título
80001 | financeiro@casadecarnes.example | o boleto do título
(3 rows)
]=])
file(REMOVE_RECURSE "${spool}")
