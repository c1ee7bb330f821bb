# The branch controls its clients' credit and the demo clerk may ask for
# more: two requests made one after the other from the same order each keep
# what the clerk typed in them, the client of the order, the origin "PD"
# (order entry) and the pending situation; the second one also shows the
# order's client again.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

file(WRITE "${DB}.abre.script" "click Sair\n")
host_flow_run(EXPORT executa_digitacao_pedido SCRIPT "${DB}.abre.script")
file(REMOVE "${DB}.abre.script")
foreach(sql
    "UPDATE VORTA_VEN.PARAMETROS SET ATIVAR_CONTROLE_ANALI_CREDITO = 1 WHERE CODIGO_EMPRESA = 2"
    "INSERT INTO VORTA_VEN.PERMISSAO_ANALISE_CREDITO (USUARIO, CODIGO_EMPRESA, SOLICITAR_CREDITO) VALUES ('DEMO', 2, 1)")
  execute_process(COMMAND "${SQL}" --db "${DB}" -e "${sql}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE linhas ERROR_VARIABLE erros)
  if(NOT status EQUAL 0 OR linhas MATCHES "^0 row")
    message(FATAL_ERROR "${sql}: ${linhas}${erros}")
  endif()
endforeach()

host_flow_run(ON_SAME_DB EXPORT executa_digitacao_pedido)
string(FIND "${console}" "> click Solicitar Crédito" segunda REVERSE)
string(SUBSTRING "${console}" ${segunda} -1 segundo)
host_flow_expect_seen("The second request does not show the order's client"
  "^> click Solicitar Crédito\n== Detalhes Solicitação de Limite de Crédito [^\n]*\n(  [^\n]*\n)*  Cliente \\(disabled\\): \"13\"\n(  [^\n]*\n)*  Razão Social: \"Açougue Boi Gordo ME\""
  "${segundo}")

host_flow_expect_rows("The two requests"
  "SELECT CODIGO_CLIENTE, VALOR_SOLICITADO, MOTIVO, ORIGEM, SITUACAO, USUARIO FROM VORTA_FIN.LIMITE_SOLICITACAO ORDER BY ID_LIMITE_SOLICITACAO" [=[
CODIGO_CLIENTE | VALOR_SOLICITADO | MOTIVO                     | ORIGEM | SITUACAO | USUARIO
---------------+------------------+----------------------------+--------+----------+--------
            13 |            90000 | Primeiro pedido de aumento | PD     | P        | DEMO
            13 |            95000 | Segundo pedido de aumento  | PD     | P        | DEMO
(2 rows)
]=])
