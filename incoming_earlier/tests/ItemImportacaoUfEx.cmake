# On an import note the clearance state EX is refused before the import
# data are asked for: the clerk who typed EX is told so first, and the item
# is not stored.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

host_flow_run(EXPORT executa_nota_entrada SCRIPT "${CMAKE_CURRENT_LIST_DIR}/nota_entrada_recusada.script")
host_flow_sql("UPDATE VORTA.CONFIG_VORTA SET ATIVA_NOTA_ENTRADA_UNIFICADA = 0"
              "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET IMPORTACAO = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1")
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)

host_flow_after(save "> click Grava" 2)
string(FIND "${save}" "\n> " end)
string(SUBSTRING "${save}" 0 ${end} save)
host_flow_expect_seen("The item's save" "^<< warning: UF do desembaraço deve ser diferente de EX!\n" "${save}")

string(CONCAT query
  "SELECT COUNT(I.SEQUENCIAL_ITEM_ENTRADA) ITENS FROM VORTA_MAT.NOTA_ENTRADA N, VORTA_MAT.ITEM_ENTRADA I "
  "WHERE I.SEQUENCIAL_NOTA_ENTRADA (+) = N.SEQUENCIAL_NOTA_ENTRADA AND N.NOTA_ENTRADA = 3398")
host_flow_expect_rows("The note's items" "${query}" "\
ITENS
-----
    0
(1 row)
")
