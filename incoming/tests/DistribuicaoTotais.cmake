# The distribution tab of an item shows its rows' values and sum as money,
# and what is distributed and what is left of the item.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
execute_process(
  COMMAND "${SQL}" --demo "${DB}"
          -e "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET OBJETO_CUSTO_ITEM_NOTA_ENTRADA = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "vorta-sql ended with ${status}:\n${errors}\n${output}")
endif()
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)

string(FIND "${console}" "> click Adiciona" adiciona)
string(SUBSTRING "${console}" 0 ${adiciona} antes)
host_flow_expect_seen("The tab did not show the whole item left to distribute"
  "\n *Distribuído R\\$ 0,00\n *A Distribuir R\\$ 850,00\n" "${antes}")
host_flow_last_show(tela)
if(tela MATCHES "\n *Tabela\n")
  message(FATAL_ERROR "A bare \"Tabela\" label shows outside the unified chart:\n${tela}")
endif()
host_flow_expect_seen("The row's value is not shown as money"
  "\\| 20 \\| Produção \\| 4100 \\| [^\n]*\\| 850,00 \\|\n" "${tela}")
host_flow_expect_seen("The grid's footer does not sum the values"
  "\n *footer: Valor 850,00\n" "${tela}")
host_flow_expect_seen("The tab does not show what is distributed and left"
  "\n *Distribuído R\\$ 850,00\n *A Distribuir R\\$ 0,00\n" "${tela}")
