# A material code typed with a leading zero is the same material: its lines
# show the same shares, and the save counts them against both lines.
include(${CMAKE_CURRENT_LIST_DIR}/DistribuicaoCteV2.cmake)

distribuicao_cte_v2(distribuicao_codigo_com_zero_v2)

host_flow_last_show(tela)
host_flow_expect_seen("The freight's line does not show the toll's share of the same material"
  "-- Distribuição Financeira --\n.*\\| 4200 \\| Fretes e carretos \\|  \\|  \\| 404,50 \\|\n.*footer: Valor 404,50\n" "${tela}")
host_flow_expect_seen("The import was not reported saved"
  "<< box \"Informação\": Documento 4471 - Dados Importados com sucesso\\.")
host_flow_expect_rows("The share of the material was not written"
  "SELECT O.CODIGO_MATERIAL, O.CODIGO_EMPENHO, O.VALOR FROM VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O, VORTA_MAT.NOTA_ENTRADA N WHERE O.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND N.CODIGO_FORNECEDOR = 904" [=[
CODIGO_MATERIAL | CODIGO_EMPENHO | VALOR
----------------+----------------+------
            907 |           4200 | 404.5
(1 row)
]=])
