# A share left open with an account and no value is settled before the
# line's material changes: its refusal keeps the line's material and the
# share in sight, and the clerk finishes it and imports.
include(${CMAKE_CURRENT_LIST_DIR}/DistribuicaoCteV2.cmake)

distribuicao_cte_v2(distribuicao_aberta_material_trocado_v2)

host_flow_after(recusa "> cell cxGrid1 2 ProdutoPara 906" 1)
host_flow_expect_seen("The open share was not refused once, before anything else"
  "^<< error: É necessário informar o Valor! *\n[^\n]*\n> answer ok\n> show\n" "${recusa}")
host_flow_last_show(tela)
host_flow_expect_seen("The line did not keep its material"
  "\n[ >*]+2\\|[^\n]*\\| 907 \\| Pedágio sobre compras \\|[^\n]*\\| 1 \\|" "${tela}")
host_flow_expect_seen("The share is out of sight" "-- Distribuição Financeira --" "${tela}")
host_flow_expect_seen("The import was not reported saved"
  "<< box \"Informação\": Documento 4471 - Dados Importados com sucesso\\.")
host_flow_expect_rows("The share finished after the refusal"
  "SELECT O.CODIGO_MATERIAL, O.CODIGO_EMPENHO, O.VALOR FROM VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O, VORTA_MAT.NOTA_ENTRADA N WHERE O.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND N.CODIGO_FORNECEDOR = 904" [=[
CODIGO_MATERIAL | CODIGO_EMPENHO | VALOR
----------------+----------------+------
            907 |           4200 |  24.5
(1 row)
]=])
