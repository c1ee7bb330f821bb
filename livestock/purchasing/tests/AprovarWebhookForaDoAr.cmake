# A webhooks service that answers 500 takes the approval back, and its
# undo: closed order 2 stays closed by ANA eleven days ago, approved order
# 3 stays approved by her, and neither keeps a date or a user of the
# failed attempt.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/HostFlow.cmake)

# The service's log is written on a connection of the application's role.
set(ENV{VORTA_ROLE_PASSWORD} demo)
set(porta_arquivo "${DB}.porta")
file(REMOVE "${porta_arquivo}")
find_program(PYTHON python3 REQUIRED)
execute_process(
  COMMAND sh -c "\"$0\" \"$1\" \"$2\" 2 >/dev/null 2>&1 &" "${PYTHON}"
          "${CMAKE_CURRENT_LIST_DIR}/webhook_fora_do_ar.py" "${porta_arquivo}"
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "The webhooks service did not start")
endif()
foreach(tentativa RANGE 100)
  if(EXISTS "${porta_arquivo}")
    break()
  endif()
  execute_process(COMMAND sleep 0.1)
endforeach()
if(NOT EXISTS "${porta_arquivo}")
  message(FATAL_ERROR "The webhooks service did not say its port")
endif()
file(READ "${porta_arquivo}" porta)

function(prepara sql)
  execute_process(COMMAND "${SQL}" ${ARGN} -e "${sql}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${sql}:\n${saida}${erros}")
  endif()
endfunction()
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
prepara("INSERT INTO VORTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA) VALUES (50, 'CorvellaWebhooks', 'http://127.0.0.1:${porta}/hooks/', 'erp', 'segredo')"
        --demo "${DB}")
prepara("INSERT INTO VORTA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO) VALUES (5001, 50, 'OrdemCompraAnimais')"
        --db "${DB}")
prepara("UPDATE VORTA_PEC.ORDEM_COMPRA_GADO SET DATA_FECHAMENTO = TRUNC(SYSDATE) - 11, USUARIO_FECHAMENTO = 'ANA', DATA_APROVACAO = TRUNC(SYSDATE) - 10 + 0.5, USUARIO_APROVACAO = 'ANA' WHERE ID_ORDEM_COMPRA_GADO = 3"
        --db "${DB}")
prepara("UPDATE VORTA_PEC.ORDEM_COMPRA_GADO SET DATA_FECHAMENTO = TRUNC(SYSDATE) - 11, USUARIO_FECHAMENTO = 'ANA' WHERE ID_ORDEM_COMPRA_GADO = 2"
        --db "${DB}")

host_flow_run(ON_SAME_DB EXPORT executa_ordem_compra)
host_flow_expect_seen("The approval was not refused with the service's complaint"
  "<< error: Erro ao comunicar com o WebHooks[^\n]*\n[^\n]*fora do ar")
# The detail shows what is stored: order 2 closed by ANA, order 3 approved.
foreach(situacao Fechado Aprovado)
  host_flow_expect_seen("The detail does not show the order ${situacao} by ANA"
    "DBText6: \"ANA\"[^\n]*\n  Situação: \"${situacao}\"")
endforeach()
string(CONCAT query
  "SELECT ID_ORDEM_COMPRA_GADO ORDEM, SITUACAO, "
  "CASE WHEN DATA_FECHAMENTO = TRUNC(SYSDATE) - 11 THEN 'HA 11 DIAS' END FECHADA, "
  "USUARIO_FECHAMENTO POR, "
  "CASE WHEN DATA_APROVACAO = TRUNC(SYSDATE) - 10 + 0.5 THEN 'HA 10 DIAS' END APROVADA, "
  "USUARIO_APROVACAO APROVADOR "
  "FROM VORTA_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO IN (2, 3) ORDER BY 1")
host_flow_expect_rows("The orders after the refused approval and undo" "${query}" [=[
ORDEM | SITUACAO | FECHADA    | POR | APROVADA   | APROVADOR
------+----------+------------+-----+------------+----------
    2 | FE       | HA 11 DIAS | ANA |            |
    3 | AP       | HA 11 DIAS | ANA | HA 10 DIAS | ANA
(2 rows)
]=])
host_flow_expect_rows("No approval history was written"
  "SELECT ID_ORDEM_COMPRA_GADO ORDEM, TIPO FROM VORTA_PEC.HISTORICO_APROVACAO_COMPRA" [=[
ORDEM | TIPO
------+-----
    3 | AP
(1 row)
]=])

file(REMOVE "${DB}" "${porta_arquivo}")
file(REMOVE_RECURSE "${DB}.files")
