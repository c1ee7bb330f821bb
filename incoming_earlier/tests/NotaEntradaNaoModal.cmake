# The modeless call of the earlier incoming-note list shows the list, is
# worked until the clerk leaves it and ends cleanly: the list is gone
# before the library lets go of its database.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

host_flow_run(EXPORT executa_nota_entrada SCRIPT "${CMAKE_CURRENT_LIST_DIR}/nota_entrada_recusada.script")
host_flow_sql("UPDATE VORTA.CONFIG_VORTA SET ATIVA_NOTA_ENTRADA_UNIFICADA = 0")
host_flow_run(ON_SAME_DB NO_MODAL EXPORT executa_nota_entrada)

host_flow_last_show(listing)
host_flow_expect_seen("The list" "== [^\n]*\\(TF_Nota_Entrada\\) ==.*\\| 7702 \\|" "${listing}")
host_flow_expect_seen("The list closed" "> click Sair\n-- TF_Nota_Entrada closed\n")
if(console MATCHES "<< ")
  message(FATAL_ERROR "A message after the list:\n${console}")
endif()
