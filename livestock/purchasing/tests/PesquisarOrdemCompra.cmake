# The order list's search window, shown beside the list: the list shows
# the orders of the typed number, the checked situations and the adviser.
# The demo's order 2 is given to a second adviser, 602, first.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/HostFlow.cmake)

file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
execute_process(
  COMMAND "${SQL}" --demo "${DB}"
    -e "INSERT INTO VORTA_VEN.RELACIONAMENTO_ENTIDADE (ID_ENTIDADE, ID_TIPO_ENTIDADE) VALUES (602, 6)"
    -e "UPDATE VORTA_PEC.ORDEM_COMPRA_GADO SET ID_ENTIDADE_ACESSOR = 602 WHERE ID_ORDEM_COMPRA_GADO = 2"
  RESULT_VARIABLE status OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
if(NOT status EQUAL 0 OR NOT saida MATCHES "1 row.*1 row")
  message(FATAL_ERROR "The second adviser was not set up: ${saida}${erros}")
endif()
host_flow_run(ON_SAME_DB EXPORT executa_ordem_compra)

# What the list shows after each search: its planner's rows.
set(planner "DBPlanner2 \\(planner [^\n]*\n *\\| Dia \\| Posição \\| Item \\|\n")
host_flow_expect_seen("The search window did not come up beside the list"
  "> click Pesquisa\n== Pesquisa Ordem de Compra \\(TF_OrdemCompraPesquisa\\) ==")
host_flow_expect_seen("Order 3, approved, was found among the pending, closed and received"
  "> click Localizar\n> window Ordens de Compra de Matéria Prima\n[^>]*${planner}  \\[Fechar\\]")
host_flow_expect_seen("Order 3 was not found once the approved were checked"
  "> key F9\n> window Ordens de Compra de Matéria Prima\n[^>]*${planner} *> *1\\| [^\n]*O\\.C: Nº 3 /[^\n]*\n  \\[Fechar\\]")
host_flow_last_show(ultimo)
host_flow_expect_seen("The adviser's search did not list his one order"
  "${planner} *> *1\\| [^\n]*O\\.C: Nº 2 / [^\n]*Ass: Agropecuária Vale do[^\n]*\n  \\[Fechar\\]" "${ultimo}")
