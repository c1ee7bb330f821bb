# The reclassification service hears of a note's closing and reopening only
# when the save that carries it passes: a closing or a reopening the header
# checks refuse (the note's supplier inactive), or whose writes the database
# refuses, posts nothing; one that passes posts once; so does the write-off
# of a warning that closes the note; a service out of reach takes the
# reopening back, and the refused connection stays in the log.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/NotaKitReclassificacao.cmake)

nota_kit_reclassificacao_na_demo()

# A write the plant's database refuses, added by the engine's own shell.
find_program(SQLITE3 sqlite3 REQUIRED)
function(motor sql)
  execute_process(COMMAND "${SQLITE3}" "${DB}" "${sql}" RESULT_VARIABLE status ERROR_VARIABLE erros)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${sql}:\n${erros}")
  endif()
endfunction()
set(gatilho_nota "CREATE TRIGGER NOTA_PRESA BEFORE UPDATE ON \"VORTA_MAT.NOTA_ENTRADA\" \
WHEN NEW.SITUACAO IS NOT OLD.SITUACAO BEGIN SELECT RAISE(ABORT, 'nota bloqueada'); END;")
set(gatilho_recepcao "CREATE TRIGGER RECEPCAO_PRESA BEFORE UPDATE ON \"VORTA_VEN.RECEPCAO_PRODUTO\" \
BEGIN SELECT RAISE(ABORT, 'recepcao bloqueada'); END;")

function(situacao esperada)
  host_flow_expect_rows("Note 501's situation"
    "SELECT SITUACAO FROM VORTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 501" "\
SITUACAO
--------
${esperada}
(1 row)
")
endfunction()
# The press, then what the clerk does after it: he reads the box, and
# leaves. A refused action, whatever refused it, left nothing to save: he
# is asked nothing on the way out.
file(READ "${SCRIPT}" aperta)
function(aperta_e recusa)
  set(script "${DB}.aperta.script")
  if(recusa STREQUAL "-")
    file(WRITE "${script}" "${aperta}click Sair\nclick Sair\n")
  else()
    file(WRITE "${script}" "${aperta}answer ok\nclick Sair\nclick Sair\n")
  endif()
  host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada SCRIPT "${script}")
  if(recusa STREQUAL "-")
    if(console MATCHES "<< (error|warning)")
      message(FATAL_ERROR "The press was refused:\n${console}")
    endif()
  else()
    host_flow_after(botao "> click b_conferir_nota" 1)
    host_flow_expect_seen("The refusal" "^<< error: [^\n]*${recusa}" "${botao}")
    host_flow_expect_seen("Leaving after the refusal"
      "\n> answer ok\n> click Sair\n-- TF_Nota_Entrada_Detalhe_Novo closed\n" "${botao}")
  endif()
endfunction()

# what is pressed, the supplier's situation, the write refused ("-" none),
# the box read ("-" none), the situation after, and how many posts the
# service has heard by then
foreach(caso "fechar;I;-;Fornecedor inexistente ou inativo!;A;0"
             "fechar;A;nota;nota bloqueada;A;0"
             "fechar;A;-;-;F;1"
             "reabrir;I;-;Fornecedor inexistente ou inativo!;F;1"
             "reabrir;A;recepcao;recepcao bloqueada;F;1"
             "reabrir;A;nota;nota bloqueada;F;1"
             "reabrir;A;-;-;A;2")
  list(GET caso 0 acao)
  list(GET caso 1 ativo)
  list(GET caso 2 gatilho)
  list(GET caso 3 caixa)
  list(GET caso 4 depois)
  list(GET caso 5 posts)
  string(REPEAT "POST /webhooks/Reclassificacao\n" ${posts} ouvido)
  host_flow_sql("UPDATE VORTA_MAT.FORNECEDOR SET SITUACAO = '${ativo}' WHERE CODIGO_FORNECEDOR = 901")
  if(NOT gatilho STREQUAL "-")
    motor("${gatilho_${gatilho}}")
  endif()
  aperta_e("${caixa}")
  if(gatilho STREQUAL "nota")
    motor("DROP TRIGGER NOTA_PRESA;")
  elseif(gatilho STREQUAL "recepcao")
    motor("DROP TRIGGER RECEPCAO_PRESA;")
  endif()
  situacao(${depois})
  recebidas(texto)
  if(NOT texto STREQUAL ouvido)
    message(FATAL_ERROR "After the ${acao} with the supplier '${ativo}' and the write '${gatilho}' "
                        "refused the service heard:\n${texto}\nexpected:\n${ouvido}")
  endif()
endforeach()

# The note closed with a warning: writing the warning off closes it, and
# tells the service only when its save passes the header checks.
host_flow_sql(
  "UPDATE VORTA_MAT.NOTA_ENTRADA SET SITUACAO = 'V' WHERE SEQUENCIAL_NOTA_ENTRADA = 501"
  "INSERT INTO VORTA_MAT.NOTA_ENTRADA_DIVERGENCIA (ID_NOTA_ENTRADA_DIVERGENCIA, \
SEQUENCIAL_NOTA_ENTRADA, TIPO, TIPO_DIVERGENCIA, SITUACAO, DESCRICAO) \
VALUES (1, 501, 'A', 'NF', 'P', 'Preço acima da ordem')")
string(REPLACE "click b_conferir_nota\n"
       "click b_baixar\ntype Memo1 \"Preço conferido com o comprador\"\nclick OK\n" baixa "${aperta}")
# A write-off refused by its header checks or by the database leaves nothing
# to save: the clerk leaves unasked.
foreach(caso "I;-;Fornecedor inexistente ou inativo!;V;2" "A;nota;nota bloqueada;V;2"
             "A;-;-;F;3")
  list(GET caso 0 ativo)
  list(GET caso 1 gatilho)
  list(GET caso 2 caixa)
  list(GET caso 3 depois)
  list(GET caso 4 posts)
  string(REPEAT "POST /webhooks/Reclassificacao\n" ${posts} ouvido)
  host_flow_sql("UPDATE VORTA_MAT.FORNECEDOR SET SITUACAO = '${ativo}' WHERE CODIGO_FORNECEDOR = 901")
  if(NOT gatilho STREQUAL "-")
    motor("${gatilho_${gatilho}}")
  endif()
  set(script "${DB}.baixa.script")
  if(caixa STREQUAL "-")
    file(WRITE "${script}" "${baixa}click Sair\nclick Sair\n")
  else()
    file(WRITE "${script}" "${baixa}answer ok\nclick Sair\nclick Sair\n")
  endif()
  host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada SCRIPT "${script}")
  if(gatilho STREQUAL "nota")
    motor("DROP TRIGGER NOTA_PRESA;")
  endif()
  host_flow_after(ok "> click OK" 1)
  if(caixa STREQUAL "-")
    if(ok MATCHES "<< (error|warning)")
      message(FATAL_ERROR "The write-off was refused:\n${console}")
    endif()
  else()
    host_flow_expect_seen("The refusal of the write-off" "^[^>]*<< error: [^\n]*${caixa}[^\n]*\n" "${ok}")
    host_flow_expect_seen("Leaving after the refused write-off"
      "\n> answer ok\n> click Sair\n-- TF_Nota_Entrada_Detalhe_Novo closed\n" "${ok}")
  endif()
  situacao(${depois})
  recebidas(texto)
  if(NOT texto STREQUAL ouvido)
    message(FATAL_ERROR "After the write-off with the supplier '${ativo}' the service heard:\n"
                        "${texto}\nexpected:\n${ouvido}")
  endif()
endforeach()

# Nobody listens at the service's address now: the host starts no stand-in
# for it. The reopening is taken back, its refused exchange logged.
host_flow_sql("UPDATE VORTA_MAT.INTEGRACAO_API SET URL = 'http://localhost:1/webhooks' WHERE ID_INTEGRACAO_API = 15")
aperta_e("Erro ao comunicar com o WebHooks")
situacao(F)
host_flow_expect_rows("Every exchange in the log, the refused one waiting"
  "SELECT IDENTIFICADOR, SITUACAO, RESOLVE_INTEGRACAO FROM VORTA_MAT.INTEGRACAO_LOG ORDER BY ID_INTEGRACAO_LOG" [=[
IDENTIFICADOR | SITUACAO                                    | RESOLVE_INTEGRACAO
--------------+---------------------------------------------+-------------------
INCLUSÃO      | Integração Concluida                        |                  0
EXCLUSÃO      | Integração Concluida                        |                  0
INCLUSÃO      | Integração Concluida                        |                  0
EXCLUSÃO      | Conexão Recusada (Servidor não está online) |                  1
(4 rows)
]=])
file(REMOVE "${diario}")
