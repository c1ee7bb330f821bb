# Two items typed one after the other on a new note: the second starts
# clean of the first's supplier code, and the average cost shown while the
# salt is typed is the one the save stores. The note then closed: its item
# opens only to be read, the released ICMS value included.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/MostradoApos.cmake)

host_flow_run(EXPORT executa_nota_entrada)

# The cost nets the ICMS (51), PIS (7,01) and COFINS (32,30) credits of the
# 425,00 of salt: 334,69 over 500 kg.
mostrado_apos(tela "type \"Valor Unitário\" 0,85" "show")
host_flow_expect_seen("The cost shown leaves a credit out"
                      "Custo Médio Unitário: \"0,6693800\"" "${tela}")
mostrado_apos(tela "click Grava" "show")
host_flow_expect_seen("The new item shows the salt's supplier code"
                      "  Código Fabricante: \"\"\n" "${tela}")
mostrado_apos(tela "focus \"Código Fabricante\"" "show")
host_flow_expect_seen("Leaving the empty supplier code changed the material"
                      "  Código Produto: \"902\"\n" "${tela}")

host_flow_expect_rows("The salt, and no bags"
  "SELECT I.CODIGO_MATERIAL, I.VALOR_ICMS_NFE, I.LIBERADO_VALOR_ICMS_NFE LIBERADO FROM VORTA_MAT.ITEM_ENTRADA I, VORTA_MAT.NOTA_ENTRADA N WHERE N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA AND N.NOTA_ENTRADA = 3310" [=[
CODIGO_MATERIAL | VALOR_ICMS_NFE | LIBERADO
----------------+----------------+---------
            901 |             50 |        1
(1 row)
]=])

execute_process(
  COMMAND "${SQL}" --db "${DB}" -e "UPDATE VORTA_MAT.NOTA_ENTRADA SET SITUACAO = 'F' WHERE NOTA_ENTRADA = 3310"
  RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "vorta-sql ended with ${status}:\n${errors}")
endif()
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada
              SCRIPT ${CMAKE_CURRENT_LIST_DIR}/item_entrada_fechada.script)
host_flow_last_show(fechada)
host_flow_expect_seen("A closed note's item lets its quantity be typed"
                      "  Quantidade Compra: \"500,0000\" \\(read-only\\)\n" "${fechada}")
host_flow_expect_seen("A closed note's item lets its released ICMS value be changed"
                      "  Valor ICMS: \"50,00\" \\(read-only\\)\n *\\[x\\] Liberar \\(disabled\\)\n"
                      "${fechada}")
