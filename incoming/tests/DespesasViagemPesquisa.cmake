# The same search again (the search edit left, "Localizar" pressed twice)
# keeps the trip-expense list and the clerk's ticks: the expenses ticked are
# the ones written.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/MostradoApos.cmake)

# Supplier 901's three free expenses on company 1's account 41; note 501's
# category asks each item for its cost distribution.
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
execute_process(
  COMMAND "${SQL}" --demo "${DB}"
          -e "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET OBJETO_CUSTO_ITEM_NOTA_ENTRADA = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1"
          -e "INSERT INTO VORTA_FIS.CTE_VIAGEM_DESPESA (ID_CTE_VIAGEM_DESPESA, ID_CTE_VIAGEM, QUANTIDADE, DESPESA_VALOR, CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO, CODIGO_FORNECEDOR) VALUES (1, 1, 10, 100, 1, 20, 901)"
          -e "INSERT INTO VORTA_FIS.CTE_VIAGEM_DESPESA (ID_CTE_VIAGEM_DESPESA, ID_CTE_VIAGEM, DESPESA_VALOR, CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO, CODIGO_FORNECEDOR) VALUES (2, 1, 50, 1, 10, 901)"
          -e "INSERT INTO VORTA_FIS.CTE_VIAGEM_DESPESA (ID_CTE_VIAGEM_DESPESA, ID_CTE_VIAGEM, DESPESA_VALOR, CODIGO_CONTA_CONTABIL, CODIGO_FORNECEDOR) VALUES (3, 2, 30, 1, 901)"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "vorta-sql ended with ${status}:\n${errors}\n${output}")
endif()
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)

foreach(passo "cell grdDespesas 2 Selecionado 0" "click Localizar")
  mostrado_apos(tela "click Selecionar Todos" "${passo}" "show")
  host_flow_expect_seen("After \"${passo}\" the first expense is no longer ticked"
    "\n +1\\| \\[x\\] \\|[^\n]*\\| 100,00 \\|\n +(> +)?2\\| \\[ \\] \\|[^\n]*\\| 50,00 \\|\n"
    "${tela}")
  host_flow_expect_seen("After \"${passo}\" the total is not the first expense's"
    "\n  Total Selecionado:\n  00\\.000\\.100,00\n" "${tela}")
endforeach()
host_flow_expect_rows("The distribution rows written"
  "SELECT CODIGO_OBJETO_CUSTO, VALOR FROM VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA ORDER BY ID_OBJETO_CUSTO_ITEM_ENTRADA" [=[
CODIGO_OBJETO_CUSTO | VALOR
--------------------+------
                 20 |   100
(1 row)
]=])
host_flow_expect_rows("The expenses used"
  "SELECT ID_CTE_VIAGEM_DESPESA, CASE WHEN ID_OBJETO_CUSTO_ITEM_ENTRADA IS NULL THEN 'livre' ELSE 'usada' END USO FROM VORTA_FIS.CTE_VIAGEM_DESPESA ORDER BY 1" [=[
ID_CTE_VIAGEM_DESPESA | USO
----------------------+------
                    1 | usada
                    2 | livre
                    3 | livre
(3 rows)
]=])
