# The reclassification service hears of a note's closing and reopening only
# when the save that carries it passes: a closing or a reopening the
# header checks refuse (the note's supplier inactive) posts nothing; one
# that passes posts once; a service out of reach takes the reopening back,
# and the refused connection stays in the log.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../incoming/tests/NotaKitReclassificacao.cmake)

host_flow_run(EXPORT executa_nota_entrada
              SCRIPT "${CMAKE_CURRENT_LIST_DIR}/nota_entrada_recusada.script")
host_flow_sql("UPDATE VORTA.CONFIG_VORTA SET ATIVA_NOTA_ENTRADA_UNIFICADA = 0")
nota_kit_reclassificacao()
function(situacao esperada)
  host_flow_expect_rows("Note 501's situation"
    "SELECT SITUACAO FROM VORTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 501" "\
SITUACAO
--------
${esperada}
(1 row)
")
endfunction()
function(fornecedor situacao)
  host_flow_sql("UPDATE VORTA_MAT.FORNECEDOR SET SITUACAO = '${situacao}' WHERE CODIGO_FORNECEDOR = 901")
endfunction()
# what is pressed, the supplier's situation, the box read ("-" none), the
# situation after, and how many posts the service has heard by then
foreach(caso "fechar;I;Fornecedor inexistente ou inativo!;A;0"
             "fechar;A;-;F;1"
             "reabrir;I;Fornecedor inexistente ou inativo!;F;1"
             "reabrir;A;-;A;2")
  list(GET caso 0 acao)
  list(GET caso 1 ativo)
  list(GET caso 2 caixa)
  list(GET caso 3 depois)
  list(GET caso 4 posts)
  string(REPEAT "POST /webhooks/Reclassificacao\n" ${posts} ouvido)
  fornecedor(${ativo})
  if(caixa STREQUAL "-")
    host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada
                  SCRIPT "${CMAKE_CURRENT_LIST_DIR}/conferencia_webhook.script")
    if(console MATCHES "<< (error|warning|box)")
      message(FATAL_ERROR "The note's ${acao} was refused:\n${console}")
    endif()
  else()
    host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada
                  SCRIPT "${CMAKE_CURRENT_LIST_DIR}/conferencia_webhook_recusada.script")
    host_flow_after(botao "> click b_conferir_nota" 1)
    host_flow_expect_seen("The refusal of the ${acao}" "^<< error: ${caixa}\n" "${botao}")
  endif()
  situacao(${depois})
  recebidas(texto)
  if(NOT texto STREQUAL ouvido)
    message(FATAL_ERROR "After the ${acao} with the supplier '${ativo}' the service heard:\n"
                        "${texto}\nexpected:\n${ouvido}")
  endif()
endforeach()

# Nobody listens at the service's address now: the host starts no stand-in
# for it. The closing is taken back, its refused exchange logged.
host_flow_sql("UPDATE VORTA_MAT.INTEGRACAO_API SET URL = 'http://localhost:1/webhooks' WHERE ID_INTEGRACAO_API = 15")
fornecedor(A)
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada
              SCRIPT "${CMAKE_CURRENT_LIST_DIR}/conferencia_webhook_falha.script")
host_flow_after(botao "> click b_conferir_nota" 1)
host_flow_expect_seen("The service out of reach" "^<< error: Erro ao comunicar com o WebHooks" "${botao}")
situacao(A)
host_flow_expect_rows("Every exchange in the log, the refused one waiting"
  "SELECT IDENTIFICADOR, SITUACAO, RESOLVE_INTEGRACAO FROM VORTA_MAT.INTEGRACAO_LOG ORDER BY ID_INTEGRACAO_LOG" [=[
IDENTIFICADOR | SITUACAO                                    | RESOLVE_INTEGRACAO
--------------+---------------------------------------------+-------------------
INCLUSÃO      | Integração Concluida                        |                  0
EXCLUSÃO      | Integração Concluida                        |                  0
INCLUSÃO      | Conexão Recusada (Servidor não está online) |                  1
(3 rows)
]=])
file(REMOVE "${diario}")
