# A payment form opened for change takes the first value the clerk types,
# whichever field it goes to: the calculation's real payment form keeps the
# percentage typed and refuses an inactive commitment typed first, and the
# settlement's own payment form keeps its new percentage.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/HostFlow.cmake)

# The demo is built by a first run that only opens the settlement list; the
# plant then has a commitment that was switched off.
set(abre "${DB}.abre.script")
file(WRITE "${abre}" "click B_Sair\n")
host_flow_run(EXPORT Ex_F_Faturamento SCRIPT "${abre}")
execute_process(
  COMMAND "${SQL}" --db "${DB}" -e
          "INSERT INTO VORTA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO, TIPO_EMPENHO_FINANCEIRO, CODIGO_GRUPO_EMPENHO) VALUES (4300, 'Empenho encerrado', 0, 1, 1)"
  RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "vorta-sql ended with ${status}:\n${errors}")
endif()

host_flow_run(ON_SAME_DB EXPORT Ex_F_Faturamento)
host_flow_expect_seen("The real payment form lost the percentage typed first"
  "> type Porcentagem 50\n> leave\n> show\n[^>]*  Porcentagem: \"50,00\"\n")
host_flow_expect_seen("The inactive commitment typed first was not refused"
  "> type Empenho 4300\n> leave\n<< warning: Empenho Desativado!!\n")
host_flow_expect_seen("The settlement's payment form lost the percentage typed first"
  "> type Porcentagem 40\n> leave\n> show\n[^>]*  Porcentagem: \"40,00\"\n")

host_flow_expect_rows("The payment forms as changed"
  "SELECT ID_ACERTO_FORMA_PAGAMENTO ID, SITUACAO_PAGAMENTO SITUACAO, PERCENTAGEM, CODIGO_EMPENHO EMPENHO FROM VORTA_PEC.ACERTO_FORMA_PAGAMENTO ORDER BY ID_ACERTO_FORMA_PAGAMENTO" [=[
ID | SITUACAO | PERCENTAGEM | EMPENHO
---+----------+-------------+--------
 1 | C        |          40 |      31
 2 | C        |          50 |      32
 3 | R        |          50 |    4100
(3 rows)
]=])
