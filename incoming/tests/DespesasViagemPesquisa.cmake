# The same search again (the search edit left, "Localizar" pressed twice)
# keeps the trip-expense list and the clerk's ticks: the expenses ticked are
# the ones written.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/MostradoApos.cmake)

include(${CMAKE_CURRENT_LIST_DIR}/DespesasViagemDemo.cmake)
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
