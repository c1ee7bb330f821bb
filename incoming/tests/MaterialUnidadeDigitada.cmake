# A material typed in the mapping grid brings its name, units and warehouse
# as its cell is left; the unit the clerk types next in the same row stays,
# and the item is saved in it.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

# The gloves are also received by the unit, two to the pair.
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
execute_process(
  COMMAND "${SQL}" --demo "${DB}"
          -e "INSERT INTO VORTA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, FATOR_CONVERSAO) VALUES (905, 'UN', 2)"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "vorta-sql ended with ${status}:\n${errors}\n${output}")
endif()
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)

host_flow_expect_seen("The material did not bring its name and warehouse as its cell was left"
  "> cell cxGrid1 3 ProdutoPara 905\n> show\n[^>]*   >   3\\| LV-NIT40 \\|[^\n]*\\| 905 \\| Luva nitrílica cano longo \\| PR \\| 1 \\| 100,000 \\| \\[ \\] \\| 901 \\|")
host_flow_last_show(linha)
host_flow_expect_seen("The unit the clerk typed did not stay when the row was left"
  "   >   3\\| LV-NIT40 \\|[^\n]*\\| 905 \\| Luva nitrílica cano longo \\| UN \\| 2 \\| 200,000 \\| \\[ \\] \\| 901 \\| 5102 \\| 1101 \\|"
  "${linha}")
host_flow_expect_seen("The import was not reported saved"
  "<< box \"Informação\": Documento 12345 - Dados Importados com sucesso\\.")

string(CONCAT query
  "SELECT I.CODIGO_MATERIAL MATERIAL, I.CODIGO_UNIDADE_MEDIDA UNIDADE, I.QUANTIDADE, "
  "I.QUANTIDADE_UND, I.CODIGO_ALMOXARIFADO ALMOX "
  "FROM VORTA_MAT.ITEM_ENTRADA I, VORTA_MAT.NOTA_ENTRADA N "
  "WHERE I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND N.NOTA_ENTRADA = 12345 "
  "AND I.CODIGO_MATERIAL = 905")
host_flow_expect_rows("The gloves' item" "${query}" [=[
MATERIAL | UNIDADE | QUANTIDADE | QUANTIDADE_UND | ALMOX
---------+---------+------------+----------------+------
     905 | UN      |        200 |            200 |   901
(1 row)
]=])
