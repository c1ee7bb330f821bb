# The reclassification service hears of a note's closing and reopening only
# when the save that carries it passes: a closing or a reopening the header
# checks refuse (the note's supplier inactive), or whose writes the database
# refuses, posts nothing; one that passes posts once; so does the write-off
# of a warning that closes the note; a service out of reach takes the
# reopening back, and the refused connection stays in the log.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

set(sai "${DB}.sai.script")
file(WRITE "${sai}" "click Sair\n")
host_flow_run(EXPORT executa_nota_entrada SCRIPT "${sai}")
# Note 501's item is a kit whose picanha the supplier's reception took in.
host_flow_sql(
  "INSERT INTO VORTA_FIS.TIPO_ITEM_EFD (ID_TIPO_ITEM_EFD, DESCRICAO) VALUES (1, 'MERCADORIA PARA REVENDA')"
  "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, ID_TIPO_ITEM_EFD, \
SITUACAO, TIPO_MATERIAL, CODIGO_ALMOXARIFADO) VALUES (20, 'KIT CHURRASCO', 'UN', 1, 'D', 'M', 901)"
  "INSERT INTO VORTA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, ID_TIPO_ITEM_EFD, \
SITUACAO, TIPO_MATERIAL, CODIGO_ALMOXARIFADO) VALUES (21, 'PICANHA', 'KG', 1, 'D', 'M', 901)"
  "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_MATERIAL, \
ROMANEIO_COMPOSICAO) VALUES (7, 700, 'KIT CHURRASCO', 20, 1)"
  "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_MATERIAL, \
ROMANEIO_COMPOSICAO) VALUES (8, 800, 'PICANHA', 21, 0)"
  "INSERT INTO VORTA_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO, QUANTIDADE) VALUES (7, 8, 2)"
  "INSERT INTO VORTA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES (20, 901, 1)"
  "UPDATE VORTA_MAT.ITEM_ENTRADA SET CODIGO_MATERIAL = 20 WHERE SEQUENCIAL_ITEM_ENTRADA = 9001"
  "INSERT INTO VORTA_MAT.CONTA_CORRENTE_ESTOQUE (SEQUENCIAL_MATERIAL, CODIGO_MATERIAL, \
CODIGO_ALMOXARIFADO, SEQUENCIAL_NOTA_ENTRADA, QUANTIDADE) VALUES (500, 21, 901, 501, 3.5)"
  "INSERT INTO VORTA_MAT.ITEM_ENTRADA_COMPOSTO (ID_ITEM_ENTRADA_COMPOSTO, SEQUENCIAL_ITEM_ENTRADA, \
SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, SEQUENCIAL_ESTOQUE) VALUES (1, 9001, 501, 21, 500)"
  "INSERT INTO VORTA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL, USUARIO, SENHA) \
VALUES (15, 'CorvellaWebhooks', 'http://127.0.0.1:1/webhooks', 'vorta', 'demo-webhooks')"
  "INSERT INTO VORTA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO) \
VALUES (1501, 15, 'Reclassificacao')"
  "INSERT INTO VORTA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, ID_ENTIDADE, NUMERO_NOTA_ENTRADA, SERIE) \
VALUES (1, 901, 501, '1')"
  "INSERT INTO VORTA_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO, ID_RECEPCAO_PRODUTO, \
SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, CODIGO_ALMOXARIFADO) VALUES (1, 1, 8, 1, 3.5, 901)")
set(diario "${DB}.pares")
file(REMOVE "${diario}")
set(ENV{VORTA_PARES_DIARIO} "${diario}")
# A connector of its own connection runs under the application role.
set(ENV{VORTA_ROLE_PASSWORD} demo)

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

function(recebidas out)
  set(texto "")
  if(EXISTS "${diario}")
    file(READ "${diario}" texto)
  endif()
  set(${out} "${texto}" PARENT_SCOPE)
endfunction()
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
# leaves; when a refused write left the note's changes pending he is asked,
# and does not save the note again.
file(READ "${SCRIPT}" aperta)
function(aperta_e recusa)
  set(script "${DB}.aperta.script")
  if(recusa STREQUAL "-")
    file(WRITE "${script}" "${aperta}click Sair\nclick Sair\n")
  elseif(ARGC GREATER 1)
    file(WRITE "${script}" "${aperta}answer ok\nclick Sair\nanswer no\nclick Sair\n")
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
  if(gatilho STREQUAL "-")
    aperta_e("${caixa}")
  else()
    aperta_e("${caixa}" pergunta)
  endif()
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
foreach(caso "I;Fornecedor inexistente ou inativo!;V;2" "A;-;F;3")
  list(GET caso 0 ativo)
  list(GET caso 1 caixa)
  list(GET caso 2 depois)
  list(GET caso 3 posts)
  string(REPEAT "POST /webhooks/Reclassificacao\n" ${posts} ouvido)
  host_flow_sql("UPDATE VORTA_MAT.FORNECEDOR SET SITUACAO = '${ativo}' WHERE CODIGO_FORNECEDOR = 901")
  set(script "${DB}.baixa.script")
  if(caixa STREQUAL "-")
    file(WRITE "${script}" "${baixa}click Sair\nclick Sair\n")
  else()
    file(WRITE "${script}" "${baixa}answer ok\nclick Sair\nclick Sair\n")
  endif()
  host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada SCRIPT "${script}")
  host_flow_after(ok "> click OK" 1)
  if(caixa STREQUAL "-")
    if(ok MATCHES "<< (error|warning)")
      message(FATAL_ERROR "The write-off was refused:\n${console}")
    endif()
  else()
    host_flow_expect_seen("The refusal of the write-off" "^[^>]*<< error: ${caixa}\n" "${ok}")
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
aperta_e("Erro ao comunicar com o WebHooks" pergunta)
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
