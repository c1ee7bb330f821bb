# The settlement list's values and distances in the money format: in its
# grid, in its printed listing and in the detail's header, whose notes legend
# reads the situations as the database describes them.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/HostFlow.cmake)

host_flow_run(EXPORT Ex_F_Faturamento
              SCRIPT ${CMAKE_CURRENT_LIST_DIR}/exclui_acerto_adiantamento_abre.script)
execute_process(COMMAND "${SQL}" --db "${DB}" -e "UPDATE VORTA_PEC.CARCACA_PESAGEM SET MODIFICADO = 1"
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "vorta-sql ended with ${status}")
endif()

host_flow_run(ON_SAME_DB EXPORT Ex_F_Faturamento)
host_flow_expect_seen("The list's grid shows its values unformatted"
  ">   1\\| 7 \\| [^\n]*\\| DEMO \\| 58\\.200,00 \\| 58\\.200,00 \\|")
host_flow_expect_seen("The printed listing shows its values unformatted"
  "Página: \"Listagem Faturamento de Entrada / [^\n]*\\| DEMO \\| 58\\.200,00 \\| 58\\.200,00 /")
host_flow_last_show(detalhe)
host_flow_expect_seen("The detail shows the distance unformatted"
  "Distância Total: \"80,00\"" "${detalhe}")
# The notes grid's legend, each description once starred.
host_flow_expect_seen("The notes legend is not the situations' descriptions"
  "\n *\\* Abertas\n *\\* Emitidas\n *\\* Canceladas\n *\\* Denegadas\n" "${detalhe}")
