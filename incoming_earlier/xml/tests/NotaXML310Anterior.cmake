# Supplier 903's NF-e 3.10 (the demo's NF-e 12390 in that layout, its
# payment split in two duplicatas) imported from the earlier list's
# "Importa XML" by its access key, on category 1.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/HostFlow.cmake)

host_flow_run(EXPORT executa_nota_entrada)
host_flow_sql("UPDATE VORTA.CONFIG_VORTA SET ATIVA_NOTA_ENTRADA_UNIFICADA = 0")

set(nfe "${DB}.files/nfe/31261245678123000114550010000123901000123908-procNFe.xml")
file(READ "${nfe}" original)
string(REPLACE "versao=\"4.00\"" "versao=\"3.10\"" v310 "${original}")
string(REPLACE
  "<dup><nDup>001</nDup><dVenc>2027-01-20</dVenc><vDup>1504.00</vDup></dup>"
  "<dup><nDup>001</nDup><dVenc>2027-01-20</dVenc><vDup>1000.00</vDup></dup><dup><nDup>002</nDup><dVenc>2027-01-25</dVenc><vDup>504.00</vDup></dup>"
  v310 "${v310}")
if(v310 STREQUAL original)
  message(FATAL_ERROR "The demo's NF-e 12390 is no longer the one this flow edits")
endif()

# The clerk types the second title as 504,50 and saves; `fim` after it.
function(escreve_script fim)
  file(WRITE "${DB}.nfe.script" "click Importa XML
type \"Chave de Acesso\" 31261245678123000114550010000123901000123908
click Importa
answer ok
type \"Data Entrada\" 03/12/2026
leave
type \"Categoria de Entrada\" 1
leave
cell cxGrid2 2 Valor 504,50
post cxGrid2
show
click Grava
answer ok
${fim}")
endfunction()

# The titles' 1.504,50 is 1504 in whole units, halves to even: against a
# note of 1505,00 the save is refused and nothing is written.
string(REPLACE "<vNF>1504.00</vNF>" "<vNF>1505.00</vNF>" v1505 "${v310}")
file(WRITE "${nfe}" "${v1505}")
escreve_script("close\nclose\nclose\n")
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada SCRIPT "${DB}.nfe.script")
host_flow_after(depois "> click Grava" 1)
host_flow_expect_seen("Titles of 1.504,50 on a note of 1505,00"
  "^<< box \"Informação\": Valor dos Títulos não confere com os itens da nota\\." "${depois}")
host_flow_expect_rows("A refused note was written"
  "SELECT COUNT(*) NOTAS FROM VORTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 12390" [=[
NOTAS
-----
    0
(1 row)
]=])

# Against the note's own 1504,00 the same titles save. The supplier's
# long remarks take the document past 5000 characters: the note is stored
# without it.
string(REPEAT " Manter em local seco e arejado." 40 observacao)
string(REPLACE "alimentos.</infCpl>" "alimentos.${observacao}</infCpl>" longo "${v310}")
file(WRITE "${nfe}" "${longo}")
escreve_script("close\nclose\n")
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada SCRIPT "${DB}.nfe.script")
host_flow_after(depois "> click Grava" 1)
host_flow_expect_seen("Titles of 1.504,50 on a note of 1504,00"
  "^<< box \"Informação\": Dados Importados com sucesso\\." "${depois}")
host_flow_expect_rows("The note's payables"
  "SELECT T.NUMERO_TITULO, T.VALOR FROM VORTA_FIN.TITULO_PAGAR T JOIN VORTA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA WHERE N.NOTA_ENTRADA = 12390 ORDER BY T.NUMERO_TITULO" [=[
NUMERO_TITULO | VALOR
--------------+------
12390-1       |  1000
12390-2       | 504.5
(2 rows)
]=])
host_flow_expect_rows("The note and its document"
  "SELECT NVL(LENGTH(ARQUIVO_XML), 0) XML FROM VORTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 12390" [=[
XML
---
  0
(1 row)
]=])
# The unit cost takes off the ICMS and PIS/COFINS the items credit:
# (925,00 - 166,50 - 15,26 - 70,30) / 100 and (579,00 - 104,22 - 9,55 - 44,00) / 6.
host_flow_expect_rows("The items' unit cost"
  "SELECT I.CODIGO_MATERIAL, I.VALOR_UNITARIO FROM VORTA_MAT.ITEM_ENTRADA I JOIN VORTA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA WHERE N.NOTA_ENTRADA = 12390 ORDER BY I.CODIGO_MATERIAL" [=[
CODIGO_MATERIAL | VALOR_UNITARIO
----------------+---------------
            903 |         6.7294
            904 |         70.205
(2 rows)
]=])
