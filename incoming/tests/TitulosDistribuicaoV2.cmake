# On the 3.10 mapping form the clerk types a CT-e's cost shares and titles;
# a title left at 0,00 is refused, and the note is saved with what he typed.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

# The demo is built by a first run that only opens "Dados XML" and leaves;
# the toll's material is then one the plant applies directly.
set(abre "${DB}.abre.script")
file(WRITE "${abre}" "click Sair\n")
host_flow_run(EXPORT executa_dados_xml SCRIPT "${abre}")
execute_process(
  COMMAND "${SQL}" --db "${DB}" -e "UPDATE VORTA_MAT.MATERIAL SET APLICACAO_DIRETA = 1 WHERE CODIGO_MATERIAL = 907"
  RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "vorta-sql ended with ${status}:\n${errors}")
endif()

file(READ "${SCRIPT}" roteiro)
string(REPLACE "@PASTA@" "${DB}.files/cte" roteiro "${roteiro}")
file(WRITE "${DB}.roteiro.script" "${roteiro}")
host_flow_run(ON_SAME_DB EXPORT executa_dados_xml SCRIPT "${DB}.roteiro.script")

host_flow_expect_seen("An account the company does not keep was not refused as it was typed"
  "<< box \"Distribuição de Custo\":  - Conta Contábil não existe!\n")
host_flow_expect_seen("The title of 0,00 was not refused before the import failed"
  "<< box \"Títulos\":  - Existe título sem valor informado\\.\n[^>]*> answer ok\n<< error: Importação não realizada!")
host_flow_expect_seen("The import was not reported saved"
  "<< box \"Informação\": Documento 4471 - Dados Importados com sucesso\\.")
host_flow_expect_rows("The note's titles"
  "SELECT T.NUMERO_TITULO, T.VALOR FROM VORTA_FIN.TITULO_PAGAR T, VORTA_MAT.NOTA_ENTRADA N WHERE T.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND N.NOTA_ENTRADA = 4471 ORDER BY T.NUMERO_TITULO" [=[
NUMERO_TITULO | VALOR
--------------+------
4471-1        |   300
4471-2        | 104.5
(2 rows)
]=])
host_flow_expect_rows("The toll's cost share"
  "SELECT O.CODIGO_MATERIAL, O.CODIGO_EMPENHO, O.CODIGO_OBJETO_CUSTO, O.VALOR FROM VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O, VORTA_MAT.NOTA_ENTRADA N WHERE O.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND N.NOTA_ENTRADA = 4471" [=[
CODIGO_MATERIAL | CODIGO_EMPENHO | CODIGO_OBJETO_CUSTO | VALOR
----------------+----------------+---------------------+------
            907 |             41 |                  20 |  24.5
(1 row)
]=])
