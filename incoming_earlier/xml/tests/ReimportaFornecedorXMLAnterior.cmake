# The same supplier imported twice through the earlier list: what the first
# save learns of its IPI situation maps the second document to a situation
# the plant's fiscal table holds, so the second is saved as it comes, and
# the non-taxed IPI lines of both carry no IPI base, rate or credit.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/HostFlow.cmake)

host_flow_run(EXPORT executa_nota_entrada
              SCRIPT "${CMAKE_CURRENT_LIST_DIR}/../../tests/nota_entrada_recusada.script")
host_flow_sql("UPDATE VORTA.CONFIG_VORTA SET ATIVA_NOTA_ENTRADA_UNIFICADA = 0")
# The supplier's next document, kept by its document manager as the first.
set(pasta "${DB}.files/nfe")
file(READ "${pasta}/31261245678123000114550010000123901000123908-procNFe.xml" nfe)
string(REPLACE "31261245678123000114550010000123901000123908"
               "31261245678123000114550010000123911000123913" nfe "${nfe}")
string(REPLACE "12390" "12391" nfe "${nfe}")
file(WRITE "${pasta}/31261245678123000114550010000123911000123913-procNFe.xml" "${nfe}")

host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)
if(console MATCHES "IPI inválido")
  message(FATAL_ERROR "The learned IPI situation was refused on the next import:\n${console}")
endif()
host_flow_last_show(segunda)
host_flow_expect_seen("The second document's lines are not mapped to IPI 003"
  "\\| HC-ALC20 \\|[^\n]*\\| 18,00 \\| 53 \\| 003 \\| 00,00 \\|[^\n]*\n[^\n]*\\| HC-PER05 \\|[^\n]*\\| 18,00 \\| 53 \\| 003 \\| 00,00 \\|"
  "${segunda}")
host_flow_expect_seen("The second document was not saved"
  "> click Grava\n<< box \"Informação\": Dados Importados com sucesso\\.\n[^>]*> answer ok\n-- TF_Nota_Entrada_DE_PARA_Produtos_V3 closed\n> click Sair"
  "${segunda}")
host_flow_expect_rows("The category's learned IPI translation"
  "SELECT SEQUENCIAL_CATEGORIA_ENTRADA CATEGORIA, CODIGO_SITUACAO_IPI_DE DE, CODIGO_SITUACAO_IPI_PARA PARA FROM VORTA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1" [=[
CATEGORIA | DE  | PARA
----------+-----+-----
        1 | 053 | 003
(1 row)
]=])
string(CONCAT query
  "SELECT N.NOTA_ENTRADA, I.CODIGO_MATERIAL MATERIAL, I.SITUACAO_TRIBUTARIA_IPI IPI, "
  "I.BASE_CALCULO_IPI, I.ALIQUOTA_IPI_NFE, I.CREDITA_IPI "
  "FROM VORTA_MAT.ITEM_ENTRADA I, VORTA_MAT.NOTA_ENTRADA N "
  "WHERE I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND N.CODIGO_FORNECEDOR = 903 "
  "ORDER BY 1, 2")
host_flow_expect_rows("The two notes' items and their IPI" "${query}" [=[
NOTA_ENTRADA | MATERIAL | IPI | BASE_CALCULO_IPI | ALIQUOTA_IPI_NFE | CREDITA_IPI
-------------+----------+-----+------------------+------------------+------------
       12390 |      903 | 003 |                0 |                0 |           0
       12390 |      904 | 003 |                0 |                0 |           0
       12391 |      903 | 003 |                0 |                0 |           0
       12391 |      904 | 003 |                0 |                0 |           0
(4 rows)
]=])
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
