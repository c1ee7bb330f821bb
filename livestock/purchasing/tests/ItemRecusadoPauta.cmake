# An item's pauta is that of the species saved: a stored item changed to a
# species without a pauta in the farm's state keeps none of the old one's,
# and a new item the day's quota refused leaves none of the refused
# species' pauta for its next save; the order's pauta total adds only the
# first item's.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/HostFlow.cmake)

function(prepara sql)
  execute_process(COMMAND "${SQL}" --db "${DB}" -e "${sql}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${sql}:\n${saida}${erros}")
  endif()
endfunction()
string(CONCAT itens
  "SELECT I.ID_ESPECIE_GADO ESPECIE, I.QUANTIDADE, I.VALOR_PAUTA, O.TOTAL_PAUTA "
  "FROM VORTA_PEC.ITEM_ORDEM_COMPRA_GADO I "
  "JOIN VORTA_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = I.ID_ORDEM_COMPRA_GADO "
  "WHERE I.ID_ORDEM_COMPRA_GADO = 1 ORDER BY 1")

host_flow_run(EXPORT executa_ordem_compra
              SCRIPT "${CMAKE_CURRENT_LIST_DIR}/item_especie_sem_pauta.script")
host_flow_expect_rows("The cow made a heifer kept the cow's pauta" "${itens}" [=[
ESPECIE | QUANTIDADE | VALOR_PAUTA | TOTAL_PAUTA
--------+------------+-------------+------------
      1 |         18 |        3200 |       57600
      3 |         10 |             |       57600
(2 rows)
]=])

# The day's quota is a hard limit, and only the heifer has one.
prepara("DELETE FROM VORTA_PEC.ITEM_ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = 1 AND ID_ESPECIE_GADO = 3")
prepara("UPDATE VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO SET VALIDAR_COTA_OC = 1, VALIDAR_COTA_METODO = 'G', COTA_ABATE_DATA_DIGITACAO = 0")
prepara("INSERT INTO VORTA_PEC.COTA_COMPRA_GADO (ID_COTA_COMPRA_GADO, CODIGO_EMPRESA, DATA) VALUES (1, 1, TRUNC(SYSDATE))")
prepara("INSERT INTO VORTA_PEC.ITEM_COTA_COMPRA_GADO (ID_ITEM_COTA_COMPRA_GADO, ID_COTA_COMPRA_GADO, ID_ESPECIE_GADO, UF, PRECO_AVISTA, PRECO_APRAZO) VALUES (1, 1, 3, 'MG', 1300, 1310)")
host_flow_run(ON_SAME_DB EXPORT executa_ordem_compra)
host_flow_expect_seen("The cow was not refused by the quota"
  "<< box \"Atenção\": Não existe Cota para esta data!")
host_flow_expect_rows("The refused cow left its pauta on the heifer" "${itens}" [=[
ESPECIE | QUANTIDADE | VALOR_PAUTA | TOTAL_PAUTA
--------+------------+-------------+------------
      1 |         18 |        3200 |       57600
      3 |          5 |             |       57600
(2 rows)
]=])

file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
