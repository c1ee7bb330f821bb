# The list of receivable titles as the clerk works its search panel: the
# "Gerado" cell offers its button, with its hint, only on a title whose
# boleto the batch refused; picking a company lists that company's titles
# at once; F9 searches as "Pesquisar" does.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

file(WRITE "${DB}.abre.script" "click Sair\n")
host_flow_run(EXPORT executa_titulo_receber SCRIPT "${DB}.abre.script")
file(REMOVE "${DB}.abre.script")
host_flow_sql(
  "INSERT INTO VORTA_FIN.TITULO_RECEB_INCONSISTENCIA (ID_TITULO_RECEB_INCONSISTENCIA, SEQUENCIAL_TITULO_RECEBER, MENSAGEM) VALUES (1, 80001, 'Conta corrente sem carteira')")

host_flow_run(ON_SAME_DB EXPORT executa_titulo_receber)
host_flow_after(sobre "> hover cxGrid1 3 Gerado" 1)
string(FIND "${sobre}" "> hover cxGrid1 5 Gerado" fim)
string(SUBSTRING "${sobre}" 0 ${fim} sobre)
host_flow_expect_seen("The refused title's \"Gerado\" cell shows its hint"
  "\n +3\\| 2 \\| 80001 \\|[^\n]*\\| Não \\|\n.*\nhint: \"Visualizar as inconsistências\"\n" "${sobre}")
host_flow_after(sobre "> hover cxGrid1 5 Gerado" 1)
string(FIND "${sobre}" "> click cxGrid1 3 Gerado" fim)
string(SUBSTRING "${sobre}" 0 ${fim} sobre)
host_flow_expect_seen("A title without inconsistencies shows no hint" "\nfocus: " "${sobre}")
if(sobre MATCHES "hint:")
  message(FATAL_ERROR "A title without inconsistencies shows a hint:\n${sobre}")
endif()
host_flow_expect_seen("The button shows the title's inconsistencies"
  "> click cxGrid1 3 Gerado\n== Detalhes Inconsistência[^\n]*\n.*\n   >   1\\| Conta corrente sem carteira \\|\n")

host_flow_after(empresa "> select Empresa \"(02) Frigorífico Modelo Ltda - Filial Goiânia\"" 1)
string(FIND "${empresa}" "> select Campo Chave" fim)
string(SUBSTRING "${empresa}" 0 ${fim} empresa)
host_flow_expect_seen("The company picked lists its own titles"
  "Empresa: \"\\(02\\) [^\n]*\n.*\\| Gerado \\|\n   >   1\\| 2 \\| 80001 \\|[^\n]*\n       2\\| 2 \\| 80002 \\|"
  "${empresa}")
if(empresa MATCHES "\\| 1 \\| 1 \\| DUP \\|")
  message(FATAL_ERROR "The company picked still lists the head office's titles:\n${empresa}")
endif()

host_flow_after(f9 "> key F9" 1)
host_flow_expect_seen("F9 searches the key typed"
  "\\| Gerado \\|\n   >   1\\| 2 \\| 80003 \\|[^\n]*\n    buttons: \"Gerado\"\n" "${f9}")

# 80003 has no inconsistency: its cell has no button to press.
file(WRITE "${DB}.sem_botao.script" "click cxGrid1 5 Gerado\n")
execute_process(
  COMMAND "${HOST}" --db "${DB}" --script "${DB}.sem_botao.script" "${LIBRARY}" executa_titulo_receber
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
file(REMOVE "${DB}.sem_botao.script")
if(NOT status EQUAL 2 OR NOT "${output}${errors}" MATCHES "shows no button")
  message(FATAL_ERROR "The \"Gerado\" cell of 80003 has a button (${status}):\n${errors}\n${output}")
endif()
