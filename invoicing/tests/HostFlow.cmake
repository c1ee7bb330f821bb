# The invoicing flows' checks include this file; the helpers are shared by
# every area's flows.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

# Builds the flow's demo database with a first run that only opens the
# screen (of EXPORT when given), then sets it up with the SQL statements
# given (each must touch a row, or be a statement that returns none); the
# person's run then goes with host_flow_run(ON_SAME_DB).
function(faturamento_prepara)
  cmake_parse_arguments(A "" "EXPORT" "" ${ARGN})
  set(abre "${DB}.abre.script")
  file(WRITE "${abre}" "click Sair\n")
  if(A_EXPORT)
    host_flow_run(EXPORT ${A_EXPORT} SCRIPT "${abre}")
  else()
    host_flow_run(SCRIPT "${abre}")
  endif()
  file(REMOVE "${abre}")
  foreach(sql ${A_UNPARSED_ARGUMENTS})
    execute_process(COMMAND "${SQL}" --db "${DB}" -e "${sql}"
                    RESULT_VARIABLE status OUTPUT_VARIABLE linhas ERROR_VARIABLE erros)
    if(NOT status EQUAL 0 OR linhas MATCHES "^0 row")
      message(FATAL_ERROR "${sql}: ${linhas}${erros}")
    endif()
  endforeach()
endfunction()

# Runs the SQL statements given, in one vorta-sql run, on the database an
# earlier run or faturamento_prepara left.
function(faturamento_sql)
  set(args)
  foreach(statement IN LISTS ARGN)
    list(APPEND args -e "${statement}")
  endforeach()
  execute_process(COMMAND "${SQL}" --db "${DB}" ${args}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "vorta-sql ended with ${status}:\n${errors}\n${output}")
  endif()
endfunction()

# Starts the loopback reclassification service (webhook_reclassificacao.py)
# refusing the undo of the romaneio named (NENHUM: none) and ending after
# the number of posts given; sets `porta` and `diario`, the file of what it
# received, in the caller's scope.
function(servico_reclassificacao recusa posts)
  set(porta_arquivo "${DB}.porta")
  set(recebidos "${DB}.recebidos")
  file(REMOVE "${porta_arquivo}" "${recebidos}")
  find_program(PYTHON python3 REQUIRED)
  execute_process(
    COMMAND sh -c "\"$0\" \"$1\" \"$2\" \"$3\" $4 $5 >/dev/null 2>&1 &" "${PYTHON}"
            "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/webhook_reclassificacao.py" "${porta_arquivo}"
            "${recebidos}" "${recusa}" "${posts}"
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "The reclassification service did not start")
  endif()
  foreach(tentativa RANGE 100)
    if(EXISTS "${porta_arquivo}")
      break()
    endif()
    execute_process(COMMAND sleep 0.1)
  endforeach()
  if(NOT EXISTS "${porta_arquivo}")
    message(FATAL_ERROR "The reclassification service did not say its port")
  endif()
  file(READ "${porta_arquivo}" lida)
  set(porta "${lida}" PARENT_SCOPE)
  set(diario "${recebidos}" PARENT_SCOPE)
endfunction()

# The demo as the undo of a reclassified invoice needs it: romaneio 2's
# item 3 enters under another product than its lot leaves, the webhooks
# API names the service at `porta` by "localhost" (which the host leaves
# to it), and the flow's own statements given after.
function(reclassificacao_prepara porta)
  faturamento_prepara(
    "INSERT INTO VORTA_FIS.TIPO_ITEM_EFD (ID_TIPO_ITEM_EFD, DESCRICAO) VALUES (1, 'Mercadoria')"
    "UPDATE VORTA_MAT.MATERIAL SET ID_TIPO_ITEM_EFD = 1 WHERE CODIGO_MATERIAL IN (2, 3)"
    "INSERT INTO VORTA_VEN.CONTA_CORRENTE_PRODUTO (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_PRODUTO, OPERACAO, QUANTIDADE, QUANTIDADE_PESO) VALUES (9001, 3, 'E', 2, 1200)"
    "UPDATE VORTA_VEN.ITEM_PEDIDO SET SEQ_CONTA_CORRENTE_ENTRADA = 9001 WHERE SEQUENCIAL_ITEM_PEDIDO = 3"
    "INSERT INTO VORTA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, CODIGO_ALMOXARIFADO, DISTRIBUIDO) VALUES (9101, 3, 1, 1, 600.25, 5, 0)"
    ${ARGN}
    "INSERT INTO VORTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA) VALUES (20, 'CorvellaWebhooks', 'http://localhost:${porta}/hooks/', 'erp', 'segredo')"
    "INSERT INTO VORTA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO, STORED_PROCEDURE) VALUES (2001, 20, 'Reclassificacao', 'reclassificacao')")
  set(ENV{VORTA_ROLE_PASSWORD} demo)
endfunction()

# Invoices romaneio 2 at the console (desfazer_reclassificacao_fatura.script)
# on the demo reclassificacao_prepara left, and fails unless both its notes
# are made.
function(reclassificacao_fatura_romaneio_2)
  host_flow_run(ON_SAME_DB
                SCRIPT "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/desfazer_reclassificacao_fatura.script")
  string(CONCAT notas "SELECT SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, SITUACAO FROM VORTA_MAT.NOTA_SAIDA "
    "WHERE SEQUENCIAL_ROMANEIO = 2 ORDER BY 1")
  host_flow_expect_rows("Romaneio 2 is not invoiced" "${notas}" [=[
SEQUENCIAL_NOTA_SAIDA | SEQUENCIAL_PEDIDO | SITUACAO
----------------------+-------------------+---------
                    3 |                 2 | G
                    4 |                 3 | G
(2 rows)
]=])
endfunction()
