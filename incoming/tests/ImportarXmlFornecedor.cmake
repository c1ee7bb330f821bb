# A clerk imports the cleaning-products supplier's NF-e from the XML tab,
# maps the one product the plant did not know and saves; the note opens on
# the detail screen. The database then holds the note with the supplier's
# XML, its items with their taxes, the instalments of the bill as payables
# and what the clerk taught the import for the supplier's next document.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

host_flow_run(EXPORT executa_nota_entrada)

# The mapping screen showed the known products mapped and the gloves typed.
host_flow_expect_seen("The detergent was not mapped by the supplier's code"
  "\\| HC-ALC20 \\| DETERGENTE ALCALINO CLORADO BOMBONA 20L \\| BD \\| 10,00 \\| 185,00 \\| 1.850,00 \\| 1.850,00 \\| 903 \\| Detergente alcalino clorado \\| BD \\| 20 \\| 200,000 \\|")
host_flow_expect_seen("The gloves' row does not show what the clerk typed"
  "\\| LV-NIT40 \\| [^\n]*\\| 905 \\| Luva nitrílica cano longo \\| PR \\| 1 \\| 100,000 \\|[^\n]*\\| 5102 \\| 1101 \\|")
host_flow_expect_seen("The import was not reported saved"
  "<< box \"Informação\": Documento 12345 - Dados Importados com sucesso\\.")
# The saved note on the detail screen, with its instalments.
host_flow_expect_seen("The saved note did not open on the detail screen"
  "== Detalhes Nota Entrada \\(TF_Nota_Entrada_Detalhe_Novo\\) ==[^=]*Número \\(disabled\\): \"12345\"")
host_flow_expect_seen("The detail screen's items do not read with their places"
  "\\| 903 \\| HC-ALC20 \\| Detergente alcalino clorado \\| 901 - Almoxarifado central \\| 200,0000 \\| L \\| 185,0000000 \\| 1\\.850,00 \\| 0,00 \\| 6,729350 \\| 1101 \\|")
host_flow_expect_seen("The detail screen does not list the first instalment"
  "\\| 15/01/2027 \\| 12345-1 \\| R\\$ \\| 0,00 \\| 0,00 \\| 1.849,00 \\|")
# Back on the list, the document has left the XML tab.
host_flow_last_show(listing)
if(listing MATCHES "31261245678123000114550010000123451000123457")
  message(FATAL_ERROR "The imported document is still offered on the XML tab:\n${listing}")
endif()

# The note, imported and closed by the import's own check, with the
# supplier's document kept whole (the memo keeps its lines with CR LF).
string(CONCAT query
  "SELECT N.NOTA_ENTRADA, N.SERIE, N.ESPECIE, N.CODIGO_FORNECEDOR FORNECEDOR, "
  "N.SEQUENCIAL_CATEGORIA_ENTRADA CATEGORIA, N.CHAVE_ACESSO_NFE, "
  "TO_CHAR(N.DATA_EMISSAO, 'DD/MM/YYYY') EMISSAO, TO_CHAR(N.DATA_ENTRADA, 'DD/MM/YYYY') ENTRADA, "
  "N.TOTAL_PRODUTOS, N.VALOR_TOTAL, N.SITUACAO, N.IMPORTADA, N.PESO_BRUTO, "
  "CASE WHEN REPLACE(N.ARQUIVO_XML, CHR(13), '') = X.ARQUIVO_XML THEN 'INTEIRO' END XML "
  "FROM VORTA_MAT.NOTA_ENTRADA N, VORTA_FIS.MDE_XMLNFE X "
  "WHERE X.CHAVE = N.CHAVE_ACESSO_NFE AND N.CODIGO_FORNECEDOR = 903")
host_flow_expect_rows("The imported note" "${query}" [=[
NOTA_ENTRADA | SERIE | ESPECIE | FORNECEDOR | CATEGORIA | CHAVE_ACESSO_NFE                             | EMISSAO    | ENTRADA    | TOTAL_PRODUTOS | VALOR_TOTAL | SITUACAO | IMPORTADA | PESO_BRUTO | XML
-------------+-------+---------+------------+-----------+----------------------------------------------+------------+------------+----------------+-------------+----------+-----------+------------+--------
       12345 | 1     | NFe     |        903 |         1 | 31261245678123000114550010000123451000123457 | 01/12/2026 | 02/12/2026 |           3698 |        3698 | F        |         1 |      371.5 | INTEIRO
(1 row)
]=])
# One item per material: the drums bought become litres in stock, each at
# the document's price, with the CFOP and situations the category
# translated and the taxes of the document.
string(CONCAT query
  "SELECT I.CODIGO_MATERIAL MATERIAL, I.QUANTIDADE_CONVERSAO COMPRA, I.QUANTIDADE, "
  "I.VALOR_UNITARIO_ITEM UNITARIO, I.VALOR_MERCADORIA, "
  "I.CODIGO_NATUREZA_OPERACAO CFOP, I.CODIGO_SITUACAO_TRIBUTARIA ICMS, I.BASE_CALCULO_ICMS, "
  "I.ALIQUOTA_ICMS_NFE, I.VALOR_ICMS_NFE, I.CREDITA_ICMS, I.VALOR_PIS_NFE, I.VALOR_COFINS_NFE, "
  "I.CREDITA_PIS, I.SITUACAO_TRIBUTARIA_IPI IPI, I.SITUACAO_TRIBUTARIA_PIS PIS "
  "FROM VORTA_MAT.ITEM_ENTRADA I, VORTA_MAT.NOTA_ENTRADA N "
  "WHERE I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND N.CODIGO_FORNECEDOR = 903 "
  "ORDER BY I.CODIGO_MATERIAL")
host_flow_expect_rows("The items of the note" "${query}" [=[
MATERIAL | COMPRA | QUANTIDADE | UNITARIO | VALOR_MERCADORIA | CFOP | ICMS | BASE_CALCULO_ICMS | ALIQUOTA_ICMS_NFE | VALOR_ICMS_NFE | CREDITA_ICMS | VALOR_PIS_NFE | VALOR_COFINS_NFE | CREDITA_PIS | IPI | PIS
---------+--------+------------+----------+------------------+------+------+-------------------+-------------------+----------------+--------------+---------------+------------------+-------------+-----+----
     903 |     10 |        200 |      185 |             1850 | 1101 | 000  |              1850 |                18 |            333 |            1 |         30.53 |            140.6 |           1 | 003 | 50
     904 |     12 |         12 |     96.5 |             1158 | 1101 | 000  |              1158 |                18 |         208.44 |            1 |         19.11 |            88.01 |           1 | 003 | 50
     905 |    100 |        100 |      6.9 |              690 | 1101 | 000  |               690 |                18 |          124.2 |            1 |         11.39 |            52.44 |           1 | 003 | 50
(3 rows)
]=])
# The bill's two instalments, payable to the supplier's code.
string(CONCAT query
  "SELECT T.NUMERO_TITULO, T.CODIGO_FORNECEDOR FORNECEDOR, "
  "TO_CHAR(T.DATA_VENCIMENTO, 'DD/MM/YYYY') VENCIMENTO, T.VALOR "
  "FROM VORTA_FIN.TITULO_PAGAR T, VORTA_MAT.NOTA_ENTRADA N "
  "WHERE T.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND N.CODIGO_FORNECEDOR = 903 "
  "ORDER BY T.DATA_VENCIMENTO")
host_flow_expect_rows("The note's payables" "${query}" [=[
NUMERO_TITULO | FORNECEDOR | VENCIMENTO | VALOR
--------------+------------+------------+------
12345-1       |        903 | 15/01/2027 |  1849
12345-2       |        903 | 30/01/2027 |  1849
(2 rows)
]=])
# Learned: the gloves' code for this supplier and the category's CFOP 5102.
host_flow_expect_rows("The supplier's codes"
  "SELECT CODIGO_MATERIAL_FORNECEDOR, CODIGO_MATERIAL FROM VORTA_MAT.MATERIAL_FORNECEDOR WHERE CODIGO_FORNECEDOR = 903 ORDER BY CODIGO_MATERIAL" [=[
CODIGO_MATERIAL_FORNECEDOR | CODIGO_MATERIAL
---------------------------+----------------
HC-ALC20                   |             903
HC-PER05                   |             904
LV-NIT40                   |             905
(3 rows)
]=])
host_flow_expect_rows("The category's CFOPs"
  "SELECT SEQUENCIAL_CATEGORIA_ENTRADA CATEGORIA, CODIGO_NATUREZA_OPERACAO_DE DE, CODIGO_NATUREZA_OPERACAO_PARA PARA FROM VORTA_MAT.DEPARA_NATUREZA_OPERACAO WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1 ORDER BY 2" [=[
CATEGORIA | DE   | PARA
----------+------+-----
        1 | 5101 | 1101
        1 | 5102 | 1101
(2 rows)
]=])
