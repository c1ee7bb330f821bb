# The outside ERP's resource names a procedure of the plant's own: the close
# and the release hand the settlement to it. A configured name that is not a
# plain procedure name, or that the database does not have, is refused with
# nothing run.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/HostFlow.cmake)

function(sql statement)
  execute_process(COMMAND "${SQL}" --db "${DB}" -e "${statement}"
                  RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_QUIET)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "vorta-sql ended with ${status} on ${statement}:\n${errors}")
  endif()
endfunction()

host_flow_run(EXPORT Ex_F_Faturamento
              SCRIPT ${CMAKE_CURRENT_LIST_DIR}/exclui_acerto_adiantamento_abre.script)
sql("INSERT INTO VORTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL) VALUES (50, 'Erp Protheus', 'https://erp.example/api')")
sql("INSERT INTO VORTA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO, STORED_PROCEDURE) VALUES (51, 50, 'ACERTOPECUARISTA', 'VORTA_MAT.PRC_INTEGRA_ACERTO')")

host_flow_run(ON_SAME_DB EXPORT Ex_F_Faturamento)
host_flow_expect_seen("The release was not confirmed" "<< information: Acerto Liberado!")
set(entregas [=[
IDENTIFICADOR | CHAVE
--------------+------
I             | 1000
D             | 1000
(2 rows)
]=])
host_flow_expect_rows("The settlement's hand-overs to the plant's procedure"
  "SELECT IDENTIFICADOR, CHAVE FROM VORTA_MAT.INTEGRACAO_RECURSO_LOG ORDER BY ID_INTEGRACAO_RECURSO_LOG" "${entregas}")

# A name with more than a procedure in it, and a procedure the database
# does not have.
foreach(caso
    "VORTA_MAT.PRC_INTEGRA_ACERTO(:CHAVE, ''I'') --|Nome inválido para o SQL"
    "VORTA_MAT.PRC_NAO_HA|identifier 'VORTA_MAT.PRC_NAO_HA' must be declared")
  string(REPLACE "|" ";" caso "${caso}")
  list(GET caso 0 nome)
  list(GET caso 1 recusa)
  sql("UPDATE VORTA_MAT.INTEGRACAO_RECURSO SET STORED_PROCEDURE = '${nome}' WHERE ID_INTEGRACAO_RECURSO = 51")
  host_flow_run(ON_SAME_DB EXPORT Ex_F_Faturamento
                SCRIPT ${CMAKE_CURRENT_LIST_DIR}/integracao_procedimento_recusado.script)
  host_flow_expect_seen("The procedure ${nome} was not refused" "<< information: [^\n]*${recusa}")
  host_flow_expect_rows("The procedure ${nome} was run"
    "SELECT IDENTIFICADOR, CHAVE FROM VORTA_MAT.INTEGRACAO_RECURSO_LOG ORDER BY ID_INTEGRACAO_RECURSO_LOG" "${entregas}")
endforeach()
