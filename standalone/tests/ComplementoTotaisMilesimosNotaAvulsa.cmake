# Items entered by their totals with a third decimal close the complementary
# note: the check adds the typed totals as the header does.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/NotaAvulsaComplementoDemo.cmake)

nota_avulsa_complemento_demo(POR_TOTAL)

host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa)
host_flow_expect_rows("The complement is closed for emission, with no divergence" [=[
SELECT N.SITUACAO, N.TOTAL_PRODUTOS, (SELECT COUNT(*) FROM VORTA_MAT.NOTA_SAIDA_DIVERGENCIA D
  WHERE D.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA) DIVERGENCIAS
  FROM VORTA_MAT.NOTA_SAIDA N
 WHERE N.CODIGO_EMPRESA = 1 AND N.ORIGEM = 'M' AND N.SEQUENCIAL_NOTA_SAIDA < 80000]=] [=[
SITUACAO | TOTAL_PRODUTOS | DIVERGENCIAS
---------+----------------+-------------
G        |          20.01 |            0
(1 row)
]=])
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
