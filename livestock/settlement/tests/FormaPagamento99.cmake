# A settlement note's payment form changed to form 99 gives its due date
# back to the clerk: enabled, editable, and taking the typed day, where the
# 30-day form had it locked.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/HostFlow.cmake)

# The demo is built by a first run that only opens the settlement list; the
# plant then has a payment form 99, whose due date is typed.
set(abre "${DB}.abre.script")
file(WRITE "${abre}" "click B_Sair\n")
host_flow_run(EXPORT Ex_F_Faturamento SCRIPT "${abre}")
execute_process(
  COMMAND "${SQL}" --db "${DB}" -e
          "INSERT INTO VORTA_MAT.FORMA_PAGAMENTO (ID_FORMA_PAGAMENTO, CODIGO_FORMA_PAGAMENTO, DESCRICAO, DIAS) VALUES (899, 99, 'Data informada', 0)"
  RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "vorta-sql ended with ${status}:\n${errors}")
endif()

host_flow_run(ON_SAME_DB EXPORT Ex_F_Faturamento)
host_flow_expect_seen("The 30-day form did not lock its due date"
  "> click Altera Pagamento\n[^>]*  Vencimento \\(disabled\\): \"[0-9/]+\" \\(read-only\\)\n")
host_flow_last_show(forma)
host_flow_expect_seen("Form 99 did not give the due date back with the typed day"
  "  DBText1: \"Data informada\" \\(read-only\\)\n  Vencimento: \"15/02/2027\"\n" "${forma}")
