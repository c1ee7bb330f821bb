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
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
