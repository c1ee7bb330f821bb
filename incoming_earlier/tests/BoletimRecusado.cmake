# A first return bulletin whose note cannot be saved is not linked, and the
# note does not keep its goods value: nothing backs it, and the same
# bulletin could then be counted on another note.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

host_flow_run(EXPORT executa_nota_entrada SCRIPT "${CMAKE_CURRENT_LIST_DIR}/nota_entrada_recusada.script")
host_flow_sql("UPDATE VORTA.CONFIG_VORTA SET ATIVA_NOTA_ENTRADA_UNIFICADA = 0")
host_flow_sql_row(
  "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET DEVOLUCAO = 1, SOLICITAR_BOLETIM_OCORRENCIA = 1, IMPRIME_NOTA_DEVOLUCAO = 0 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1"
  "UPDATE VORTA_VEN.BOLETIM_OCORRENCIA_DEV SET OPERACAO = 'P', NOTA_ENTRADA = 0 WHERE ID_BOLETIM_OCORRENCIA_DEV = 60"
  "UPDATE VORTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM SET VALOR_UNITARIO = 10 WHERE ID_BOLETIM_OCORRENCIA_DEV_ITEM = 611"
  "UPDATE VORTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM SET VALOR_UNITARIO = 12 WHERE ID_BOLETIM_OCORRENCIA_DEV_ITEM = 612")

host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)
host_flow_expect_seen("The save was not refused"
  "warning: Para o Modelo de Documento Digitado é Obrigatório Informar a Chave de Acesso!")
host_flow_last_show(tela)
string(FIND "${tela}" "\nfocus: " fim)
string(SUBSTRING "${tela}" 0 ${fim} tela)
foreach(campo "Valor Produtos" "Valor Total")
  host_flow_expect_seen("${campo} after the refused link" "\n *${campo}: \"\"\n" "${tela}")
endforeach()
host_flow_expect_rows("The stored note"
  "SELECT N.ID_MODELO_DOCUMENTO_EFD MODELO, N.TOTAL_PRODUTOS, N.VALOR_TOTAL FROM VORTA_MAT.NOTA_ENTRADA N WHERE N.NOTA_ENTRADA = 9902"
  [=[
MODELO | TOTAL_PRODUTOS | VALOR_TOTAL
-------+----------------+------------
     1 |              0 |           0
(1 row)
]=])
host_flow_expect_rows("The bulletin"
  "SELECT B.SEQUENCIAL_NOTA_ENTRADA, B.NOTA_ENTRADA FROM VORTA_VEN.BOLETIM_OCORRENCIA_DEV B WHERE B.ID_BOLETIM_OCORRENCIA_DEV = 60"
  [=[
SEQUENCIAL_NOTA_ENTRADA | NOTA_ENTRADA
------------------------+-------------
                        |            0
(1 row)
]=])
