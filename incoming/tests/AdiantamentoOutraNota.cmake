# An advance attached to one note is not offered to the next note of the
# same supplier, nor taken away from the first.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
# Note 502 is of note 501's supplier; the purchase category refuses a note
# whose orders were issued after it, which the demo's order of note 501,
# issued on the note's day, is not.
execute_process(COMMAND "${SQL}" --demo "${DB}"
  -e "UPDATE VORTA_MAT.NOTA_ENTRADA SET CODIGO_FORNECEDOR = 901 WHERE SEQUENCIAL_NOTA_ENTRADA = 502"
  -e "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET VALIDAR_EMISSAO_ORDEM_COMPRA = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1"
  RESULT_VARIABLE status OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
if(NOT status EQUAL 0 OR NOT saida MATCHES "^1 row[^\n]*\n1 row[^\n]*\n$")
  message(FATAL_ERROR "The demo was not prepared:\n${saida}${erros}")
endif()
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)
# The console's lines up to the next command.
set(tela "(\n[^>][^\n]*)*")
host_flow_expect_seen("Note 502 proposed its whole value, without the advance dialog"
  "> row grd_NotasEntrada 1${tela}\n> click Altera${tela}\n> select PageControl1 Financeiro${tela}\n> click Adiciona um novo registro\n== Título Pagar Detalhe [^\n]*${tela}\n  Valor: \"240,00\"\n")
host_flow_expect_rows("The advance stays with note 501"
  "SELECT NUMERO_TITULO, SEQUENCIAL_NOTA_ENTRADA FROM VORTA_FIN.TITULO_PAGAR WHERE NUMERO_TITULO = 'AD-901'"
  [=[
NUMERO_TITULO | SEQUENCIAL_NOTA_ENTRADA
--------------+------------------------
AD-901        |                     501
(1 row)
]=])
