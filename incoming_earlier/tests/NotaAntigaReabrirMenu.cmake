# Note 501 closed, cancelled or denied on the earlier detail screen: the
# menu's "Reabrir Nota" is switched on and off with its button, and only
# the closed note is reopened by it.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

host_flow_run(EXPORT executa_nota_entrada
              SCRIPT "${CMAKE_CURRENT_LIST_DIR}/nota_entrada_recusada.script")
host_flow_sql("UPDATE VORTA.CONFIG_VORTA SET ATIVA_NOTA_ENTRADA_UNIFICADA = 0")
set(nota "SELECT SITUACAO FROM VORTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 501")

# situation, the button and the menu's entry as the screen opens, the
# situation the pick leaves
foreach(caso "F;\\[Reabrir Nota\\]\n;Reabrir Nota \\|;A"
             "C;\\[Reabrir Nota\\] \\(disabled\\)\n;Reabrir Nota \\(disabled\\) \\|;C"
             "R;\\[Reabrir Nota\\] \\(disabled\\)\n;Reabrir Nota \\(disabled\\) \\|;R")
  list(GET caso 0 situacao)
  list(GET caso 1 botao)
  list(GET caso 2 entrada)
  list(GET caso 3 depois)
  host_flow_sql("UPDATE VORTA_MAT.NOTA_ENTRADA SET SITUACAO = '${situacao}' \
WHERE SEQUENCIAL_NOTA_ENTRADA = 501")
  # The console refuses the pick of an entry switched off: the run ends
  # there, so it is run here rather than through host_flow_run.
  execute_process(
    COMMAND "${HOST}" --db "${DB}" --script
            "${CMAKE_CURRENT_LIST_DIR}/nota_antiga_reabrir_menu.script" "${LIBRARY}"
            executa_nota_entrada
    OUTPUT_VARIABLE console ERROR_VARIABLE errors RESULT_VARIABLE status)
  host_flow_after(tela "> show" 1)
  host_flow_expect_seen("Situation ${situacao}: the close button" "\n  ${botao}" "${tela}")
  host_flow_expect_seen("Situation ${situacao}: the menu's closing entry"
                        "\n  menu: [^\n]*\\| ${entrada}" "${tela}")
  if(situacao STREQUAL "F")
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "vorta-host ended with ${status}:\n${errors}\n${console}")
    endif()
    host_flow_last_show(tela)
    host_flow_expect_seen("Reopened: the button closes the note again" "\n  \\[Fechar Nota\\]\n"
                          "${tela}")
  else()
    host_flow_expect_seen("Situation ${situacao}: the menu's reopening takes no pick"
                          "the menu entry \"Reabrir Nota\" is disabled" "${errors}")
  endif()
  host_flow_expect_rows("Situation ${situacao}: the note after the pick" "${nota}" "\
SITUACAO
--------
${depois}
(1 row)
")
endforeach()
