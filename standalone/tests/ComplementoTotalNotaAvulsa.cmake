# A complementary note entered by the item's total keeps its total in cents:
# the IPI of a rate on the weight adds a third decimal it does not keep.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/NotaAvulsaComplementoDemo.cmake)

nota_avulsa_complemento_demo(POR_TOTAL)

host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa)
host_flow_expect_rows("The complement's totals" [=[
SELECT N.TOTAL_PRODUTOS, N.VALOR_IPI, N.VALOR_TOTAL FROM VORTA_MAT.NOTA_SAIDA N
 WHERE N.CODIGO_EMPRESA = 1 AND N.ORIGEM = 'M' AND N.SEQUENCIAL_NOTA_SAIDA < 80000]=] [=[
TOTAL_PRODUTOS | VALOR_IPI | VALOR_TOTAL
---------------+-----------+------------
           100 |         5 |         105
(1 row)
]=])
