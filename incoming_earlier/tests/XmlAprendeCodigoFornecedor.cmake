# The earlier XML import learns the supplier's codes as the document gives
# them: mapping HC-PER05 to the material HC-ALC20 already maps to moves
# HC-PER05's own row and leaves HC-ALC20's as it was.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
host_flow_run(EXPORT executa_nota_entrada
              SCRIPT "${CMAKE_CURRENT_LIST_DIR}/nota_entrada_recusada.script")
host_flow_sql("UPDATE VORTA.CONFIG_VORTA SET ATIVA_NOTA_ENTRADA_UNIFICADA = 0"
              "INSERT INTO VORTA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, FATOR_CONVERSAO, UNIDADE_DEFAULT) VALUES (903, 'GL', 1, 0)")
set(codigos "SELECT CODIGO_MATERIAL, CODIGO_MATERIAL_FORNECEDOR FROM VORTA_MAT.MATERIAL_FORNECEDOR WHERE CODIGO_FORNECEDOR = 903 ORDER BY CODIGO_MATERIAL_FORNECEDOR")
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)
host_flow_expect_seen("The import was not saved" "Dados Importados com sucesso\\.")
host_flow_expect_rows("The supplier's codes after the save" "${codigos}" [=[
CODIGO_MATERIAL | CODIGO_MATERIAL_FORNECEDOR
----------------+---------------------------
            903 | HC-ALC20
            903 | HC-PER05
(2 rows)
]=])
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
