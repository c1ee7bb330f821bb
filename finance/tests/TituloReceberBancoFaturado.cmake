# A new title's bank locked by its species of bank collection leaves the
# invoiced title opened next with its bank and its bank search, by F3.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

file(WRITE "${DB}.abre.script" "click Sair\n")
host_flow_run(EXPORT executa_titulo_receber SCRIPT "${DB}.abre.script")
file(REMOVE "${DB}.abre.script")
host_flow_sql_row("UPDATE VORTA.CONFIG_VORTA SET CONTA_CORRENTE_TITULO_RECEBER = 1")

host_flow_run(ON_SAME_DB EXPORT executa_titulo_receber)
host_flow_last_show(faturado)
host_flow_expect_seen("The invoiced title's bank has its search"
  "\n  Banco: \"237\"\n  \\[Pesquisa\\] \\[b_banco\\]\n" "${faturado}")
host_flow_expect_seen("F3 in the bank opens the bank search"
  "> key F3\n== Pesquisa  \\(TF_PesquisaGlobal\\) ==")
