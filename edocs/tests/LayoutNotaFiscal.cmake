# The note layouts on their own list: a new layout takes its key from the
# sequence and its name in upper case, is refused a template while it has no
# name, stores the template read from a file once it reads as a layout over
# the note's data, and is deleted from the list.
include(${CMAKE_CURRENT_LIST_DIR}/../../invoicing/tests/HostFlow.cmake)

set(template "${DB}.layout.json")
file(WRITE "${template}" [=[
{"papel": "A4", "margens": [5, 5, 5, 5], "dados": "RBpp_NotaFiscal",
 "titulo": {"altura": 10, "itens": [
   {"tipo": "campo", "campo": "NUMERO_NOTA", "x": 130, "y": 0, "largura": 30},
   {"tipo": "campo", "campo": "NOME_DESTINATARIO", "x": 0, "y": 5, "largura": 110}]}}
]=])
set(lixo "${DB}.lixo.txt")
file(WRITE "${lixo}" "nao sou layout\n")
# The scripts name the template (and a text file) where they were written.
function(script_com_template fonte destino)
  file(READ "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/${fonte}" texto)
  string(REPLACE "@TEMPLATE@" "${template}" texto "${texto}")
  string(REPLACE "@LIXO@" "${lixo}" texto "${texto}")
  file(WRITE "${destino}" "${texto}")
endfunction()

script_com_template(layout_nota_fiscal.script "${DB}.novo.script")
host_flow_run(EXPORT executa_layout_nota_fiscal SCRIPT "${DB}.novo.script")
host_flow_expect_seen("A layout without a name opens no template"
  "> click Abrir Arquivo\n<< error: É necessário preencher o campo Descrição! Por favor, verifique!\n")
host_flow_expect_seen("The named layout asks to store the template"
  "> answer [^\n]*layout\\.json\n<< confirmation: Deseja salvar as alterações\\?\n")
host_flow_expect_seen("The list shows the new layout"
  "\n +> +1\\| 3 \\| FORMULARIO DE TESTE \\|\n")
file(READ "${template}" esperado)
string(LENGTH "${esperado}" tamanho)
host_flow_expect_rows("The layout, its key from the sequence, its name in upper case, its template"
  "SELECT ID_LAYOUT_NOTA_FISCAL, DESCRICAO, LENGTH(LAYOUT) TAMANHO FROM VORTA_FIS.LAYOUT_NOTA_FISCAL WHERE ID_LAYOUT_NOTA_FISCAL = 3" "\
ID_LAYOUT_NOTA_FISCAL | DESCRICAO           | TAMANHO
----------------------+---------------------+--------
                    3 | FORMULARIO DE TESTE |     ${tamanho}
(1 row)
")

script_com_template(layout_nota_fiscal_lixo.script "${DB}.lixo.script")
host_flow_run(ON_SAME_DB EXPORT executa_layout_nota_fiscal SCRIPT "${DB}.lixo.script")
host_flow_expect_seen("A file that is no layout is refused in the clerk's words"
  "> answer [^\n]*lixo\\.txt\n<< error: Layout inválido: o arquivo não é um layout de relatório\\.\n")
host_flow_expect_rows("The stored template stays"
  "SELECT COUNT(*) LAYOUTS FROM VORTA_FIS.LAYOUT_NOTA_FISCAL WHERE ID_LAYOUT_NOTA_FISCAL = 3 AND LENGTH(LAYOUT) = ${tamanho}" [=[
LAYOUTS
-------
      1
(1 row)
]=])

script_com_template(layout_nota_fiscal_excluir.script "${DB}.excluir.script")
host_flow_run(ON_SAME_DB EXPORT executa_layout_nota_fiscal SCRIPT "${DB}.excluir.script")
host_flow_expect_seen("The stored template read again asks nothing"
  "Descrição: \"FORMULARIO DE TESTE\"\n.*> answer [^\n]*layout\\.json\n> click Sair\n")
host_flow_expect_rows("The layout is gone"
  "SELECT COUNT(*) LAYOUTS FROM VORTA_FIS.LAYOUT_NOTA_FISCAL WHERE ID_LAYOUT_NOTA_FISCAL = 3" [=[
LAYOUTS
-------
      0
(1 row)
]=])
