# The supplier's NF-e the demo's document manager keeps for the plant,
# fetched by its access key on "Dados XML" and imported through its mapping
# form; the database then holds the note, its items and its payable.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

host_flow_run(EXPORT executa_dados_xml)
host_flow_expect_seen("The document was not fetched from the document manager"
  "Nota Entrada\n  12390\n  Remetente\n  Higiclean Química Industrial Ltda\n")
host_flow_expect_seen("The import was not reported saved"
  "<< box \"Informação\": Documento 12390 - Dados Importados com sucesso\\.")

string(CONCAT query
  "SELECT N.NOTA_ENTRADA, N.CODIGO_FORNECEDOR FORNECEDOR, N.SEQUENCIAL_CATEGORIA_ENTRADA CATEGORIA, "
  "N.CHAVE_ACESSO_NFE, TO_CHAR(N.DATA_ENTRADA, 'DD/MM/YYYY') ENTRADA, N.VALOR_TOTAL, "
  "(SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA I WHERE I.SEQUENCIAL_NOTA_ENTRADA = "
  "N.SEQUENCIAL_NOTA_ENTRADA) ITENS, "
  "(SELECT SUM(T.VALOR) FROM VORTA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_NOTA_ENTRADA = "
  "N.SEQUENCIAL_NOTA_ENTRADA) TITULOS "
  "FROM VORTA_MAT.NOTA_ENTRADA N WHERE N.NOTA_ENTRADA = 12390")
host_flow_expect_rows("The imported note" "${query}" [=[
NOTA_ENTRADA | FORNECEDOR | CATEGORIA | CHAVE_ACESSO_NFE                             | ENTRADA    | VALOR_TOTAL | ITENS | TITULOS
-------------+------------+-----------+----------------------------------------------+------------+-------------+-------+--------
       12390 |        903 |         1 | 31261245678123000114550010000123901000123908 | 03/12/2026 |        1504 |     2 |    1504
(1 row)
]=])
