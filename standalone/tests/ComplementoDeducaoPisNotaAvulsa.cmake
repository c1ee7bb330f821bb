# On a complementary note the PIS base is typed and the company takes the
# item's ICMS out of it: once, however often the item is opened again and
# recomputed.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/NotaAvulsaComplementoDemo.cmake)

nota_avulsa_complemento_demo(
  "UPDATE VORTA_FIS.EMPRESA SET DEDUZ_ICMS_PIS = 1 WHERE CODIGO_EMPRESA = 1"
  "UPDATE VORTA.CONFIG_VORTA SET METODO_PIS_COFINS = 'METODO_B'")

host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa)
host_flow_last_show(pis)
host_flow_expect_seen("The PIS base after the reopen" "\n *Base Cálculo[^\n]*: \"38,66\"\n" "${pis}")
host_flow_expect_rows("The stored PIS of the complement" [=[
SELECT I.VALOR_ICMS_NFE, I.BASE_CALCULO_PIS, I.VALOR_PIS_NFE FROM VORTA_MAT.ITEM_NOTA_SERVICO I,
 VORTA_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA
 AND N.CODIGO_EMPRESA = 1 AND N.SEQUENCIAL_NOTA_SAIDA < 80000]=] [=[
VALOR_ICMS_NFE | BASE_CALCULO_PIS | VALOR_PIS_NFE
---------------+------------------+--------------
         11.34 |            38.66 |          0.64
(1 row)
]=])
