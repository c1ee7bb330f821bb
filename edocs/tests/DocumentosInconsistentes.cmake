# The list of the invoiced documents opened from the dashboard says whose
# each note is: the model, species and recipient of an invoiced note come
# from its outgoing note and customer when its record leaves them empty.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
set(dados "${DB}.dados")
file(REMOVE_RECURSE "${dados}")
set(ENV{XDG_DATA_HOME} "${dados}")

host_flow_run(SCRIPT "${CMAKE_CURRENT_LIST_DIR}/comprovantes_duas_notas_envio.script")
host_flow_expect_seen("The console did not authorise both notes"
  "NFe: 3 : Autorizado o uso da NF-e / NFe: 4 : Autorizado o uso da NF-e")
execute_process(COMMAND "${SQL}" --db "${DB}"
  -e "UPDATE VORTA_VEN.PARAMETROS SET ATIVAR_CONTROLE_DT_FATURAMENTO = 1 WHERE CODIGO_EMPRESA = 1"
  RESULT_VARIABLE status OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
if(NOT status EQUAL 0 OR NOT saida MATCHES "^(1 row[^\n]*\n)+$")
  message(FATAL_ERROR "The invoiced demo was not prepared:\n${saida}${erros}")
endif()
host_flow_run(ON_SAME_DB)
host_flow_last_show(lista)
host_flow_expect_seen("The authorised notes of romaneio 2 name their model, species and recipient"
  "\\| 55 \\| NF \\| 1 \\| 3 \\| 2 \\| Autorizada \\| Normal \\| Não \\| 12 \\| Supermercado Bom Preço S/A \\| [0-9/]+ \\|\n[^\n]*\\| 55 \\| NF \\| 1 \\| 4 \\| 2 \\| Autorizada \\| Normal \\| Não \\| 13 \\| Açougue Boi Gordo ME \\| [0-9/]+ \\|\n"
  "${lista}")
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files" "${dados}")
