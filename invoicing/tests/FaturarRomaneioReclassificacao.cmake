# The reclassification service hears of a romaneio's invoice as its last
# step: a refusal after the package (an MDF-e the romaneio already has)
# sends nothing and logs nothing; a service that cannot be reached takes
# the invoice back and leaves the romaneio ready, the refused connection
# waiting in the log; the invoice made afterwards is the one
# reclassification the service takes, and its clean exchange resolves the
# refused one.
include(${CMAKE_CURRENT_LIST_DIR}/HostFlow.cmake)

faturamento_prepara(
  "INSERT INTO VORTA_FIS.TIPO_ITEM_EFD (ID_TIPO_ITEM_EFD, DESCRICAO) VALUES (1, 'Mercadoria')"
  "UPDATE VORTA_MAT.MATERIAL SET ID_TIPO_ITEM_EFD = 1 WHERE CODIGO_MATERIAL = 1"
  "INSERT INTO VORTA_VEN.CONTA_CORRENTE_PRODUTO (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_PRODUTO, CODIGO_CLIENTE) VALUES (901, 1, 12)"
  "UPDATE VORTA_VEN.ITEM_PEDIDO SET SEQ_CONTA_CORRENTE_ENTRADA = 901 WHERE SEQUENCIAL_ITEM_PEDIDO = 3"
  "INSERT INTO VORTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, DISTRIBUIDO) VALUES (9001, 3, 2, 5, 12.5, 0)"
  "INSERT INTO VORTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA) VALUES (15, 'CorvellaWebhooks', 'http://127.0.0.1:1/webhooks', 'vorta', 'demo-webhooks')"
  "INSERT INTO VORTA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO) VALUES (1501, 15, 'Reclassificacao')"
  "INSERT INTO VORTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC, GERA_MDFE_AUTOMATICO) VALUES (990, 'Frota Própria', '11.222.333/0001-81', 1)"
  "INSERT INTO VORTA_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO, NUMERO_MDFE, SERIE, SITUACAO_MDFE, FORMA_EMISSAO) VALUES (2, 1, 2, 2, '1', 'D', 1)")
set(diario "${DB}.pares")
file(REMOVE "${diario}")
set(ENV{VORTA_PARES_DIARIO} "${diario}")
# The connector opens its own connection under the application role.
set(ENV{VORTA_ROLE_PASSWORD} demo)

function(recebidas out)
  set(texto "")
  if(EXISTS "${diario}")
    file(READ "${diario}" texto)
  endif()
  set(${out} "${texto}" PARENT_SCOPE)
endfunction()

string(CONCAT notas
  "SELECT COUNT(*) NOTAS FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 2")

host_flow_run(ON_SAME_DB)
host_flow_expect_seen("The MDF-e the romaneio has does not stop its invoice"
  "<< error: O Romaneio 2 já possui MDF-e!")
recebidas(primeira)
if(NOT primeira STREQUAL "")
  message(FATAL_ERROR "The service heard of an invoice that was not made:\n${primeira}")
endif()
host_flow_expect_rows("Nothing is logged for the invoice not made"
  "SELECT COUNT(*) TROCAS FROM VORTA_MAT.INTEGRACAO_LOG" [=[
TROCAS
------
     0
(1 row)
]=])

function(executa sql)
  execute_process(COMMAND "${SQL}" --db "${DB}" -e "${sql}"
                  RESULT_VARIABLE status ERROR_VARIABLE erros)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${sql}:\n${erros}")
  endif()
endfunction()

# Nobody listens at the service's address now: the host starts no stand-in
# for it.
executa("DELETE FROM VORTA_FIS.MDFE WHERE ID_MDFE = 2")
executa("UPDATE VORTA_MAT.INTEGRACAO_API SET URL = 'http://localhost:1/webhooks' WHERE ID_INTEGRACAO_API = 15")
host_flow_run(ON_SAME_DB)
host_flow_expect_seen("The service out of reach is not shown"
  "<< error: Erro ao comunicar com o WebHooks[^\n]*\n[^\n]*localhost:1/webhooks/Reclassificacao")
host_flow_expect_rows("The invoice the service did not hear of is taken back" "${notas}" [=[
NOTAS
-----
    0
(1 row)
]=])
host_flow_expect_rows("The refused connection waits in the log"
  "SELECT ID_INTEGRACAO_LOG, IDENTIFICADOR, CHAVE, SITUACAO, RESOLVE_INTEGRACAO FROM VORTA_MAT.INTEGRACAO_LOG" [=[
ID_INTEGRACAO_LOG | IDENTIFICADOR | CHAVE | SITUACAO                                    | RESOLVE_INTEGRACAO
------------------+---------------+-------+---------------------------------------------+-------------------
                1 | INCLUSÃO      | 2     | Conexão Recusada (Servidor não está online) |                  1
(1 row)
]=])
host_flow_expect_rows("The resource tells there was no exchange"
  "SELECT ULTIMA_MENSAGEM, CASE WHEN PONTEIRO_INTEGRACAO IS NULL THEN 'sem' ELSE 'com' END PONTEIRO FROM VORTA_MAT.INTEGRACAO_RECURSO WHERE ID_INTEGRACAO_RECURSO = 1501" [=[
ULTIMA_MENSAGEM      | PONTEIRO
---------------------+---------
Não Houve Integração | com
(1 row)
]=])
host_flow_expect_rows("Romaneio 2's orders are still approved"
  "SELECT SEQUENCIAL_PEDIDO, SITUACAO FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = 2 ORDER BY 1" [=[
SEQUENCIAL_PEDIDO | SITUACAO
------------------+---------
                2 | A
                3 | A
(2 rows)
]=])

executa("UPDATE VORTA_MAT.INTEGRACAO_API SET URL = 'http://127.0.0.1:1/webhooks' WHERE ID_INTEGRACAO_API = 15")
host_flow_run(ON_SAME_DB)
host_flow_expect_seen("The second invoice is not concluded" "<< information: Processamento Conclu")
recebidas(segunda)
if(NOT segunda STREQUAL "POST /webhooks/Reclassificacao\n")
  message(FATAL_ERROR "The invoice is not the one reclassification posted:\n${segunda}")
endif()
host_flow_expect_rows("The one invoice's clean exchange resolves the refused one"
  "SELECT ID_INTEGRACAO_LOG, CHAVE, SITUACAO, RESOLVE_INTEGRACAO, ID_RESOLVE_INTEGRACAO FROM VORTA_MAT.INTEGRACAO_LOG ORDER BY 1" [=[
ID_INTEGRACAO_LOG | CHAVE | SITUACAO                                    | RESOLVE_INTEGRACAO | ID_RESOLVE_INTEGRACAO
------------------+-------+---------------------------------------------+--------------------+----------------------
                1 | 2     | Conexão Recusada (Servidor não está online) |                  0 |                     2
                2 | 2     | Integração Concluida                        |                  0 |
(2 rows)
]=])
host_flow_expect_rows("Romaneio 2's orders are invoiced once" "${notas}" [=[
NOTAS
-----
    2
(1 row)
]=])
file(REMOVE "${DB}" "${diario}")
file(REMOVE_RECURSE "${DB}.files")
