# The DIFAL an item bears is part of its unit cost: once the internal rate
# is left, the cost shown already holds the new DIFAL value, and the item
# is stored with that cost. Material 902 gets the fiscal classification the
# database's DIFAL calculation asks for.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
execute_process(
  COMMAND "${SQL}" --demo "${DB}"
          -e "INSERT INTO VORTA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, CODIGO_NCM) VALUES (5, '34022000')"
          -e "UPDATE VORTA_MAT.MATERIAL SET ID_CLASSIFICACAO_FISCAL = 5 WHERE CODIGO_MATERIAL = 902"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "vorta-sql ended with ${status}:\n${errors}\n${output}")
endif()
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)

host_flow_last_show(listing)
host_flow_expect_seen("The DIFAL was not worked out from the internal rate"
  "\n +Edt_ValorDiferencialAliquota: \"36,00\"\n" "${listing}")
# (200,00 - ICMS 24,00 - PIS 3,30 - COFINS 15,20 + DIFAL 36,00) / 100
host_flow_expect_seen("The unit cost shown leaves out the DIFAL just worked out"
  "\n +Custo Médio Unitário: \"1,9350000\"\n" "${listing}")
host_flow_expect_rows("The item's DIFAL and cost"
  "SELECT I.CODIGO_MATERIAL, I.VALOR_DIFERENCIAL_ALIQUOTA DIFAL, NVL(I.CREDITA_DIFERENCIAL_ALIQUOTA, 0) CREDITA, I.VALOR_UNITARIO FROM VORTA_MAT.ITEM_ENTRADA I, VORTA_MAT.NOTA_ENTRADA N WHERE N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA AND N.NOTA_ENTRADA = 3311" [=[
CODIGO_MATERIAL | DIFAL | CREDITA | VALOR_UNITARIO
----------------+-------+---------+---------------
            902 |    36 |       0 |          1.935
(1 row)
]=])
