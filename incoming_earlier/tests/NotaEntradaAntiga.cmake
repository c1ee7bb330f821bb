# The earlier incoming-note list on the demo: refused while the unified
# screens are on; with them off, a printed note typed on its detail screen
# and stored with the header's defaults.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

host_flow_run(EXPORT executa_nota_entrada SCRIPT "${CMAKE_CURRENT_LIST_DIR}/nota_entrada_recusada.script")
host_flow_expect_seen("The refusal" "Desative o parâmetro \"Ativa Nota de Entrada[ \n]+Unificada\"")

execute_process(
  COMMAND "${SQL}" --db "${DB}" -e "UPDATE VORTA.CONFIG_VORTA SET ATIVA_NOTA_ENTRADA_UNIFICADA = 0"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "vorta-sql ended with ${status}:\n${errors}\n${output}")
endif()

host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)
if(NOT console MATCHES "3310")
  message(FATAL_ERROR "The list did not show the new note:\n${console}")
endif()
string(CONCAT query
  "SELECT N.NOTA_ENTRADA, N.SERIE, N.CODIGO_EMPRESA EMPRESA, N.CODIGO_FORNECEDOR FORNECEDOR, "
  "N.SEQUENCIAL_CATEGORIA_ENTRADA CATEGORIA, N.ID_MODELO_DOCUMENTO_EFD MODELO, "
  "TO_CHAR(N.DATA_EMISSAO, 'DD/MM/YYYY') EMISSAO, "
  "CASE WHEN N.DATA_ENTRADA = TRUNC(SYSDATE) THEN 'HOJE' END ENTRADA, "
  "N.TOTAL_PRODUTOS, N.DESCONTOS, N.VALOR_TOTAL, N.SITUACAO, N.ORIGEM, N.TIPO_FRETE "
  "FROM VORTA_MAT.NOTA_ENTRADA N WHERE N.NOTA_ENTRADA = 3310")
host_flow_expect_rows("The new note" "${query}" "\
NOTA_ENTRADA | SERIE | EMPRESA | FORNECEDOR | CATEGORIA | MODELO | EMISSAO    | ENTRADA | TOTAL_PRODUTOS | DESCONTOS | VALOR_TOTAL | SITUACAO | ORIGEM | TIPO_FRETE
-------------+-------+---------+------------+-----------+--------+------------+---------+----------------+-----------+-------------+----------+--------+-----------
        3310 | 1     |       1 |        901 |         1 |      1 | 01/12/2026 | HOJE    |            425 |        25 |         400 | D        | M      | C
(1 row)
")
