# The 3.10 mapping form's save refuses an unknown unit in its own words, and
# an item with nothing in stock keeps the supplier's quantity as the
# quantity bought.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

set(abre "${DB}.abre.script")
file(WRITE "${abre}" "click Sair\n")
host_flow_run(EXPORT executa_dados_xml SCRIPT "${abre}")
file(GLOB nfe "${DB}.files/nfe/*.xml")
file(READ "${nfe}" xml)
string(REPLACE "versao=\"4.00\"" "versao=\"3.10\"" xml "${xml}")
file(WRITE "${nfe}" "${xml}")
host_flow_sql("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET NOTA_COMPLEMENTO = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1")

host_flow_run(ON_SAME_DB EXPORT executa_dados_xml)
host_flow_expect_seen("The unknown unit was not refused in the save's words"
  "> click Importar\n<< box \"Nota Entrada\":  - Unidade de Medida informada não existe! Por Favor verifique!\n")
host_flow_expect_seen("The import was not reported saved"
  "<< box \"Informação\": Documento 12390 - Dados Importados com sucesso\\.")
host_flow_expect_rows("The items' quantities"
  "SELECT I.CODIGO_MATERIAL, I.QUANTIDADE, I.QUANTIDADE_CONVERSAO, I.VALOR_UNITARIO FROM VORTA_MAT.ITEM_ENTRADA I, VORTA_MAT.NOTA_ENTRADA N WHERE I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND N.NOTA_ENTRADA = 12390 ORDER BY 1" [=[
CODIGO_MATERIAL | QUANTIDADE | QUANTIDADE_CONVERSAO | VALOR_UNITARIO
----------------+------------+----------------------+---------------
            903 |        100 |                    5 |           9.25
            904 |          0 |                    6 |            579
(2 rows)
]=])
file(REMOVE "${abre}")
