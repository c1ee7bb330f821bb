# The note's distribution lines from the grid's menu and keys, each value in
# cents as the table keeps it, and the titles' menu locked with their
# buttons while part of the note is left to distribute.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
execute_process(COMMAND "${SQL}" --demo "${DB}"
  -e "UPDATE VORTA.CONFIG_VORTA SET DATA_SISTEMA_CUSTO_NE = DATE '2026-01-01'"
  RESULT_VARIABLE status OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
if(NOT status EQUAL 0 OR NOT saida MATCHES "^1 row")
  message(FATAL_ERROR "The demo was not prepared:\n${saida}${erros}")
endif()
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)
# The console's lines up to the next command.
set(tela "(\n[^>][^\n]*)*")
string(FIND "${console}" "> focus grd_DistribuicaoCusto\n> key Ins" ins)
string(SUBSTRING "${console}" 0 ${ins} primeira)
host_flow_expect_seen("The line typed 500,005 reads 500,01 in the grid, its footer and the totals"
  "\\|  \\|  \\|  \\|  \\|  \\|  \\| 500,01 \\|\n +footer: Valor 500,01\n +menu: [^\n]*\n +Valor Nota: \"850,00\" \\(read-only\\)\n +Distribuído: \"500,01\" \\(read-only\\)\n +A Distribuir: \"349,99\" \\(read-only\\)\n"
  "${primeira}")
host_flow_expect_seen("The titles' menu is off with their buttons while 349,99 is left"
  "\n +menu: Adiciona \\(Ins\\) \\(disabled\\) \\| Modifica \\(Enter\\) \\(disabled\\) \\| Exclui \\(Ctrl\\+Del\\) \\(disabled\\)\n"
  "${primeira}")
host_flow_expect_seen("The distribution grid's menu"
  "\n +menu: Adiciona \\(Ins\\) \\| Modifica \\(Enter\\) \\| Exclui \\(Ctrl\\+Del\\)\n" "${primeira}")
host_flow_expect_seen("Ins added the rest, and the titles' menu is on once all is distributed"
  "> key Ins\n== Detalhes Distribuição Financeira [^\n]*${tela}\n  Valor: \"349,99\"${tela}\n> click Grava${tela}\n> show${tela}\n +footer: Valor 850,00${tela}\n +A Distribuir: \"0,00\" \\(read-only\\)\n +\\[Adiciona um novo registro\\]\n[^>]*\\| Vencimento \\| Título [^\n]*\n +footer: Valor 0,00\n +menu: Adiciona \\(Ins\\) \\| Modifica \\(Enter\\) \\| Exclui \\(Ctrl\\+Del\\)\n")
host_flow_expect_seen("The menu's \"Modifica\" opened the line of 500,01"
  "> menu grd_DistribuicaoCusto Modifica\n== Detalhes Distribuição Financeira [^\n]*${tela}\n  Valor: \"500,01\"\n")
host_flow_expect_seen("Ctrl+Del asked before deleting"
  "> key Ctrl\\+Del\n<< confirmation: Deseja excluir registro\\?")
host_flow_expect_rows("The line the clerk kept, as typed to the cent"
  "SELECT VALOR, ORIGEM FROM VORTA_MAT.NOTA_ENTRADA_CUSTO WHERE SEQUENCIAL_NOTA_ENTRADA = 501"
  [=[
VALOR  | ORIGEM
-------+-------
500.01 | M
(1 row)
]=])
