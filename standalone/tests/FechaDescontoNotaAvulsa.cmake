# A note whose items carry discounts closes for emission: the database
# checks the items' gross values in cents against the products total, also
# when a percentage leaves half a cent of discount.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

host_flow_run(EXPORT ex_nota_avulsa)
string(CONCAT query
  "SELECT N.TOTAL_PRODUTOS, N.DESCONTO_VALOR, N.VALOR_TOTAL, N.SITUACAO, "
  "(SELECT COUNT(1) FROM VORTA_MAT.NOTA_SAIDA_DIVERGENCIA D "
  "WHERE D.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA) DIVERGENCIAS "
  "FROM VORTA_MAT.NOTA_SAIDA N WHERE N.CODIGO_EMPRESA = 1 AND N.ORIGEM = 'M' "
  "AND N.SEQUENCIAL_NOTA_SAIDA < 80000 ORDER BY N.SEQUENCIAL_NOTA_SAIDA")
host_flow_expect_rows("The notes with discounted items" "${query}" [=[
TOTAL_PRODUTOS | DESCONTO_VALOR | VALOR_TOTAL | SITUACAO | DIVERGENCIAS
---------------+----------------+-------------+----------+-------------
         42.35 |             10 |       32.35 | G        |            0
           100 |              5 |          95 | G        |            0
         12.35 |           1.24 |       11.11 | G        |            0
         24.68 |           2.46 |       22.22 | G        |            0
(4 rows)
]=])
