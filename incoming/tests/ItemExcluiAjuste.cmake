# Deleting an item whose material the note's physical reception adjusted
# takes that adjustment with it, as the clerk is told; the note's other
# materials and other notes keep theirs. The item and its adjustment go
# together or not at all.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

set(sai "${DB}.sai.script")
file(WRITE "${sai}" "click Sair\n")
host_flow_run(EXPORT executa_nota_entrada SCRIPT "${sai}")
host_flow_sql(
  "INSERT INTO VORTA_MAT.CONTA_CORRENTE_ESTOQUE_AJUSTE (ID_AJUSTE, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, QUANTIDADE, TIPO_MOVIMENTO) VALUES (1, 501, 901, 5, 'E')"
  "INSERT INTO VORTA_MAT.CONTA_CORRENTE_ESTOQUE_AJUSTE (ID_AJUSTE, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, QUANTIDADE, TIPO_MOVIMENTO) VALUES (2, 501, 902, 3, 'E')"
  "INSERT INTO VORTA_MAT.CONTA_CORRENTE_ESTOQUE_AJUSTE (ID_AJUSTE, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, QUANTIDADE, TIPO_MOVIMENTO) VALUES (3, 502, 901, 2, 'S')")
set(ajustes "SELECT ID_AJUSTE FROM VORTA_MAT.CONTA_CORRENTE_ESTOQUE_AJUSTE ORDER BY ID_AJUSTE")
set(itens "SELECT COUNT(*) ITENS FROM VORTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 501")

# The plant's database refuses the item's deletion: the adjustment stays.
find_program(SQLITE3 sqlite3 REQUIRED)
function(motor sql)
  execute_process(COMMAND "${SQLITE3}" "${DB}" "${sql}" RESULT_VARIABLE status ERROR_VARIABLE erros)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${sql}:\n${erros}")
  endif()
endfunction()
motor("CREATE TRIGGER ITEM_PRESO BEFORE DELETE ON \"VORTA_MAT.ITEM_ENTRADA\" \
BEGIN SELECT RAISE(ABORT, 'item bloqueado'); END;")
file(READ "${SCRIPT}" exclui)
string(REPLACE "answer yes\nshow\n" "answer yes\nanswer ok\nshow\n" recusada "${exclui}")
set(script "${DB}.recusada.script")
file(WRITE "${script}" "${recusada}")
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada SCRIPT "${script}")
host_flow_expect_seen("The refused deletion" "<< error: [^\n]*item bloqueado")
host_flow_expect_rows("The item a refused deletion kept" "${itens}" [=[
ITENS
-----
    1
(1 row)
]=])
host_flow_expect_rows("The adjustments a refused deletion kept" "${ajustes}" [=[
ID_AJUSTE
---------
        1
        2
        3
(3 rows)
]=])
motor("DROP TRIGGER ITEM_PRESO;")

host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)
host_flow_expect_seen("The adjustment's question"
  "<< confirmation: Atenção! Este item possui ajuste de recepção física, e caso seja excluído o ajuste será excluído também. Deseja Continuar\\?")
host_flow_expect_rows("The item deleted" "${itens}" [=[
ITENS
-----
    0
(1 row)
]=])
host_flow_expect_rows("The adjustments left" "${ajustes}" [=[
ID_AJUSTE
---------
        2
        3
(2 rows)
]=])
