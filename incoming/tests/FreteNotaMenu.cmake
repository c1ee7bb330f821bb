# A freight note's links to the goods notes, added and deleted from the
# grid's menu and keys; a number that is no number is named as typed.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
execute_process(COMMAND "${SQL}" --demo "${DB}"
  -e "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET FRETE = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 2"
  -e "UPDATE VORTA_MAT.NOTA_ENTRADA SET SEQUENCIAL_CATEGORIA_ENTRADA = 2 WHERE SEQUENCIAL_NOTA_ENTRADA = 502"
  RESULT_VARIABLE status OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
if(NOT status EQUAL 0 OR NOT saida MATCHES "^1 row[^\n]*\n1 row")
  message(FATAL_ERROR "The demo was not prepared:\n${saida}${erros}")
endif()
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)
host_flow_expect_seen("The letter typed as the number is named"
  "> click Grava\n<< error: 'abc' não é um número de nota válido!\n")
# What the console showed after the number was typed and saved at once.
string(FIND "${console}" "> type \"Nota Entrada\" 501\n> click Grava\n" inicio)
string(SUBSTRING "${console}" ${inicio} -1 gravado)
string(FIND "${gravado}" "\n> focus" fim)
string(SUBSTRING "${gravado}" 0 ${fim} gravado)
host_flow_expect_seen("The link saved straight from the number, the grid's menu shown"
  "\n +> +1\\| NFE \\| 501 \\| 1 \\| 901 \\|[^\n]*\n +menu: Adiciona \\(Ins\\) \\| Exclui \\(Ctrl\\+Del\\)\n"
  "${gravado}")
host_flow_expect_seen("Ctrl+Del asked before deleting"
  "> key Ctrl\\+Del\n<< confirmation: Deseja excluir registro\\?")
host_flow_expect_seen("Ins opened the freight dialog again"
  "> key Ins\n== Rateio de Frete ")
host_flow_expect_rows("The link, deleted and added again: one"
  "SELECT SEQUENCIAL_NOTA_FRETE, SEQUENCIAL_NOTA_ENTRADA FROM VORTA_MAT.FRETE_NOTA_ENTRADA"
  [=[
SEQUENCIAL_NOTA_FRETE | SEQUENCIAL_NOTA_ENTRADA
----------------------+------------------------
                  502 |                     501
(1 row)
]=])
