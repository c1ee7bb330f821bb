# A new item stored early (a lower page chosen) and then refused on its save
# stays on the form as typed; corrected, it is stored once.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/MostradoApos.cmake)

# Note 501's category records import data and distributes each item's cost.
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
execute_process(
  COMMAND "${SQL}" --demo "${DB}"
          -e "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET IMPORTACAO = 1, OBJETO_CUSTO_ITEM_NOTA_ENTRADA = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "vorta-sql ended with ${status}:\n${errors}\n${output}")
endif()
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)

mostrado_apos(tela "type \"UF Desembaraço\" ex" "click Grava" "answer ok" "show")
host_flow_expect_seen("The refused save closed the form or dropped the item"
  "^== Detalhes Item Entrada [^\n]*\n.*\n  Código Produto: \"902\"\n.*\n  Quantidade Compra: \"100,0000\"\n.*\n *UF Desembaraço: \"EX\"\n"
  "${tela}")
host_flow_expect_rows("The items of note 501"
  "SELECT CODIGO_MATERIAL, QUANTIDADE_CONVERSAO, VALOR_MERCADORIA, UF_DESEMBARACO FROM VORTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = (SELECT SEQUENCIAL_NOTA_ENTRADA FROM VORTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 501) ORDER BY CODIGO_MATERIAL" [=[
CODIGO_MATERIAL | QUANTIDADE_CONVERSAO | VALOR_MERCADORIA | UF_DESEMBARACO
----------------+----------------------+------------------+---------------
            901 |                      |              850 |
            902 |                  100 |               50 | SP
(2 rows)
]=])
