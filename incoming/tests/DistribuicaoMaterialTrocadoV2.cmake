# A cost share typed for a line whose material the clerk then changes to a
# stock material goes with the material it was made for: the import stores
# no share of a material the note does not have.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

get_filename_component(trabalho "${DB}" DIRECTORY)
set(trabalho "${trabalho}/distribuicao_material_trocado_v2")
file(REMOVE_RECURSE "${trabalho}")
file(MAKE_DIRECTORY "${trabalho}")
set(ENV{VORTA_KEYSTORE} "${trabalho}/registro.ini")
file(WRITE "${trabalho}/abre.script" "click Sair\n")
host_flow_run(EXPORT executa_dados_xml SCRIPT "${trabalho}/abre.script")
host_flow_sql_row(
  "UPDATE VORTA_MAT.MATERIAL SET APLICACAO_DIRETA = 1 WHERE CODIGO_MATERIAL = 907"
  "INSERT INTO VORTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO, POSSUI_CENTRO_CUSTO) VALUES (3, 1, 4200, 'Fretes e carretos', 1)")
file(READ "${SCRIPT}" roteiro)
string(REPLACE "@PASTA@" "${DB}.files/cte" roteiro "${roteiro}")
file(WRITE "${trabalho}/roteiro.script" "${roteiro}")
host_flow_run(ON_SAME_DB EXPORT executa_dados_xml SCRIPT "${trabalho}/roteiro.script")

host_flow_expect_seen("The import was not reported saved"
  "<< box \"Informação\": Documento 4471 - Dados Importados com sucesso\\.")
host_flow_expect_rows("The note's items"
  "SELECT I.CODIGO_MATERIAL, I.VALOR_MERCADORIA FROM VORTA_MAT.ITEM_ENTRADA I, VORTA_MAT.NOTA_ENTRADA N WHERE I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND N.CODIGO_FORNECEDOR = 904 ORDER BY 1" [=[
CODIGO_MATERIAL | VALOR_MERCADORIA
----------------+-----------------
            906 |            404.5
(1 row)
]=])
host_flow_expect_rows("A share of a material the note does not have was stored"
  "SELECT COUNT(*) PARTES FROM VORTA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O, VORTA_MAT.NOTA_ENTRADA N WHERE O.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND N.CODIGO_FORNECEDOR = 904" [=[
PARTES
------
     0
(1 row)
]=])
