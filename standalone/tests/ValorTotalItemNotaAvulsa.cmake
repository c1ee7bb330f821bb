# A category set to enter items by their total value gives the typed total
# its unit price, the unit price edit shut; categories keep entering the
# unit price unless set so.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

file(WRITE "${DB}.abre.script" "click Sair\n")
host_flow_run(EXPORT ex_nota_avulsa SCRIPT "${DB}.abre.script")
file(REMOVE "${DB}.abre.script")
host_flow_expect_rows("A category as the plant has it"
  "SELECT COUNT(*) TOTAL FROM VORTA_VEN.CATEGORIA_PEDIDO WHERE LANCAR_ITEM_VALOR_TOTAL <> 0 OR LANCAR_ITEM_VALOR_TOTAL IS NULL" [=[
TOTAL
-----
    0
(1 row)
]=])
host_flow_sql_row(
  "UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET LANCAR_ITEM_VALOR_TOTAL = 1 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 40")

host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa)
host_flow_last_show(tela)
host_flow_expect_seen("The item form of a category entered by total"
  "Valor Unitário \\(disabled\\): \"3,33000000\".*Valor Total: \"100,00\"" "${tela}")
string(CONCAT query
  "SELECT I.PESO, I.VALOR_UNITARIO, I.VALOR_TOTAL FROM VORTA_MAT.ITEM_NOTA_SERVICO I, "
  "VORTA_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA "
  "AND N.CODIGO_EMPRESA = 1")
host_flow_expect_rows("The item entered by total" "${query}" [=[
PESO | VALOR_UNITARIO | VALOR_TOTAL
-----+----------------+------------
  30 |           3.33 |         100
(1 row)
]=])
