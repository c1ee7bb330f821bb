# A producer's note typed on the earlier note's related documents is first
# checked for a property of its rancher: without either, that is what the
# clerk is told, before any field he left empty.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

host_flow_run(EXPORT executa_nota_entrada SCRIPT "${CMAKE_CURRENT_LIST_DIR}/nota_entrada_recusada.script")
host_flow_sql(
  "UPDATE VORTA.CONFIG_VORTA SET ATIVA_NOTA_ENTRADA_UNIFICADA = 0"
  "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET RELACIONAR_DOCUMENTOS = 1, PERMITIR_DIGITACAO_MANUAL = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1")
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)
host_flow_after(grava "> click Grava" 1)
host_flow_expect_seen("The producer's note without rancher nor property"
  "^<< information: Propriedade Rural inválida para o Pecuarista informado ! \n" "${grava}")
