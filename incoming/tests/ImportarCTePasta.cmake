# A clerk takes a carrier's CT-e 2.00 from the folder its files arrive in
# through "Dados XML", maps the component the category did not know and
# saves; the file then waits in the backup folder, no longer in the folder.
# The database holds the note with the CT-e's text, one item per material,
# the bill's title and the freight parameter the clerk taught.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

# The demo keeps the carrier's CT-e in the folder its files arrive in, beside
# the database (DB.files/cte/entrada). The script names that folder; the
# dialog's remembered folders go to a settings file of the flow's own.
set(chave 31261208471190000155570010000044711000044718)
set(pasta "${DB}.files/cte")
set(arquivo "${chave}-procCTe.xml")
get_filename_component(trabalho "${DB}" DIRECTORY)
set(trabalho "${trabalho}/importar_cte_pasta")
file(REMOVE_RECURSE "${trabalho}")
file(MAKE_DIRECTORY "${trabalho}")
file(READ "${SCRIPT}" roteiro)
string(REPLACE "@PASTA@" "${pasta}" roteiro "${roteiro}")
file(WRITE "${trabalho}/importar_cte_pasta.script" "${roteiro}")
set(ENV{VORTA_KEYSTORE} "${trabalho}/registro.ini")

host_flow_run(EXPORT executa_dados_xml SCRIPT "${trabalho}/importar_cte_pasta.script")

# The weight freight came mapped by its parameter; the toll as the clerk
# typed it. The CT-e names the supplier's NF-e it carried.
host_flow_expect_seen("The weight freight was not mapped by its freight parameter"
  "\\| FRETE PESO \\|[^\n]*\\| 906 \\| [^|]+ \\| SV \\| 1 \\| 1,000 \\|[^\n]*\\| 5352 \\| 1352 \\| 00 \\| 000 \\|[^\n]*\\| 1,000 \\| SV \\| 0 \\|\n")
# Beside the material: the purchase quantity, the stock unit and the direct
# application; no ICMS reduction on this layout generation.
host_flow_expect_seen("The material's purchase quantity, stock unit or direct application is not shown"
  "\\| Alíq.COF \\| Qtde Compra \\| Und Estoque \\| Ap.D \\|")
if(console MATCHES "% Redução")
  message(FATAL_ERROR "The CT-e 2.00 mapping grid shows an ICMS reduction")
endif()
host_flow_expect_seen("The toll's row does not show what the clerk typed"
  "\\| PEDAGIO \\|[^\n]*\\| 907 \\| Pedágio sobre compras \\| SV \\|[^\n]*\\| 003 \\| 00,00 \\|  \\| 70 \\|")
host_flow_expect_seen("The documents the CT-e carries are not listed"
  "cxGridDocumentos \\(grid\\)[^\n]*\n[^\n]*Modelo[^\n]*\n[^\n]*\\| NFe \\|[^\n]*31261245678123000114550010000123451000123457")
host_flow_expect_seen("The import was not reported saved"
  "<< box \"Informação\": Documento 4471 - Dados Importados com sucesso\\.")

# The file went to the backup folder once the note was saved.
if(EXISTS "${pasta}/entrada/${arquivo}" OR NOT EXISTS "${pasta}/backup/${arquivo}")
  message(FATAL_ERROR "The CT-e's file was not moved to the backup folder")
endif()
file(SIZE "${pasta}/backup/${arquivo}" tamanho)
file(READ "${trabalho}/registro.ini" registro)
if(NOT registro MATCHES "caminhoBackup=${pasta}/backup")
  message(FATAL_ERROR "The backup folder was not remembered:\n${registro}")
endif()

string(CONCAT query
  "SELECT N.NOTA_ENTRADA, N.ESPECIE, N.CODIGO_FORNECEDOR FORNECEDOR, "
  "N.SEQUENCIAL_CATEGORIA_ENTRADA CATEGORIA, N.CHAVE_ACESSO_NFE, "
  "TO_CHAR(N.DATA_EMISSAO, 'DD/MM/YYYY') EMISSAO, N.VALOR_TOTAL, N.VALOR_SERVICO, N.TIPO_FRETE, "
  "N.ID_MODELO_DOCUMENTO_EFD MODELO, CASE WHEN LENGTH(N.ARQUIVO_XML) = ${tamanho} THEN 'INTEIRO' END XML "
  "FROM VORTA_MAT.NOTA_ENTRADA N WHERE N.CODIGO_FORNECEDOR = 904")
host_flow_expect_rows("The imported note" "${query}" [=[
NOTA_ENTRADA | ESPECIE | FORNECEDOR | CATEGORIA | CHAVE_ACESSO_NFE                             | EMISSAO    | VALOR_TOTAL | VALOR_SERVICO | TIPO_FRETE | MODELO | XML
-------------+---------+------------+-----------+----------------------------------------------+------------+-------------+---------------+------------+--------+--------
        4471 | CTe     |        904 |         2 | 31261208471190000155570010000044711000044718 | 02/12/2026 |       404.5 |         404.5 | C          |     57 | INTEIRO
(1 row)
]=])
# One item per component's material, each a service of one unit; the
# CT-e's ICMS base is its whole service value.
string(CONCAT query
  "SELECT I.CODIGO_MATERIAL MATERIAL, I.QUANTIDADE, I.VALOR_MERCADORIA, "
  "I.CODIGO_NATUREZA_OPERACAO CFOP, I.CODIGO_SITUACAO_TRIBUTARIA ICMS, I.BASE_CALCULO_ICMS, "
  "I.ICMS, I.SITUACAO_TRIBUTARIA_IPI IPI, I.SITUACAO_TRIBUTARIA_PIS PIS "
  "FROM VORTA_MAT.ITEM_ENTRADA I, VORTA_MAT.NOTA_ENTRADA N "
  "WHERE I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND N.CODIGO_FORNECEDOR = 904 "
  "ORDER BY I.CODIGO_MATERIAL")
host_flow_expect_rows("The items of the note" "${query}" [=[
MATERIAL | QUANTIDADE | VALOR_MERCADORIA | CFOP | ICMS | BASE_CALCULO_ICMS | ICMS | IPI | PIS
---------+------------+------------------+------+------+-------------------+------+-----+----
     906 |          1 |              380 | 1352 | 000  |             404.5 |   12 | 003 | 70
     907 |          1 |             24.5 | 1352 | 000  |             404.5 |   12 | 003 | 70
(2 rows)
]=])
host_flow_expect_rows("The CT-e's title"
  "SELECT T.NUMERO_TITULO, T.CODIGO_FORNECEDOR FORNECEDOR, TO_CHAR(T.DATA_VENCIMENTO, 'DD/MM/YYYY') VENCIMENTO, T.VALOR FROM VORTA_FIN.TITULO_PAGAR T WHERE T.CODIGO_FORNECEDOR = 904" [=[
NUMERO_TITULO | FORNECEDOR | VENCIMENTO | VALOR
--------------+------------+------------+------
4471-1        |        904 | 02/12/2026 | 404.5
(1 row)
]=])
# Learned: the toll as a freight parameter of the category.
host_flow_expect_rows("The category's freight parameters"
  "SELECT SEQUENCIAL_CATEGORIA_ENTRADA CATEGORIA, MATERIAL_DESCRICAO_DE, CODIGO_MATERIAL, UNIDADE_MEDIDA, CST_ICMS, CST_IPI, CST_PIS_COFINS FROM VORTA_MAT.PARAMETRO_IMPORT_XML_CTE ORDER BY 2" [=[
CATEGORIA | MATERIAL_DESCRICAO_DE | CODIGO_MATERIAL | UNIDADE_MEDIDA | CST_ICMS | CST_IPI | CST_PIS_COFINS
----------+-----------------------+-----------------+----------------+----------+---------+---------------
        2 | FRETE PESO            |             906 | SV             | 000      | 003     | 70
        2 | PEDAGIO               |             907 | SV             | 000      | 003     | 70
(2 rows)
]=])
