# A complement of the ICMS alone, for a company that takes the item's ICMS
# out of its PIS and COFINS bases: with no base typed, both stay at nothing
# and their values at 0, never below.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/NotaAvulsaComplementoDemo.cmake)

nota_avulsa_complemento_demo(
  "UPDATE VORTA_FIS.EMPRESA SET DEDUZ_ICMS_PIS = 1, DEDUZ_ICMS_COFINS = 1 WHERE CODIGO_EMPRESA = 1"
  "UPDATE VORTA.CONFIG_VORTA SET METODO_PIS_COFINS = 'METODO_B'")

host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa)
host_flow_expect_rows("The stored PIS and COFINS of the complement" [=[
SELECT I.VALOR_ICMS_NFE, I.BASE_CALCULO_PIS, I.VALOR_PIS_NFE, I.BASE_CALCULO_COFINS,
 I.VALOR_COFINS_NFE FROM VORTA_MAT.ITEM_NOTA_SERVICO I, VORTA_MAT.NOTA_SAIDA N
 WHERE N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA AND N.CODIGO_EMPRESA = 1
 AND N.SEQUENCIAL_NOTA_SAIDA < 80000]=] [=[
VALOR_ICMS_NFE | BASE_CALCULO_PIS | VALOR_PIS_NFE | BASE_CALCULO_COFINS | VALOR_COFINS_NFE
---------------+------------------+---------------+---------------------+-----------------
         11.34 |                  |               |                     |
(1 row)
]=])
