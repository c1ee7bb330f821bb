# The price releases are a screen of the host's menu, and their sheet holds
# each row to the clerk's ranges joined per kind: with 0–5 % and 10–15 % a
# release of 7 % is within 0–15 %, one of 15,02 % is refused.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
set(preparo
  "UPDATE VORTA_VEN.FAIXA_LIBERACAO_PRECO SET PERCENTUAL_MAXIMO = 5 WHERE ID_FAIXA_LIBERACAO_PRECO = 1"
  "INSERT INTO VORTA_VEN.FAIXA_LIBERACAO_PRECO (ID_FAIXA_LIBERACAO_PRECO, PERCENTUAL_MINIMO, PERCENTUAL_MAXIMO, TIPO_FAIXA) VALUES (2, 10, 15, 'P')"
  "INSERT INTO VORTA_VEN.FAIXA_LIBERACAO_PRECO_USER (ID_FAIXA_LIBERACAO_PRECO, USUARIO) VALUES (2, 'DEMO')")
include(${CMAKE_CURRENT_LIST_DIR}/PreparaDemo.cmake)
host_flow_run(ON_SAME_DB EXPORT executa_liberacao_preco)
host_flow_expect_seen("The release beyond the ranges was not refused"
  "<< warning: Usuário não tem permissão de liberação de preço de 15,02%\n")
if(console MATCHES "<< warning: [^\n]*de 7,01%")
  message(FATAL_ERROR "A release within the joined ranges was refused:\n${console}")
endif()
host_flow_last_show(listing)
if(NOT listing MATCHES "Dianteiro Bovino \\|[^\n]*\\| 17,1100 \\|" OR NOT listing MATCHES "Traseiro Bovino \\|[^\n]*\\| 19,2000 \\|")
  message(FATAL_ERROR "The list does not show the sheet's releases:\n${listing}")
endif()
host_flow_expect_rows("The releases the sheet wrote"
  "SELECT P.CODIGO_PRODUTO, L.PRECO_ANTERIOR, L.PRECO_LIBERADO, L.LIBERADO_PRECO_FORA_ALCADA FORA FROM VORTA_VEN.LIBERACAO_PRECO L, VORTA_VEN.PRODUTO P WHERE P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO AND L.CODIGO_EMPRESA = 2 AND L.CODIGO_CLIENTE = 13 ORDER BY 1" [=[
CODIGO_PRODUTO | PRECO_ANTERIOR | PRECO_LIBERADO | FORA
---------------+----------------+----------------+-----
           101 |           22.5 |           19.2 |    0
           102 |           18.4 |          17.11 |    0
(2 rows)
]=])
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
