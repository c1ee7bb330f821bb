# The order list opens with the situations the clerk stored for it (his
# preference is kept under the screen's name), and its filter narrows the
# list's own search.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
execute_process(COMMAND "${SQL}" --demo "${DB}" -e [=[
INSERT INTO VORTA.PREFERENCIA_USUARIO (ID_PREFERENCIA_USUARIO, USERNAME, FORM, PREFERENCIA)
  VALUES (VORTA.SQ_PREFERENCIA_USUARIO.NEXTVAL, 'DEMO', 'F_DigitacaoPedido',
          '[cbCancelados]' || CHR(13) || CHR(10) || 'Checked=False' || CHR(13) || CHR(10))
]=]
  RESULT_VARIABLE status OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
if(NOT status EQUAL 0 OR NOT saida MATCHES "row")
  message(FATAL_ERROR "The demo was not prepared:\n${saida}${erros}")
endif()
host_flow_run(ON_SAME_DB EXPORT executa_digitacao_pedido)
host_flow_expect_seen("The stored preference leaves the cancelled orders out"
  "> show\n== [^\n]*\\(TF_DigitacaoPedido\\) ==\n(  [^\n]*\n)*  \\[x\\] Faturados\n  \\[ \\] Cancelados\n  \\[x\\] Reprovados\n")
host_flow_last_show(lista)
string(REGEX MATCHALL "\n   [ >]   [0-9]+\\| 2 \\| [0-9]+ \\|" linhas "${lista}")
if(NOT linhas MATCHES "^\n   >   1\\| 2 \\| 5012 \\|$")
  message(FATAL_ERROR "The filter leaves other orders than 5012:\n${lista}")
endif()

# A preference that cannot be read is told to the clerk, and the list opens
# with every situation.
execute_process(COMMAND "${SQL}" --db "${DB}" -e "DROP TABLE VORTA.PREFERENCIA_USUARIO"
  RESULT_VARIABLE status OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "The preferences were not dropped:\n${saida}${erros}")
endif()
file(WRITE "${DB}.sem_preferencia.script" "answer ok\nshow\nclick Sair\n")
host_flow_run(ON_SAME_DB EXPORT executa_digitacao_pedido SCRIPT "${DB}.sem_preferencia.script")
file(REMOVE "${DB}.sem_preferencia.script")
host_flow_expect_seen("The failed load is shown and the list opens"
  "^[^>]*<< error: Tabela ou visão inexistente no banco de dados\\.\n[^>]*> answer ok\n== [^\n]*\\(TF_DigitacaoPedido\\) ==\n(  [^\n]*\n)*  \\[x\\] Cancelados\n")
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
