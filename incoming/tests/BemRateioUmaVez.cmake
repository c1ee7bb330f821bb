# An asset item is checked once per save: the distribution warning of an
# item whose cost is not yet distributed is shown once, and the item is
# stored as typed.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
execute_process(
  COMMAND "${SQL}" --demo "${DB}"
          -e "UPDATE VORTA_MAT.NOTA_ENTRADA SET SEQUENCIAL_CATEGORIA_ENTRADA = 2130 WHERE NOTA_ENTRADA = 501"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "vorta-sql ended with ${status}:\n${errors}\n${output}")
endif()
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)

host_flow_expect_seen("The item's save did not end after one distribution warning"
  "> click Grava\n<< warning: O total do rateio custo \\( 0,00 \\) não confere com o \n[^\n]*5\\.000,00[^\n]*\n   answers: ok\n> answer ok\n-- TF_Nota_Entrada_Detalhe_Item_Novo closed\n")
host_flow_expect_rows("The asset item"
  "SELECT CODIGO_MATERIAL, QUANTIDADE_UND, VALOR_MERCADORIA, DESCRICAO_BEM FROM VORTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 501" [=[
CODIGO_MATERIAL | QUANTIDADE_UND | VALOR_MERCADORIA | DESCRICAO_BEM
----------------+----------------+------------------+-------------------
            901 |              1 |             5000 | BALANÇA RODOVIÁRIA
(1 row)
]=])
