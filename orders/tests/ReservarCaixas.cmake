# Boxes are not limited by the item's quantity: the three boxes of the
# forequarter in the branch's chamber are all reserved for an item of two
# units, and the item misses nothing.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
set(preparo
  "UPDATE VORTA_RH.FUNCIONARIO SET VISUALIZA_CRITERIO_EXPEDICAO = 1 WHERE USERNAME = 'DEMO'"
  "UPDATE VORTA_VEN.PRODUTO SET PRINCIPAL = 1, TEMPO_INCUBACAO = 0 WHERE CODIGO_PRODUTO = 102"
  "INSERT INTO VORTA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA) VALUES (902, 2)"
  "INSERT INTO VORTA_MAT.CAMARA (ID_CAMARA, CODIGO_CAMARA, DESCRICAO, NAO_DISPONIVEL_VENDA) VALUES (1, 1, 'Câmara 1', 0)"
  "INSERT INTO VORTA_MAT.ENDERECO_ALMOXARIFADO (ID_ENDERECO_ALMOXARIFADO, DESCRICAO, ID_CAMARA, CODIGO_ALMOXARIFADO) VALUES (1, 'Rua A', 1, 902)"
  "INSERT INTO VORTA_PCP.PALLET (ID_PALLET, ID_ENDERECO_ALMOXARIFADO, SITUACAO) VALUES (1, 1, 'C')"
  "INSERT INTO VORTA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, NUMERO_CAIXA, SEQUENCIAL_PRODUTO, QUANTIDADE, DATA_PRODUCAO, ID_PALLET, EXPEDIDO, CANCELADO) SELECT 7000 + N, 7000 + N, P.SEQUENCIAL_PRODUTO, 20, SYSDATE - 2, 1, 0, 0 FROM VORTA_VEN.PRODUTO P, (SELECT 1 N FROM DUAL UNION ALL SELECT 2 FROM DUAL UNION ALL SELECT 3 FROM DUAL) T WHERE P.CODIGO_PRODUTO = 102"
  "UPDATE VORTA_VEN.ITEM_PEDIDO SET QUANTIDADE = 2 WHERE SEQUENCIAL_PEDIDO = (SELECT SEQUENCIAL_PEDIDO FROM VORTA_VEN.PEDIDO WHERE NUMERO_PEDIDO = 5011) AND SEQUENCIAL_PRODUTO = (SELECT SEQUENCIAL_PRODUTO FROM VORTA_VEN.PRODUTO WHERE CODIGO_PRODUTO = 102)")
set(database --demo "${DB}")
foreach(comando IN LISTS preparo)
  execute_process(COMMAND "${SQL}" ${database} -e "${comando}"
    RESULT_VARIABLE status OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
  if(NOT status EQUAL 0 OR NOT saida MATCHES "row")
    message(FATAL_ERROR "The demo was not prepared: ${comando}\n${saida}${erros}")
  endif()
  set(database --db "${DB}")
endforeach()
host_flow_run(ON_SAME_DB)
host_flow_last_show(listing)
if(NOT listing MATCHES "cxGridReservaCaixa \\(grid\\)\n[^\n]*\n[^\n]*\\| 7001 \\|[^\n]*\n[^\n]*\\| 7002 \\|[^\n]*\n[^\n]*\\| 7003 \\|"
   OR NOT listing MATCHES "Faltam:\n *0\n")
  message(FATAL_ERROR "The item does not hold the three boxes:\n${listing}")
endif()
host_flow_expect_rows("The boxes reserved"
  "SELECT R.ID_LOTE_ENTRADA CAIXA FROM VORTA_VEN.ITEM_RESERVA_CAIXA R ORDER BY 1" [=[
CAIXA
-----
 7001
 7002
 7003
(3 rows)
]=])
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
