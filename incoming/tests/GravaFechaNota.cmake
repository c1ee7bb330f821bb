# The save of an open note closes it as its close button does: a closing the
# button refuses (the key cancelled at SEFAZ, a finished inventory after the
# entry) refuses the save with the button's message and leaves the note as
# it was; a sound note is closed with everything the closing writes (the
# returned lots' marks, the manifest confirmation, the reclassification's
# inclusion), again after a reopening in the same session; a typed total the
# items do not match ends in divergences, shown once.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/NotaKitReclassificacao.cmake)

nota_kit_reclassificacao_na_demo()
set(chave 35261277888999000100550010000005011000005018)
host_flow_sql(
  "UPDATE VORTA.CONFIG_VORTA SET VALIDA_SITUACAO_NE_FECHAMENTO = 1"
  "UPDATE VORTA_MAT.NOTA_ENTRADA SET ESPECIE = 'NFE', CHAVE_ACESSO_NFE = '${chave}' \
WHERE SEQUENCIAL_NOTA_ENTRADA = 501"
  # two lots returned under an occurrence report of the note
  "INSERT INTO VORTA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO, \
SEQUENCIAL_NOTA_ENTRADA, SITUACAO, GERA_RECEPCAO_FISICA) VALUES (61, 7, 501, 'A', 1)"
  "INSERT INTO VORTA_VEN.LOTE_DEVOLUCAO (ID_LOTE_DEVOLUCAO, ID_BOLETIM_OCORRENCIA_DEV) VALUES (1, 61)"
  "INSERT INTO VORTA_VEN.LOTE_DEVOLUCAO (ID_LOTE_DEVOLUCAO, ID_BOLETIM_OCORRENCIA_DEV) VALUES (2, 61)")
file(READ "${SCRIPT}" abre)
set(base "${DB}.base")
file(REMOVE_RECURSE "${base}" "${base}.files")
file(COPY_FILE "${DB}" "${base}")
if(EXISTS "${DB}.files")
  file(COPY "${DB}.files/" DESTINATION "${base}.files")
endif()

set(sefaz_cancelada
  "INSERT INTO VORTA_FIS.MDE_SITUACAO_CHAVE (CHAVE, SITUACAO) VALUES ('${chave}', '101|CANCELADA')")
set(inventario_finalizado
  "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET ATUALIZA_ESTOQUE_ENTRADA = 'N' \
WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1"
  "INSERT INTO VORTA_PCP.PARAMETROS (CODIGO_EMPRESA, UTILIZA_DATA_BASE_INVENTARIO) VALUES (1, 1)"
  "INSERT INTO VORTA_PCP.INVENTARIO (ID_INVENTARIO, CODIGO_ALMOXARIFADO, SITUACAO, \
DATA_BASE_ESTOQUE, DATA_FIM_CONTAGEM) VALUES (77, 901, 2, TRUNC(SYSDATE) + 1, TRUNC(SYSDATE) + 1)"
  "INSERT INTO VORTA_PCP.INVENTARIO_PRODUTO (ID_INVENTARIO, SEQUENCIAL_PRODUTO) VALUES (77, 7)")
set(nada "SELECT 1 FROM DUAL")

# What the clerk does before the save, and after it.
set(grava "click Grava\nclick Sair\n")
set(recusa "click Grava\nanswer ok\nclick Sair\nclick Sair\n")
set(reabre_grava "click b_conferir_nota\nclick Grava\nclick Sair\n")
set(reabre_digita "click b_conferir_nota\ntype \"Valor Produtos\" 900,00\nleave\nclick Grava\n\
click Sair\nanswer yes\nclick Sair\n")
set(msg_sefaz "Nota de Entrada 501, Chave de Acesso ${chave} não pode ser fechada, pois \
encontra-se com a situação na sefaz de: CANCELADA!")
set(msg_inventario "Atenção! Não é possível Fechar a Nota pois existe o Inventário 77 finalizado \
com data posterior a data de Entrada da Nota.")

# case: the state prepared, the clerk's lines, the box after the save ("-"
# none), how many times the divergences are shown, then the note's
# situation, the operations the service heard in order ("-" none), the
# lots marked, the manifest confirmations
set(casos
  "cancelada|sefaz_cancelada|recusa|msg_sefaz|0|A|-|0|0"
  "inventario|inventario_finalizado|recusa|msg_inventario|0|A|-|0|0"
  "sem_divergencia|nada|grava|-|0|F|INCLUSÃO|2|1"
  "reaberta_na_sessao|nada|reabre_grava|-|0|F|EXCLUSÃO,INCLUSÃO|2|1"
  "total_digitado|nada|reabre_digita|-|1|D|EXCLUSÃO|2|1")
set(falhas "")
foreach(caso IN LISTS casos)
  string(REPLACE "|" ";" campos "${caso}")
  list(GET campos 0 nome)
  list(GET campos 1 estado)
  list(GET campos 2 acao)
  list(GET campos 3 caixa)
  list(GET campos 4 vezes)
  list(GET campos 5 situacao)
  list(GET campos 6 ouvidas)
  list(GET campos 7 lotes)
  list(GET campos 8 manifestos)
  if(ouvidas STREQUAL "-")
    set(ouvidas "")
  endif()
  string(REPLACE "," ";" ouvidas "${ouvidas}")

  # Each case on the same prepared note.
  file(REMOVE_RECURSE "${DB}" "${DB}.files")
  file(COPY_FILE "${base}" "${DB}")
  if(EXISTS "${base}.files")
    file(COPY "${base}.files/" DESTINATION "${DB}.files")
  endif()
  host_flow_sql(${${estado}})
  if(nome MATCHES "^(reaberta_na_sessao|total_digitado)$")
    # closed by its own button first, as the clerk found it
    set(script "${DB}.fecha.script")
    file(WRITE "${script}" "${abre}click b_conferir_nota\nclick Sair\nclick Sair\n")
    host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada SCRIPT "${script}")
    execute_process(COMMAND "${SQL}" --db "${DB}" -e "DELETE FROM VORTA_MAT.INTEGRACAO_LOG"
                    OUTPUT_QUIET)
  endif()
  # A clerk's line the screen does not take (an answer to a box never
  # shown) is this case's fault; the other cases still run.
  set(script "${DB}.${nome}.script")
  file(WRITE "${script}" "${abre}${${acao}}")
  execute_process(
    COMMAND "${HOST}" --db "${DB}" --script "${script}" "${LIBRARY}" executa_nota_entrada
    RESULT_VARIABLE status OUTPUT_VARIABLE console ERROR_VARIABLE erros)
  if(NOT status EQUAL 0)
    string(REGEX MATCH "[^\n]*\n?$" ultima "${erros}")
    list(APPEND falhas "${nome}: the console stopped: ${ultima}")
  endif()

  host_flow_after(depois "> click Grava" 1)
  if(caixa STREQUAL "-")
    if(depois MATCHES "<< (error|warning)[^\n]*")
      list(APPEND falhas "${nome}: the save was refused: ${CMAKE_MATCH_0}")
    endif()
  else()
    string(FIND "${depois}" "<< error: ${${caixa}}\n" at)
    if(NOT at EQUAL 0)
      list(APPEND falhas "${nome}: no box \"${${caixa}}\" after the save")
    endif()
  endif()
  string(REGEX MATCHALL "== Detalhes Divergências" vistas "${depois}")
  list(LENGTH vistas n)
  if(NOT n EQUAL vezes)
    list(APPEND falhas "${nome}: the divergences shown ${n} times, expected ${vezes}")
  endif()

  execute_process(
    COMMAND "${SQL}" --db "${DB}" -e "SELECT N.SITUACAO || '/' || \
(SELECT COUNT(L.DATA_FIM_PROCESSO) FROM VORTA_VEN.LOTE_DEVOLUCAO L) || '/' || \
(SELECT COUNT(*) FROM VORTA_NFE.HISTORICO_MANIFESTO H WHERE H.EVENTO = 1 AND H.CHAVE_ACESSO = '${chave}') \
ESTADO FROM VORTA_MAT.NOTA_ENTRADA N WHERE N.SEQUENCIAL_NOTA_ENTRADA = 501"
    OUTPUT_VARIABLE linhas)
  string(REGEX MATCH "\n *([A-Z])/([0-9]+)/([0-9]+) *\n" estado_lido "${linhas}")
  set(lido "${CMAKE_MATCH_1}/${CMAKE_MATCH_2}/${CMAKE_MATCH_3}")
  if(NOT lido STREQUAL "${situacao}/${lotes}/${manifestos}")
    list(APPEND falhas "${nome}: situation/lots marked/confirmations ${lido}, \
expected ${situacao}/${lotes}/${manifestos}")
  endif()
  execute_process(
    COMMAND "${SQL}" --db "${DB}" -e
            "SELECT IDENTIFICADOR FROM VORTA_MAT.INTEGRACAO_LOG ORDER BY ID_INTEGRACAO_LOG"
    OUTPUT_VARIABLE log)
  string(REGEX MATCHALL "(INCLUSÃO|EXCLUSÃO)" lidas "${log}")
  if(NOT "${lidas}" STREQUAL "${ouvidas}")
    list(JOIN lidas ", " lidas)
    list(JOIN ouvidas ", " ouvidas)
    list(APPEND falhas "${nome}: the service heard \"${lidas}\", expected \"${ouvidas}\"")
  endif()
endforeach()
file(REMOVE "${diario}")
if(falhas)
  string(REPLACE ";" "\n" falhas "${falhas}")
  message(FATAL_ERROR "${falhas}")
endif()
