# A stored release keeps the forecast quantity it was made with: opening it
# again from the order changes its price on the same release, and looking
# at it from the release list asks nothing on the way out.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
host_flow_run()
host_flow_last_show(listing)
if(NOT listing MATCHES "Quantidade Prevista[^\n]*: \"450,5\"")
  message(FATAL_ERROR "The release reopened without its quantity:\n${listing}")
endif()
host_flow_expect_rows("The item's releases"
  "SELECT PRECO_LIBERADO, PESO_MINIMO_LIBERACAO FROM VORTA_VEN.LIBERACAO_PRECO WHERE SEQUENCIAL_ITEM_PEDIDO = 22" [=[
PRECO_LIBERADO | PESO_MINIMO_LIBERACAO
---------------+----------------------
          17.2 |                 450.5
(1 row)
]=])
host_flow_run(ON_SAME_DB EXPORT executa_liberacao_preco
  SCRIPT ${CMAKE_CURRENT_LIST_DIR}/liberacao_olhada.script)
host_flow_last_show(listing)
if(NOT listing MATCHES "Quantidade Prevista[^\n]*: \"450,5\"")
  message(FATAL_ERROR "The release opened from the list without its quantity:\n${listing}")
endif()
if(console MATCHES "<< confirmation")
  message(FATAL_ERROR "Leaving a release nobody changed asked a question:\n${console}")
endif()
host_flow_expect_rows("The release after it was looked at"
  "SELECT PRECO_LIBERADO, PESO_MINIMO_LIBERACAO FROM VORTA_VEN.LIBERACAO_PRECO WHERE SEQUENCIAL_ITEM_PEDIDO = 22" [=[
PRECO_LIBERADO | PESO_MINIMO_LIBERACAO
---------------+----------------------
          17.2 |                 450.5
(1 row)
]=])
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
