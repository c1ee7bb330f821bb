# The row being inserted on the release sheet: "Excluir" gives it up and
# deletes no stored release, not even the one of the row it was started
# from; and the blank row that Tab opens after it is dropped on the way out,
# so that "Sair" and Esc leave the sheet at the first press.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
host_flow_run(EXPORT executa_liberacao_preco)
host_flow_last_show(listing)
if(NOT listing MATCHES "\\| 101 \\| Traseiro Bovino \\|[^\n]*\\| 21,50 \\|" OR NOT listing MATCHES "\\| 102 \\| Dianteiro Bovino \\|[^\n]*\\| 17,50 \\|")
  message(FATAL_ERROR "A stored release went with the row given up:\n${listing}")
endif()
host_flow_expect_seen("Sair did not leave the sheet at the first press"
  "> key Tab\n> click Sair\n-- TF_LiberacaoPrecoProduto closed\n")
host_flow_expect_seen("Esc did not leave the sheet at the first press"
  "> key Tab\n> key Esc\n-- TF_LiberacaoPrecoProduto closed\n")
host_flow_expect_rows("The releases after the sheet"
  "SELECT P.CODIGO_PRODUTO, L.PRECO_LIBERADO, L.COMISSAO FROM VORTA_VEN.LIBERACAO_PRECO L, VORTA_VEN.PRODUTO P WHERE P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO AND L.ID_LIBERACAO_PRECO < 9000 ORDER BY 1" [=[
CODIGO_PRODUTO | PRECO_LIBERADO | COMISSAO
---------------+----------------+---------
           101 |           21.5 |        0
           102 |           17.5 |        0
           103 |             16 |        1
(3 rows)
]=])
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
