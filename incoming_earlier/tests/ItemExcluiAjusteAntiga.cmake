# On the earlier screen too, deleting an item takes the note's reception
# adjustment of its material with it; other materials keep theirs.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

host_flow_run(EXPORT executa_nota_entrada SCRIPT "${CMAKE_CURRENT_LIST_DIR}/nota_entrada_recusada.script")
host_flow_sql(
  "UPDATE VORTA.CONFIG_VORTA SET ATIVA_NOTA_ENTRADA_UNIFICADA = 0"
  "INSERT INTO VORTA_MAT.CONTA_CORRENTE_ESTOQUE_AJUSTE (ID_AJUSTE, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, QUANTIDADE, TIPO_MOVIMENTO) VALUES (1, 501, 901, 5, 'E')"
  "INSERT INTO VORTA_MAT.CONTA_CORRENTE_ESTOQUE_AJUSTE (ID_AJUSTE, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, QUANTIDADE, TIPO_MOVIMENTO) VALUES (2, 501, 902, 3, 'E')")
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)
host_flow_expect_seen("The adjustment's question"
  "<< confirmation: Atenção! Este item possui ajuste de recepção física, e caso seja excluído o ajuste será excluído também. Deseja Continuar\\?")
host_flow_expect_rows("The item deleted"
  "SELECT COUNT(*) ITENS FROM VORTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 501" [=[
ITENS
-----
    0
(1 row)
]=])
host_flow_expect_rows("The adjustments left"
  "SELECT ID_AJUSTE FROM VORTA_MAT.CONTA_CORRENTE_ESTOQUE_AJUSTE ORDER BY ID_AJUSTE" [=[
ID_AJUSTE
---------
        2
(1 row)
]=])
