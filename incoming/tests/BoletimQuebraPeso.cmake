# The item check of a return reads the report item's return reason by its
# code (CODIGO_MOTIVO_DEVOLUCAO_VENDA of both tables): a weight-break reason
# lets an item without boxes through, another reason refuses it.
include(${CMAKE_CURRENT_LIST_DIR}/NotaEntradaReaberta.cmake)

# Note 3310 typed, closed and reopened as the incoming flows leave it.
nota_entrada_reaberta()

# Its category now takes returns and counts boxes; the report of the note
# returns the salt for a weight break.
host_flow_sql("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET SOLICITAR_BOLETIM_OCORRENCIA = 1, UTILIZA_QUANTIDADE_CAIXA = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1")
host_flow_sql("INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_MATERIAL) VALUES (9901, 9901, 'Sal grosso', 901)")
host_flow_sql("INSERT INTO VORTA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA) SELECT 70, SEQUENCIAL_NOTA_ENTRADA, 1 FROM VORTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 3310")
host_flow_sql("INSERT INTO VORTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM (ID_BOLETIM_OCORRENCIA_DEV_ITEM, ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PRODUTO, CODIGO_MOTIVO_DEVOLUCAO_VENDA, QUANTIDADE) VALUES (71, 70, 9901, 2, 500)")

set(recusa "Não é permitido informar \"Quantidade Caixas / Peças\" igual a zero")
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)
if(console MATCHES "<< " OR NOT console MATCHES "> click Grava\n-- TF_Nota_Entrada_Detalhe_Item_Novo closed\n> show\n")
  message(FATAL_ERROR "The weight-break item was not kept as it stands:\n${console}")
endif()

host_flow_sql("UPDATE VORTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM SET CODIGO_MOTIVO_DEVOLUCAO_VENDA = 1 WHERE ID_BOLETIM_OCORRENCIA_DEV_ITEM = 71")
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada
              SCRIPT ${CMAKE_CURRENT_LIST_DIR}/boletim_sem_quebra.script)
host_flow_expect_seen("The item without boxes of a reason that is no weight break was not refused"
                      "> click Grava\n<< error: ${recusa}")
