# Titles chosen in a list sorted by a column title are walked in the order
# the clerk sees: a paid title shown above an unpaid one is added before the
# unpaid one is refused.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
set(colunas "SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, NUMERO_TITULO, ORIGEM, VALOR, DATA_BAIXA, SITUACAO_APROVACAO, DATA_EMISSAO, DATA_VENCIMENTO")
execute_process(COMMAND "${SQL}" --demo "${DB}" -e
  "INSERT INTO VORTA_FIN.TITULO_PAGAR (${colunas}) VALUES (9101, 1, 903, 'AD-A', 'A', 900, DATE '2026-11-20', 'A', DATE '2026-11-10', DATE '2026-11-15')"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "vorta-sql ended with ${status}:\n${errors}\n${output}")
endif()
host_flow_sql(
  "INSERT INTO VORTA_FIN.TITULO_PAGAR (${colunas}) VALUES (9102, 1, 903, 'AD-B', 'A', 700, DATE '2026-11-20', 'P', DATE '2026-11-10', DATE '2026-11-16')"
  "INSERT INTO VORTA_FIN.TITULO_PAGAR (${colunas}) VALUES (9103, 1, 903, 'AD-C', 'A', 300, NULL, 'A', DATE '2026-11-10', DATE '2026-11-17')"
  "INSERT INTO VORTA_FIN.TITULO_PAGAR (${colunas}) VALUES (9104, 1, 903, 'CT-D', 'T', 250, DATE '2026-11-20', 'A', DATE '2026-11-10', DATE '2026-11-18')")
host_flow_run(ON_SAME_DB EXPORT executa_dados_xml)

host_flow_after(ordenada "> show" 1)
host_flow_expect_seen("The list was not sorted by value"
  "\n[ >]+1\\| [^\n]*\\| CT-D \\|[^\n]*\n[ >]+2\\| [^\n]*\\| AD-C \\|[^\n]*\n[ >]+3\\| [^\n]*\\| AD-B \\|[^\n]*\n[ >]+4\\| [^\n]*\\| AD-A \\|"
  "${ordenada}")
host_flow_expect_seen("The unpaid advance was not refused"
  "> click Adiciona no Vencimento\n<< error: O adiantamento não está liquidado! Efetue a liquidação deste título \\(AD-C\\) para poder inclui-lo nos Vencimentos desta Nota!\n")
host_flow_after(lista "> show" 2)
if(lista MATCHES "\\| CT-D \\|" OR NOT lista MATCHES "\\| AD-C \\|")
  message(FATAL_ERROR "The title shown above the unpaid one did not leave the list:\n${lista}")
endif()
host_flow_after(mapeamento "> show" 3)
host_flow_expect_seen("The title shown above the unpaid one is not the note's payable"
  "\n +1\\| 903 \\| Higiclean Química Industrial Ltda \\| 18/11/2026 \\| 250,00 \\| Adiantamento \\|\n[^\n]*\\| 1\\.254,00 \\|"
  "${mapeamento}")
