# The discount typed on an item stays the item's: the note's own discount
# is what the database spreads over the items, and the note's total takes
# both.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

file(WRITE "${DB}.nota.script" [=[
click Novo
type Categoria 40
leave
type Cliente 11
leave
type "Valor Produtos" 100
leave
type Espécie NFe
leave
click Grava
click Sair
]=])
host_flow_run(EXPORT ex_nota_avulsa SCRIPT "${DB}.nota.script")
file(REMOVE "${DB}.nota.script")
host_flow_sql_row([=[
INSERT INTO VORTA_MAT.NOTA_SAIDA_DESCONTO (ID_NOTA_SAIDA_DESCONTO, SEQUENCIAL_NOTA_SAIDA, VALOR, TIPO)
SELECT 1, N.SEQUENCIAL_NOTA_SAIDA, 10, 'PR' FROM VORTA_MAT.NOTA_SAIDA N
 WHERE N.CODIGO_EMPRESA = 1 AND N.ORIGEM = 'M' AND N.SEQUENCIAL_NOTA_SAIDA < 80000]=])

host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa)
string(CONCAT query
  "SELECT I.CODIGO_PRODUTO PRODUTO, I.VALOR_TOTAL, NVL(I.DESCONTO_VALOR, 0) DESCONTO_VALOR, "
  "NVL(I.DESCONTO_PERCENTUAL, 0) PERCENTUAL, I.DESCONTO RATEIO "
  "FROM VORTA_MAT.ITEM_NOTA_SERVICO I, VORTA_MAT.NOTA_SAIDA N "
  "WHERE N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA AND N.CODIGO_EMPRESA = 1 "
  "ORDER BY I.CODIGO_PRODUTO")
host_flow_expect_rows("The items' discounts" "${query}" [=[
PRODUTO | VALOR_TOTAL | DESCONTO_VALOR | PERCENTUAL | RATEIO
--------+-------------+----------------+------------+-------
    101 |          95 |              5 |          5 |   4.87
    102 |         100 |              0 |          0 |   5.13
(2 rows)
]=])
host_flow_expect_rows("The note's totals"
  "SELECT TOTAL_PRODUTOS, DESCONTO_VALOR, VALOR_TOTAL FROM VORTA_MAT.NOTA_SAIDA WHERE CODIGO_EMPRESA = 1 AND ORIGEM = 'M' AND SEQUENCIAL_NOTA_SAIDA < 80000" [=[
TOTAL_PRODUTOS | DESCONTO_VALOR | VALOR_TOTAL
---------------+----------------+------------
           200 |             15 |         185
(1 row)
]=])
