# A note printed on the pre-printed form: an item sold by the kilo states
# its pieces as the units and its kilograms as the weight, the note's totals
# add them up the same way, and the recipient's tax id is its digits with a
# hyphen before the last, however the register keeps it. The demo's form is
# given a line of totals under each item.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
set(dados "${DB}.dados")
file(REMOVE_RECURSE "${dados}")
set(ENV{XDG_DATA_HOME} "${dados}")
unset(ENV{VORTA_PRINT_COMMAND})
set(spool "${dados}/vorta/spool")

host_flow_run(SCRIPT "${CMAKE_CURRENT_LIST_DIR}/notas_impressas_faturar.script")
set(totais [=[{"tipo": "campo", "campo": "QUANTIDADE_TOTAL", "x": 0, "y": 5, "largura": 30}, {"tipo": "campo", "campo": "PESO_TOTAL", "x": 35, "y": 5, "largura": 30, "formato": "#,##0.00"},]=])
execute_process(COMMAND "${SQL}" --db "${DB}"
  -e "UPDATE VORTA_VEN.PARAMETROS SET UTILIZA_NFE = 0 WHERE CODIGO_EMPRESA = 1"
  -e "UPDATE VORTA_FIS.LAYOUT_NOTA_FISCAL SET LAYOUT = REPLACE(LAYOUT, '\"altura\": 5, \"itens\": [', '\"altura\": 10, \"itens\": [ ${totais}') WHERE ID_LAYOUT_NOTA_FISCAL = 1"
  RESULT_VARIABLE status OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
if(NOT status EQUAL 0 OR NOT saida MATCHES "^(1 row[^\n]*\n)+$")
  message(FATAL_ERROR "The invoiced demo was not prepared:\n${saida}${erros}")
endif()
host_flow_run(ON_SAME_DB)

file(GLOB impressos "${spool}/*FORMULARIO*.txt")
list(SORT impressos)
set(impresso)
foreach(f IN LISTS impressos)
  file(READ "${f}" pagina)
  string(APPEND impresso "${pagina}")
endforeach()
host_flow_expect_seen("The form's recipient tax id"
  "\nSupermercado Bom Preço S/A \\| 3300016700010-1\n" "${impresso}")
host_flow_expect_seen("The form's items state pieces as units and kilograms as weight, with the note's totals"
  "\n48 UNID\\. CARNE BOVINA TRASEIRO 1200,00 KG\\. \\| 26\\.520,00\n60 \\| 1\\.510,80\n12 UNID\\. CARNE BOVINA COSTELA 310,80 KG\\. \\| 4\\.941,72\n60 \\| 1\\.510,80\n"
  "${impresso}")
host_flow_expect_seen("The other note of the romaneio, printed with it"
  "\nAçougue Boi Gordo ME \\| 6070119000010-4\n[^\n]*\n[^\n]*\n22 UNID\\. CARNE BOVINA DIANTEIRO 540,60 KG\\. \\| 9\\.622,68\n30 \\| 740,60\n"
  "${impresso}")
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files" "${dados}")
