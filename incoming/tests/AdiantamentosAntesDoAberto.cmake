# Paid advances chosen with one not yet paid: those the list shows before it
# are added to the note's payables, the rest wait for the refusal to be
# mended.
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
host_flow_sql("INSERT INTO VORTA_FIN.TITULO_PAGAR (${colunas}) VALUES (9102, 1, 903, 'AD-B', 'A', 700, DATE '2026-11-20', 'P', DATE '2026-11-10', DATE '2026-11-16')")
host_flow_sql("INSERT INTO VORTA_FIN.TITULO_PAGAR (${colunas}) VALUES (9103, 1, 903, 'AD-C', 'A', 300, NULL, 'A', DATE '2026-11-10', DATE '2026-11-17')")
host_flow_run(ON_SAME_DB EXPORT executa_dados_xml)

host_flow_expect_seen("The unpaid advance was not refused"
  "> click Adiciona no Vencimento\n<< error: O adiantamento não está liquidado! Efetue a liquidação deste título \\(AD-C\\) para poder inclui-lo nos Vencimentos desta Nota!\n")
host_flow_after(lista "> show" 1)
if(lista MATCHES "\\| AD-A \\|" OR NOT lista MATCHES "\\| AD-B \\|" OR NOT lista MATCHES "\\| AD-C \\|")
  message(FATAL_ERROR "The advance chosen before the unpaid one did not leave the list:\n${lista}")
endif()
host_flow_after(mapeamento "> show" 2)
host_flow_expect_seen("The advance chosen before the unpaid one is not the note's payable"
  "\n +1\\| 903 \\| Higiclean Química Industrial Ltda \\| 15/11/2026 \\| 900,00 \\| Adiantamento \\|\n[^\n]*\\| 604,00 \\|"
  "${mapeamento}")
