# The 3.10 mapping form writes an item's total as its goods less its
# discount, the IPI apart: the note's items add up to its products.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

# The demo is built by a first run that only opens "Dados XML" and leaves.
set(abre "${DB}.abre.script")
file(WRITE "${abre}" "click Sair\n")
host_flow_run(EXPORT executa_dados_xml SCRIPT "${abre}")

file(GLOB nfe "${DB}.files/nfe/*.xml")
file(READ "${nfe}" xml)
string(REPLACE "versao=\"4.00\"" "versao=\"3.10\"" xml "${xml}")
string(FIND "${xml}" "<IPINT><CST>53</CST></IPINT>" em)
string(SUBSTRING "${xml}" 0 ${em} antes)
math(EXPR depois "${em} + 28")
string(SUBSTRING "${xml}" ${depois} -1 resto)
file(WRITE "${nfe}" "${antes}<IPITrib><CST>50</CST><vBC>925.00</vBC><pIPI>5.00</pIPI><vIPI>46.25</vIPI></IPITrib>${resto}")

host_flow_run(ON_SAME_DB EXPORT executa_dados_xml)
host_flow_expect_seen("The import was not reported saved"
  "<< box \"Informação\": Documento 12390 - Dados Importados com sucesso\\.")
host_flow_expect_rows("The items' values"
  "SELECT I.CODIGO_MATERIAL, I.VALOR_MERCADORIA, I.VALOR_TOTAL, I.VALOR_IPI FROM VORTA_MAT.ITEM_ENTRADA I, VORTA_MAT.NOTA_ENTRADA N WHERE I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND N.NOTA_ENTRADA = 12390 ORDER BY 1" [=[
CODIGO_MATERIAL | VALOR_MERCADORIA | VALOR_TOTAL | VALOR_IPI
----------------+------------------+-------------+----------
            903 |              925 |         925 |     46.25
            904 |              579 |         579 |         0
(2 rows)
]=])
host_flow_expect_rows("The items do not add up to the note's products"
  "SELECT N.TOTAL_PRODUTOS, (SELECT SUM(I.VALOR_TOTAL) FROM VORTA_MAT.ITEM_ENTRADA I WHERE I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA) ITENS FROM VORTA_MAT.NOTA_ENTRADA N WHERE N.NOTA_ENTRADA = 12390" [=[
TOTAL_PRODUTOS | ITENS
---------------+------
          1504 |  1504
(1 row)
]=])
