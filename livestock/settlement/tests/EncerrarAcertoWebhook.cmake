# Closing and releasing a settlement tell the webhooks service as the last
# step of their transaction: a close whose update is refused tells the
# service nothing; a close the service refuses leaves the settlement open,
# and the refused exchange in the integration log; an accepted close and
# release each post the settlement once, and the close resolves the refusal.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/HostFlow.cmake)

set(diario "${DB}.pares")
file(REMOVE "${diario}")
set(ENV{VORTA_PARES_DIARIO} "${diario}")
set(spool "${DB}.dados")
file(REMOVE_RECURSE "${spool}")
set(ENV{XDG_DATA_HOME} "${spool}")

function(executa sql)
  execute_process(COMMAND "${SQL}" --db "${DB}" -e "${sql}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${sql}:\n${saida}${erros}")
  endif()
endfunction()

function(recebido out)
  set(texto "")
  if(EXISTS "${diario}")
    file(READ "${diario}" texto)
  endif()
  set(${out} "${texto}" PARENT_SCOPE)
endfunction()

function(encerrado what valor)
  host_flow_expect_rows("${what}"
    "SELECT ENCERRADO FROM VORTA_PEC.ACERTO WHERE ID_ORDEM_COMPRA_GADO = 7" "ENCERRADO
---------
        ${valor}
(1 row)
")
endfunction()

host_flow_run(EXPORT Ex_F_Faturamento)
encerrado("The new settlement is not open" 0)

# The settlement's note as an electronic document, and the webhooks
# service's register.
executa("INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, NUMERO_DOCUMENTO, ESPECIE, SERIE) VALUES (900, 1, 'D', 1, 'NFE', '1')")
executa("UPDATE VORTA_MAT.NOTA_ENTRADA SET ID_NOTA_FISCAL = 900 WHERE SEQUENCIAL_NOTA_ENTRADA = (SELECT SEQUENCIAL_NOTA_ENTRADA FROM VORTA_PEC.ACERTO WHERE ID_ORDEM_COMPRA_GADO = 7)")
executa("INSERT INTO VORTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA) VALUES (22, 'CorvellaWebhooks', 'http://127.0.0.1:1/webhooks', 'vorta', 'demo-webhooks')")
executa("INSERT INTO VORTA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO) VALUES (2201, 22, 'AcertoPecuarista')")

set(encerra "${DB}.encerra.script")
file(WRITE "${encerra}" "click B_Altera\nclick B_Encerrar\nanswer ok\nshow\nclick B_Sair\nclick B_Sair\n")

# The close's update refused (by a trigger the engine's own shell adds, as
# the plant's database could refuse it): the service hears nothing.
find_program(SQLITE3 sqlite3 REQUIRED)
function(motor sql)
  execute_process(COMMAND "${SQLITE3}" "${DB}" "${sql}"
                  RESULT_VARIABLE status ERROR_VARIABLE erros)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${sql}:\n${erros}")
  endif()
endfunction()
motor("CREATE TRIGGER ACERTO_RECUSA BEFORE UPDATE OF ENCERRADO ON \"VORTA_PEC.ACERTO\" BEGIN SELECT RAISE(ABORT, 'encerramento recusado'); END;")
host_flow_run(ON_SAME_DB EXPORT Ex_F_Faturamento SCRIPT "${encerra}")
host_flow_expect_seen("The refused update was not shown" "<< error: [^\n]*encerramento recusado")
recebido(primeiro)
if(NOT primeiro STREQUAL "")
  message(FATAL_ERROR "The service heard of a close that was refused:\n${primeiro}")
endif()
encerrado("The refused close changed the settlement" 0)
motor("DROP TRIGGER ACERTO_RECUSA;")

# The service refuses the post: the close is taken back, with its exchange.
# The service takes the account of the register's first row on this
# machine: an earlier API's, whose credentials the settlement's are not.
executa("INSERT INTO VORTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA) VALUES (21, 'Outros Webhooks', 'http://127.0.0.1:1/webhooks', 'vorta', 'outra-senha')")
file(REMOVE "${diario}")
host_flow_run(ON_SAME_DB EXPORT Ex_F_Faturamento SCRIPT "${encerra}")
host_flow_expect_seen("The service's refusal was not shown"
  "<< error: Erro ao comunicar com o WebHooks[^\n]*\n[^\n]*Não autorizado")
host_flow_expect_seen("The settlement refused by the service does not offer its close again"
  "\\[Encerrar\\]")
encerrado("The close the service refused stands" 0)
recebido(segundo)
if(NOT segundo MATCHES "^POST /webhooks/AcertoPecuarista\n")
  message(FATAL_ERROR "The settlement was not posted once:\n${segundo}")
endif()
host_flow_expect_rows("The refused exchange outlived the close it was part of"
  "SELECT SITUACAO, RESOLVE_INTEGRACAO FROM VORTA_MAT.INTEGRACAO_LOG" [=[
SITUACAO                      | RESOLVE_INTEGRACAO
------------------------------+-------------------
Integração Pendente (Cliente) |                  1
(1 row)
]=])

# The service accepts the settlement's account: it is closed and released,
# each change posted once.
executa("DELETE FROM VORTA_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = 21")
file(REMOVE "${diario}")
set(libera "${DB}.libera.script")
file(WRITE "${libera}" "click B_Altera\nclick B_Encerrar\nshow\nclick B_Encerrar\ntype Senha demo\nclick B_OK\nanswer yes\nanswer ok\nshow\nclick B_Sair\nclick B_Sair\n")
host_flow_run(ON_SAME_DB EXPORT Ex_F_Faturamento SCRIPT "${libera}")
host_flow_expect_seen("The accepted close did not offer the release" "> click B_Encerrar\n> show\n[^>]*\\[Liberar\\]")
host_flow_expect_seen("The release was not confirmed" "<< information: Acerto Liberado!")
encerrado("The released settlement is not open" 0)
recebido(terceiro)
if(NOT terceiro STREQUAL "POST /webhooks/AcertoPecuarista\nPOST /webhooks/AcertoPecuarista\n")
  message(FATAL_ERROR "The close and the release were not posted once each:\n${terceiro}")
endif()
string(CONCAT trocas "SELECT ID_INTEGRACAO_LOG, IDENTIFICADOR, SITUACAO, ID_RESOLVE_INTEGRACAO "
  "FROM VORTA_MAT.INTEGRACAO_LOG ORDER BY 1")
host_flow_expect_rows("The refusal, resolved by the accepted close, then the close and the release"
  "${trocas}" [=[
ID_INTEGRACAO_LOG | IDENTIFICADOR | SITUACAO                      | ID_RESOLVE_INTEGRACAO
------------------+---------------+-------------------------------+----------------------
                1 | INCLUSÃO      | Integração Pendente (Cliente) |                     2
                2 | INCLUSÃO      | Integração Concluida          |
                3 | EXCLUSÃO      | Integração Concluida          |
(3 rows)
]=])

file(REMOVE "${DB}" "${diario}" "${encerra}" "${libera}")
file(REMOVE_RECURSE "${DB}.files" "${spool}")
