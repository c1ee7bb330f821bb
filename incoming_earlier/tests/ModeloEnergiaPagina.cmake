# The lower pages of the earlier incoming note follow the document model:
# the transport tab hidden by the change to an electricity bill hands the
# page to the energy tab, and the energy tab hidden by the change back hands
# it to the transport tab again, so the clerk is never left on a page
# without a tab.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

host_flow_run(EXPORT executa_nota_entrada SCRIPT "${CMAKE_CURRENT_LIST_DIR}/nota_entrada_recusada.script")
host_flow_sql("UPDATE VORTA.CONFIG_VORTA SET ATIVA_NOTA_ENTRADA_UNIFICADA = 0")
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)

foreach(caso
    "57|1|<Transporte>"
    "06|1|<Energia>"
    "57|2|<Transporte>")
  string(REPLACE "|" ";" caso "${caso}")
  list(GET caso 0 modelo)
  list(GET caso 1 vez)
  list(GET caso 2 pagina)
  host_flow_after(depois "> type \"Modelo Documento\" ${modelo}" ${vez})
  string(FIND "${depois}" "\nfocus: " fim)
  string(SUBSTRING "${depois}" 0 ${fim} tela)
  host_flow_expect_seen("Model ${modelo} (${vez}) left the lower pages elsewhere"
    "\n *PageControl2:  ${pagina}\n" "${tela}")
endforeach()
