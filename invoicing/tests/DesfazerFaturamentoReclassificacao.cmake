# Undoing two invoiced romaneios from the e-Doc console, each with
# reclassified goods: the service takes romaneio 2's undo and refuses
# romaneio 3's. Romaneio 2 is undone, as the service was told; romaneio 3
# stays invoiced, its refused exchange waiting in the integration log.
include(${CMAKE_CURRENT_LIST_DIR}/HostFlow.cmake)

servico_reclassificacao(ROM3 4)

# Romaneio 3's item 7 enters under another product than its lot leaves,
# as romaneio 2's item 3 does.
reclassificacao_prepara(${porta}
  "INSERT INTO VORTA_VEN.CONTA_CORRENTE_PRODUTO (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_PRODUTO, OPERACAO, QUANTIDADE, QUANTIDADE_PESO) VALUES (9003, 3, 'E', 1, 50)"
  "UPDATE VORTA_VEN.ITEM_PEDIDO SET SEQ_CONTA_CORRENTE_ENTRADA = 9003 WHERE SEQUENCIAL_ITEM_PEDIDO = 7"
  "INSERT INTO VORTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, CODIGO_ALMOXARIFADO, DISTRIBUIDO) VALUES (9105, 7, 1, 1, 50, 5, 0)")

host_flow_run(ON_SAME_DB)
host_flow_after(desfaz "> click Desfazer Faturamento" 1)
host_flow_expect_seen("The refusal of romaneio 3's undo is not shown"
  "^[^\n]*\n[^\n]*\n> answer yes\n<< error: Erro ao comunicar com o WebHooks[^\n]*\n[^\n]*Documento inválido"
  "${desfaz}")
file(READ "${diario}" recebidos)
if(NOT recebidos STREQUAL "insert ROM2\ninsert ROM3\ndelete ROM2\ndelete ROM3\n")
  message(FATAL_ERROR "The service was not told each romaneio once:\n${recebidos}")
endif()
# Romaneio 4, invoiced with romaneio 3 (its master) and after it on the
# console, is not reached.
host_flow_expect_rows("Romaneio 2 is not undone as the service was told, or romaneio 3 or 4 is"
  "SELECT SEQUENCIAL_ROMANEIO ROMANEIO, COUNT(*) NOTAS FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO IN (2, 3, 4) GROUP BY SEQUENCIAL_ROMANEIO ORDER BY 1" [=[
ROMANEIO | NOTAS
---------+------
       3 |     1
       4 |     1
(2 rows)
]=])
host_flow_expect_rows("Romaneio 2's orders do not wait to be invoiced again"
  "SELECT SEQUENCIAL_PEDIDO, SITUACAO FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO IN (2, 3, 4) ORDER BY 1" [=[
SEQUENCIAL_PEDIDO | SITUACAO
------------------+---------
                2 | A
                3 | A
                4 | F
                5 | F
(4 rows)
]=])
host_flow_expect_rows("The undo's exchanges are not logged as they went"
  "SELECT ID_INTEGRACAO_LOG, IDENTIFICADOR, CHAVE, SITUACAO, RESOLVE_INTEGRACAO FROM VORTA_MAT.INTEGRACAO_LOG WHERE IDENTIFICADOR = 'EXCLUSÃO' ORDER BY 1" [=[
ID_INTEGRACAO_LOG | IDENTIFICADOR | CHAVE | SITUACAO                      | RESOLVE_INTEGRACAO
------------------+---------------+-------+-------------------------------+-------------------
                3 | EXCLUSÃO      | 2     | Integração Concluida          |                  0
                4 | EXCLUSÃO      | 3     | Integração Pendente (Cliente) |                  1
(2 rows)
]=])
# The refusal is logged with the error answer of the service's message; the
# answer itself is kept as it came.
host_flow_expect_rows("The refusal is not logged with its error answer"
  "SELECT MENSAGEM_RETORNO, JSON_RETORNO FROM VORTA_MAT.INTEGRACAO_LOG WHERE ID_INTEGRACAO_LOG = 4" [=[
MENSAGEM_RETORNO                                                   | JSON_RETORNO
-------------------------------------------------------------------+----------------------------------------------------
{"errorCode":"404","status":"Erro","message":"Documento inválido"} | {"status": "Erro", "message": "Documento inválido"}
(1 row)
]=])
file(REMOVE "${DB}" "${porta_arquivo}" "${diario}")
file(REMOVE_RECURSE "${DB}.files")
