# A cost share typed for a line whose material the clerk then changes to a
# stock material goes with the material it was made for: the import stores
# no share of a material the note does not have.
include(${CMAKE_CURRENT_LIST_DIR}/DistribuicaoCteV2.cmake)

distribuicao_cte_v2(distribuicao_material_trocado_v2)

host_flow_expect_seen("The import was not reported saved"
  "<< box \"Informação\": Documento 4471 - Dados Importados com sucesso\\.")
host_flow_expect_rows("The note's items"
  "SELECT I.CODIGO_MATERIAL, I.VALOR_MERCADORIA FROM VORTA_MAT.ITEM_ENTRADA I, VORTA_MAT.NOTA_ENTRADA N WHERE I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND N.CODIGO_FORNECEDOR = 904 ORDER BY 1" [=[
CODIGO_MATERIAL | VALOR_MERCADORIA
----------------+-----------------
            906 |            404.5
(1 row)
]=])
host_flow_expect_rows("A share of a material the note does not have was stored"
  "SELECT COUNT(*) PARTES FROM VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O, VORTA_MAT.NOTA_ENTRADA N WHERE O.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND N.CODIGO_FORNECEDOR = 904" [=[
PARTES
------
     0
(1 row)
]=])
