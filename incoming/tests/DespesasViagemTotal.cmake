# The trip-expense form's total follows each tick and each value the clerk
# changes, and its grid ticks and sums as a tick box and a footer.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/MostradoApos.cmake)

include(${CMAKE_CURRENT_LIST_DIR}/DespesasViagemDemo.cmake)
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)

mostrado_apos(marcadas "tick grdDespesas 2" "show")
host_flow_expect_seen("The ticks are no tick boxes"
  "\n +1\\| \\[x\\] \\|[^\n]*\\| 100,00 \\|\n +> +2\\| \\[x\\] \\|[^\n]*\\| 50,00 \\|\n" "${marcadas}")
host_flow_expect_seen("The grid's footer does not sum the expenses"
  "\n *footer: Valor Despesa  180,00\n" "${marcadas}")
host_flow_expect_seen("Ticking 100,00 and 50,00 did not total 150,00"
  "\n  Total Selecionado:\n  00\\.000\\.150,00\n" "${marcadas}")
mostrado_apos(alterada "cell grdDespesas 2 \"Valor Despesa\" 55" "show")
host_flow_expect_seen("Lowering the second to 55,00 did not total 155,00"
  "\n  Total Selecionado:\n  00\\.000\\.155,00\n" "${alterada}")
host_flow_expect_rows("The distribution rows written"
  "SELECT CODIGO_OBJETO_CUSTO, VALOR, QUANTIDADE_COMBUSTIVEL FROM VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA ORDER BY ID_OBJETO_CUSTO_ITEM_ENTRADA" [=[
CODIGO_OBJETO_CUSTO | VALOR | QUANTIDADE_COMBUSTIVEL
--------------------+-------+-----------------------
                 20 |   100 |                     10
                 10 |    55 |
(2 rows)
]=])
host_flow_expect_rows("The expenses used"
  "SELECT ID_CTE_VIAGEM_DESPESA, DESPESA_VALOR, CASE WHEN ID_OBJETO_CUSTO_ITEM_ENTRADA IS NULL THEN 'livre' ELSE 'usada' END USO FROM VORTA_FIS.CTE_VIAGEM_DESPESA ORDER BY 1" [=[
ID_CTE_VIAGEM_DESPESA | DESPESA_VALOR | USO
----------------------+---------------+------
                    1 |           100 | usada
                    2 |            50 | usada
                    3 |            30 | livre
(3 rows)
]=])
