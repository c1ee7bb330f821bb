# The lookups of the supplier XML mapping grid, opened from its cells'
# buttons: what the clerk picks lands in the cell, what the clerk gives up
# leaves it as it was, and the note is saved with the items so mapped.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

host_flow_run(EXPORT executa_nota_entrada)
host_flow_expect_seen("The material's cell opens the lookup of the plant's materials"
  "> click cxGrid1 3 ProdutoPara\n== Pesquisa  \\(TF_PesquisaGlobal5\\) ==\n")
host_flow_expect_seen("The lookup lists the gloves" "\\| 905 \\| Luva nitrílica cano longo \\|\n")
host_flow_expect_seen("F3 in a cell opens its column's lookup"
  "> cell cxGrid1 2 Almox 901\n> key F3\n== Pesquisa  \\(TF_PesquisaGlobal5\\) ==\n")
host_flow_expect_seen("The gloves' row took what was picked, the instalments their supplier"
  "> show\n[^>]*\n   >   3\\| LV-NIT40 \\|[^\n]*\\| 905 \\| Luva nitrílica cano longo \\|[^\n]*\\| 5102 \\| 1101 \\|[^>]*cxGridTitulos \\(grid\\)\n[^\n]*\n[^\n]*1\\| 903 \\| Higiclean")
host_flow_expect_rows("The note's items as mapped"
  "SELECT I.CODIGO_MATERIAL MATERIAL, I.CODIGO_NATUREZA_OPERACAO CFOP, I.QUANTIDADE_UND QUANTIDADE FROM VORTA_MAT.ITEM_ENTRADA I, VORTA_MAT.NOTA_ENTRADA N WHERE N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA AND N.NOTA_ENTRADA = 12345 ORDER BY I.CODIGO_MATERIAL" [=[
MATERIAL | CFOP | QUANTIDADE
---------+------+-----------
     903 | 1101 |        200
     904 | 1101 |         12
     905 | 1101 |        100
(3 rows)
]=])
