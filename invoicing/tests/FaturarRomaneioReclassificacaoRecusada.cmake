# The reclassification service refuses romaneio 2's invoice: the clerk is
# told, the invoice is taken back, and the refused exchange waits in the
# integration log with the resource's pointer stamped; invoiced again once
# the service takes it, the clean exchange resolves the refused one and
# leaves the pointer where the refusal put it.
include(${CMAKE_CURRENT_LIST_DIR}/HostFlow.cmake)

# The first webhooks row of the register gives the service its account:
# the older row's password is not the one CorvellaWebhooks sends.
faturamento_prepara(
  "INSERT INTO VORTA_FIS.TIPO_ITEM_EFD (ID_TIPO_ITEM_EFD, DESCRICAO) VALUES (1, 'Mercadoria')"
  "UPDATE VORTA_MAT.MATERIAL SET ID_TIPO_ITEM_EFD = 1 WHERE CODIGO_MATERIAL = 1"
  "INSERT INTO VORTA_VEN.CONTA_CORRENTE_PRODUTO (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_PRODUTO, CODIGO_CLIENTE) VALUES (901, 1, 12)"
  "UPDATE VORTA_VEN.ITEM_PEDIDO SET SEQ_CONTA_CORRENTE_ENTRADA = 901 WHERE SEQUENCIAL_ITEM_PEDIDO = 3"
  "INSERT INTO VORTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, DISTRIBUIDO) VALUES (9001, 3, 2, 5, 12.5, 0)"
  "INSERT INTO VORTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA) VALUES (10, 'WebhooksAnterior', 'http://127.0.0.1:1/webhooks', 'vorta', 'senha-anterior')"
  "INSERT INTO VORTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA) VALUES (15, 'CorvellaWebhooks', 'http://127.0.0.1:1/webhooks', 'vorta', 'demo-webhooks')"
  "INSERT INTO VORTA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO) VALUES (1501, 15, 'Reclassificacao')")
set(ENV{VORTA_ROLE_PASSWORD} demo)

set(notas "SELECT COUNT(*) NOTAS FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 2")
set(recurso
  "SELECT ULTIMA_MENSAGEM, PONTEIRO_INTEGRACAO FROM VORTA_MAT.INTEGRACAO_RECURSO WHERE ID_INTEGRACAO_RECURSO = 1501")

host_flow_run(ON_SAME_DB)
host_flow_after(depois "> click Faturar" 1)
host_flow_expect_seen("The refusal is not shown"
  "^[^\n]*\n[^\n]*\n> answer yes\n<< error: Erro ao comunicar com o WebHooks[^\n]*\n[^\n]*Não autorizado"
  "${depois}")
host_flow_expect_rows("The refused invoice is taken back" "${notas}" [=[
NOTAS
-----
    0
(1 row)
]=])
host_flow_expect_rows("The refused exchange waits in the log"
  "SELECT ID_INTEGRACAO_LOG, IDENTIFICADOR, CHAVE, SITUACAO, MENSAGEM_RETORNO, RESOLVE_INTEGRACAO FROM VORTA_MAT.INTEGRACAO_LOG" [=[
ID_INTEGRACAO_LOG | IDENTIFICADOR | CHAVE | SITUACAO                      | MENSAGEM_RETORNO                             | RESOLVE_INTEGRACAO
------------------+---------------+-------+-------------------------------+----------------------------------------------+-------------------
                1 | INCLUSÃO      | 2     | Integração Pendente (Cliente) | {"status":"Erro","message":"Não autorizado"} |                  1
(1 row)
]=])
execute_process(COMMAND "${SQL}" --db "${DB}" -e "${recurso}" OUTPUT_VARIABLE apos_recusa
                RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT apos_recusa MATCHES "Integração com pendências \\| [0-9]")
  message(FATAL_ERROR "The refusal did not stamp the resource:\n${apos_recusa}")
endif()

# The service takes CorvellaWebhooks' account now.
host_flow_sql("DELETE FROM VORTA_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = 10")
host_flow_run(ON_SAME_DB)
host_flow_expect_seen("The second invoice is not concluded" "<< information: Processamento Conclu")
host_flow_expect_rows("The second invoice is not made" "${notas}" [=[
NOTAS
-----
    2
(1 row)
]=])
host_flow_expect_rows("The clean exchange does not resolve the refused one"
  "SELECT ID_INTEGRACAO_LOG, SITUACAO, RESOLVE_INTEGRACAO, ID_RESOLVE_INTEGRACAO FROM VORTA_MAT.INTEGRACAO_LOG ORDER BY 1" [=[
ID_INTEGRACAO_LOG | SITUACAO                      | RESOLVE_INTEGRACAO | ID_RESOLVE_INTEGRACAO
------------------+-------------------------------+--------------------+----------------------
                1 | Integração Pendente (Cliente) |                  0 |                     2
                2 | Integração Concluida          |                  0 |
(2 rows)
]=])
host_flow_expect_rows("The clean exchange moved the resource's pointer" "${recurso}"
  "${apos_recusa}")
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
