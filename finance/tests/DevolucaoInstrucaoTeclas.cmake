# The batch screen's keys and its dialog's checks in a return of two titles:
# Ins adds and Ctrl+Del removes, the rows follow the list whatever order
# the titles were picked in, a mistyped complement keeps the clerk in its
# field with the dialog's own words, and confirming clears the entry.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/DevolucaoInstrucaoDemo.cmake)

devolucao_instrucao_demo(SEGUNDO_TITULO
  "UPDATE VORTA_FIN.PARAMETROS SET CODIGO_INSTRUCAO_PARCIAL = 6, INSTRUCAO_PARCIAL_DEPOSITO = 6 WHERE CODIGO_EMPRESA = 1")

host_flow_run(ON_SAME_DB EXPORT executa_devolucao_mercadoria)

# What the console showed up to the next command.
function(ate_o_proximo out texto)
  string(FIND "${texto}" "\n> " fim)
  string(SUBSTRING "${texto}" 0 ${fim} texto)
  set(${out} "${texto}" PARENT_SCOPE)
endfunction()

host_flow_after(ins "> key Ins" 1)
host_flow_expect_seen("Ins adds: the dialog opens"
  "^== Detalhes Instrução \\(TF_Instrucao_Titulo_Detalhe\\) ==\n" "${ins}")
host_flow_after(numero "> answer ok" 2)
ate_o_proximo(numero "${numero}")
host_flow_expect_seen("A complement that is no number keeps the clerk in its field"
  "== Detalhes Instrução[^\n]*\n.*\nfocus: Complemento$" "${numero}")
host_flow_after(ordem "> show" 2)
ate_o_proximo(ordem "${ordem}")
host_flow_expect_seen("The rows follow the list, not the picking"
  "GridInstrucoes \\(grid\\) \\(read-only\\)\n[^\n]*\n[ >]*1\\| 2 \\| 2-1 \\|[^\n]*\\| 10 \\|[^\n]*\n[ >]*2\\| 80007 \\| 2-2 \\|"
  "${ordem}")
host_flow_after(removida "> key Ctrl+Del" 1)
ate_o_proximo(removida "${removida}")
host_flow_expect_seen("Ctrl+Del removes the current row"
  "GridInstrucoes \\(grid\\) \\(read-only\\)\n[^\n]*\n[ >]*1\\| 2 \\| 2-1 \\|[^\n]*\nhidden:" "${removida}")
host_flow_after(data "> type Complemento \"31/02/2027\"" 1)
host_flow_expect_seen("A date that is none is refused in the dialog's words"
  "^> click OK\n<< error: Data inválida\\. Por favor, verifique!\n" "${data}")
host_flow_after(data "> show" 4)
ate_o_proximo(data "${data}")
host_flow_expect_seen("and the clerk stays in the field"
  "== Detalhes Instrução[^\n]*\n.*\nfocus: Complemento$" "${data}")
host_flow_after(limpa "> show" 5)
ate_o_proximo(limpa "${limpa}")
host_flow_expect_seen("Confirming clears the instruction typed"
  "\n  Instrução: \"\"\n  \\[Pesquisa\\]\n  < Nenhum >\n" "${limpa}")

string(CONCAT query
  "SELECT SEQUENCIAL_TITULO_RECEBER TITULO, CODIGO_INSTRUCAO_COBRANCA CODIGO, COMPLEMENTO "
  "FROM VORTA_FIN.INSTRUCAO_TITULO ORDER BY SEQUENCIAL_INSTRUCAO_RECEBER")
host_flow_expect_rows("Each title gets its own instruction" "${query}" [=[
TITULO | CODIGO | COMPLEMENTO
-------+--------+------------
     2 |      6 | 10
 80007 |      9 | 28/02/2027
(2 rows)
]=])
