# Undoing from the e-Doc console a romaneio with reclassified goods, one of
# whose notes was printed: the package refuses the undo, and the service,
# told only after the package has taken it, hears nothing of it.
include(${CMAKE_CURRENT_LIST_DIR}/HostFlow.cmake)

set(porta_arquivo "${DB}.porta")
set(diario "${DB}.recebidos")
file(REMOVE "${porta_arquivo}" "${diario}")
find_program(PYTHON python3 REQUIRED)
execute_process(
  COMMAND sh -c "\"$0\" \"$1\" \"$2\" \"$3\" NENHUM 2 >/dev/null 2>&1 &" "${PYTHON}"
          "${CMAKE_CURRENT_LIST_DIR}/webhook_reclassificacao.py" "${porta_arquivo}" "${diario}"
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "The reclassification service did not start")
endif()
foreach(tentativa RANGE 100)
  if(EXISTS "${porta_arquivo}")
    break()
  endif()
  execute_process(COMMAND sleep 0.1)
endforeach()
if(NOT EXISTS "${porta_arquivo}")
  message(FATAL_ERROR "The reclassification service did not say its port")
endif()
file(READ "${porta_arquivo}" porta)

# Item 3 of order 2 enters under another product than its lot leaves.
faturamento_prepara(
  "INSERT INTO VORTA_FIS.TIPO_ITEM_EFD (ID_TIPO_ITEM_EFD, DESCRICAO) VALUES (1, 'Mercadoria')"
  "UPDATE VORTA_MAT.MATERIAL SET ID_TIPO_ITEM_EFD = 1 WHERE CODIGO_MATERIAL IN (2, 3)"
  "INSERT INTO VORTA_VEN.CONTA_CORRENTE_PRODUTO (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_PRODUTO, OPERACAO, QUANTIDADE, QUANTIDADE_PESO) VALUES (9001, 3, 'E', 2, 1200)"
  "UPDATE VORTA_VEN.ITEM_PEDIDO SET SEQ_CONTA_CORRENTE_ENTRADA = 9001 WHERE SEQUENCIAL_ITEM_PEDIDO = 3"
  "INSERT INTO VORTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, CODIGO_ALMOXARIFADO, DISTRIBUIDO) VALUES (9101, 3, 1, 1, 600.25, 5, 0)"
  "INSERT INTO VORTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA) VALUES (20, 'CorvellaWebhooks', 'http://localhost:${porta}/hooks/', 'erp', 'segredo')"
  "INSERT INTO VORTA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO, STORED_PROCEDURE) VALUES (2001, 20, 'Reclassificacao', 'reclassificacao')")
set(ENV{VORTA_ROLE_PASSWORD} demo)

host_flow_run(ON_SAME_DB SCRIPT "${CMAKE_CURRENT_LIST_DIR}/desfazer_reclassificacao_fatura.script")
host_flow_expect_rows("Romaneio 2 is not invoiced"
  "SELECT SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, SITUACAO FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 2 ORDER BY 1" [=[
SEQUENCIAL_NOTA_SAIDA | SEQUENCIAL_PEDIDO | SITUACAO
----------------------+-------------------+---------
                    3 |                 2 | G
                    4 |                 3 | G
(2 rows)
]=])

# Printing the note form marks it printed while its NF-e is still in entry.
host_flow_sql_row("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'I' WHERE SEQUENCIAL_NOTA_SAIDA = 4")
host_flow_run(ON_SAME_DB SCRIPT "${CMAKE_CURRENT_LIST_DIR}/desfazer_reclassificacao_romaneio.script")
host_flow_after(desfaz "> click Desfazer Faturamento" 1)
host_flow_expect_seen("The package's refusal is not shown"
  "^[^\n]*\n[^\n]*\n> answer yes\n<< error: O pedido possui nota fiscal impressa ou cancelada!"
  "${desfaz}")
file(READ "${diario}" recebidos)
if(NOT recebidos STREQUAL "insert ROM2\n")
  message(FATAL_ERROR "The service was told of an undo the package refused:\n${recebidos}")
endif()
host_flow_expect_rows("Romaneio 2 does not stay invoiced"
  "SELECT SEQUENCIAL_PEDIDO, SITUACAO FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = 2 ORDER BY 1" [=[
SEQUENCIAL_PEDIDO | SITUACAO
------------------+---------
                2 | F
                3 | F
(2 rows)
]=])
host_flow_expect_rows("Romaneio 2 does not keep its notes"
  "SELECT COUNT(*) NOTAS FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 2" [=[
NOTAS
-----
    2
(1 row)
]=])
host_flow_expect_rows("An undo nobody was told of is logged"
  "SELECT COUNT(*) EXCLUSOES FROM VORTA_MAT.INTEGRACAO_LOG WHERE IDENTIFICADOR = 'EXCLUSÃO'" [=[
EXCLUSOES
---------
        0
(1 row)
]=])
file(REMOVE "${DB}" "${porta_arquivo}" "${diario}")
file(REMOVE_RECURSE "${DB}.files")
