# Note 501's cost, on a plant whose cost system started this year: the
# item's average cost in its six decimals; the note's empenho and cost object
# typed by their labels on "Contábil" and stored with the note; its value
# distributed in two lines, each dialog starting on the value, every amount
# in cents and the grid's footer adding them up.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
# The demo's item gets its unit cost; note 7702's item, of the same material
# now, has none and so tells nothing of the average.
execute_process(COMMAND "${SQL}" --demo "${DB}"
  -e "UPDATE VORTA.CONFIG_VORTA SET DATA_SISTEMA_CUSTO_NE = DATE '2026-01-01', UTILIZA_OBJETO_CUSTO_ENTRADA = 1"
  -e "UPDATE VORTA_MAT.ITEM_ENTRADA SET VALOR_UNITARIO = CASE SEQUENCIAL_NOTA_ENTRADA WHEN 501 THEN 0.85 END, CODIGO_MATERIAL = 901"
  RESULT_VARIABLE status OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
if(NOT status EQUAL 0 OR NOT saida MATCHES "^1 row.*\n2 row")
  message(FATAL_ERROR "The demo was not prepared:\n${saida}${erros}")
endif()
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)

# What the console printed from the n-th "> click b_AdicionaCusto" to the
# command after its show.
function(dialogo out vez)
  set(resto "${console}")
  foreach(i RANGE 1 ${vez})
    string(FIND "${resto}" "> click b_AdicionaCusto\n" inicio)
    math(EXPR inicio "${inicio} + 24")
    string(SUBSTRING "${resto}" ${inicio} -1 resto)
  endforeach()
  string(FIND "${resto}" "\n> type" fim)
  string(FIND "${resto}" "\n> click" clique)
  if(fim EQUAL -1 OR (clique GREATER -1 AND clique LESS fim))
    set(fim ${clique})
  endif()
  string(SUBSTRING "${resto}" 0 ${fim} resto)
  set(${out} "${resto}" PARENT_SCOPE)
endfunction()

host_flow_expect_seen("The item's average cost, in six decimals, of the entry with a cost"
  "\\| Custo Médio \\| CFOP \\|\n +> +1\\| \\[ \\] \\| 901 \\|[^\n]*\\| 0,850000 \\|  \\|\n")
host_flow_expect_seen("The note's empenho and cost object are typed by their labels"
  "> type Empenho 4100\n> leave\n> type \"Objeto Custo\" 20\n> leave\n> show\n")
dialogo(primeiro 1)
host_flow_expect_seen("The first line proposes the whole value, in cents, and starts on it"
  "\n  Valor: \"850,00\"\n  Distribuído R\\$: \"0,00\"\n  A Distribuir R\\$: \"850,00\"\nfocus: Valor\n"
  "${primeiro}")
host_flow_expect_seen("The grid and the totals in cents, the footer adding the lines"
  "\\| Valor \\|\n +> +1\\| 4100 \\| Insumos de produção \\| 20 \\| Produção \\|  \\|  \\| 500,00 \\|\n +footer: Valor 500,00\n +menu: Adiciona \\(Ins\\) \\| Modifica \\(Enter\\) \\| Exclui \\(Ctrl\\+Del\\)\n +Valor Nota: \"850,00\" \\(read-only\\)\n +Distribuído: \"500,00\" \\(read-only\\)\n +A Distribuir: \"350,00\" \\(read-only\\)\n")
dialogo(segundo 2)
host_flow_expect_seen("The second line starts on the value as well, the remainder proposed"
  "\n  Valor: \"350,00\"\n  Distribuído R\\$: \"500,00\"\n  A Distribuir R\\$: \"350,00\"\nfocus: Valor\n"
  "${segundo}")
host_flow_expect_seen("Both lines, the footer their sum"
  "\n +footer: Valor 850,00\n +menu: Adiciona \\(Ins\\) \\| Modifica \\(Enter\\) \\| Exclui \\(Ctrl\\+Del\\)\n +Valor Nota: \"850,00\" \\(read-only\\)\n +Distribuído: \"850,00\" \\(read-only\\)\n +A Distribuir: \"0,00\" \\(read-only\\)\n")

host_flow_expect_rows("The note's own empenho and cost object"
  "SELECT CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO FROM VORTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 501"
  [=[
CODIGO_EMPENHO | CODIGO_OBJETO_CUSTO
---------------+--------------------
          4100 |                  20
(1 row)
]=])
host_flow_expect_rows("The two lines of the distribution"
  "SELECT CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR, ORIGEM FROM VORTA_MAT.NOTA_ENTRADA_CUSTO WHERE SEQUENCIAL_NOTA_ENTRADA = 501 ORDER BY ID_NOTA_ENTRADA_CUSTO"
  [=[
CODIGO_EMPENHO | CODIGO_OBJETO_CUSTO | VALOR | ORIGEM
---------------+---------------------+-------+-------
          4100 |                  20 |   500 | M
               |                     |   350 | M
(2 rows)
]=])
