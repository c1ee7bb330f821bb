# A second item of an earlier incoming note starts without the first item's
# supplier code: tabbing through "Código Fabricante" leaves the material the
# clerk typed, and the note stores salt and bags, not salt twice.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

host_flow_run(EXPORT executa_nota_entrada SCRIPT "${CMAKE_CURRENT_LIST_DIR}/nota_entrada_recusada.script")
host_flow_sql("UPDATE VORTA.CONFIG_VORTA SET ATIVA_NOTA_ENTRADA_UNIFICADA = 0")
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)

host_flow_after(novo "> click Adiciona" 2)
string(FIND "${novo}" "> show" at)
string(FIND "${novo}" "> type \"Código Produto\" 902" fim)
string(SUBSTRING "${novo}" ${at} ${fim} novo)
host_flow_expect_seen("The new item shows no supplier code" "Código Fabricante: \"\"\n" "${novo}")
host_flow_last_show(listing)
host_flow_expect_seen("The item keeps the material typed" "Código Produto: \"902\"\n" "${listing}")

string(CONCAT query
  "SELECT I.CODIGO_MATERIAL, I.QUANTIDADE_UND, I.VALOR_MERCADORIA "
  "FROM VORTA_MAT.ITEM_ENTRADA I, VORTA_MAT.NOTA_ENTRADA N "
  "WHERE N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA AND N.NOTA_ENTRADA = 3321 "
  "ORDER BY I.SEQUENCIAL_ITEM_ENTRADA")
host_flow_expect_rows("The note's items" "${query}" "\
CODIGO_MATERIAL | QUANTIDADE_UND | VALOR_MERCADORIA
----------------+----------------+-----------------
            901 |             10 |              100
            902 |              5 |              100
(2 rows)
")
