# The trip-expense form's total follows each tick and each value the clerk
# changes, and its grid ticks and sums as a tick box and a footer.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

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

# What the clerk saw after each change: the console from the command on.
function(visto_apos comando out)
  string(FIND "${console}" "${comando}\n> show\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The flow never ran ${comando}:\n${console}")
  endif()
  string(SUBSTRING "${console}" ${at} -1 resto)
  string(FIND "${resto}" "\nfocus:" fim)
  string(SUBSTRING "${resto}" 0 ${fim} tela)
  set(${out} "${tela}" PARENT_SCOPE)
endfunction()

visto_apos("> tick grdDespesas 2" marcadas)
host_flow_expect_seen("The ticks are no tick boxes"
  "\n +1\\| \\[x\\] \\|[^\n]*\\| 100,00 \\|\n +> +2\\| \\[x\\] \\|[^\n]*\\| 50,00 \\|\n" "${marcadas}")
host_flow_expect_seen("The grid's footer does not sum the expenses"
  "\n *footer: Valor Despesa  180,00\n" "${marcadas}")
host_flow_expect_seen("Ticking 100,00 and 50,00 did not total 150,00"
  "\n  Total Selecionado:\n  00\\.000\\.150,00\n" "${marcadas}")
visto_apos("> cell grdDespesas 2 \"Valor Despesa\" 55" alterada)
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
