# Under the purchase workflow a note with no purchase order received needs
# its requester. Saving a sound note without one is refused before the
# note is checked and closed: it stays open, its instalment untouched; with
# the requester typed the same save closes it and keeps him.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
execute_process(
  COMMAND "${SQL}" --demo "${DB}"
          -e "INSERT INTO VORTA_GER.GRUPO_WORKFLOW (ID_GRUPO_WORKFLOW, ID_TABELA_BASE, ATIVO) VALUES (1, 1, 1)"
          -e "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET OBRIGATORIO_ORDEM_COMPRA = 0 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "vorta-sql ended with ${status}:\n${errors}\n${output}")
endif()

function(expect_note situacao funcionario observacao)
  string(CONCAT query
    "SELECT N.NOTA_ENTRADA, N.SITUACAO, NVL(TO_CHAR(N.CODIGO_FUNCIONARIO), '-') SOLICITANTE, "
    "T.NUMERO_TITULO, NVL(T.OBSERVACAO, '-') OBSERVACAO "
    "FROM VORTA_MAT.NOTA_ENTRADA N, VORTA_FIN.TITULO_PAGAR T "
    "WHERE T.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND N.NOTA_ENTRADA = 3310")
  execute_process(COMMAND "${SQL}" --db "${DB}" -e "${query}" OUTPUT_VARIABLE rows)
  string(REGEX MATCH "\n +3310 \\| ([A-Z]+) +\\| ([-0-9]+) +\\| AD-901 +\\| ([^\n]*[^ \n]) *\n" _ "${rows}")
  if(NOT CMAKE_MATCH_1 STREQUAL "${situacao}" OR NOT CMAKE_MATCH_2 STREQUAL "${funcionario}"
     OR NOT CMAKE_MATCH_3 STREQUAL "${observacao}")
    message(FATAL_ERROR "Note 3310 should be ${situacao}, requester ${funcionario}, "
                        "instalment observation ${observacao}:\n${rows}")
  endif()
endfunction()

host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)
host_flow_expect_seen("Saving without a requester was not refused"
  "> click Grava\n<< error: Informe o solicitante da ordem de compra!\n")
host_flow_expect_seen("The refusal did not leave the clerk on the requester"
  "\nfocus: DBEdit11\n> click Sair\n")
host_flow_last_show(listing)
host_flow_expect_seen("The refused note is no longer listed open"
  "\\| 3310 \\| Aberta \\|" "${listing}")
expect_note(A - -)

host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada
              SCRIPT ${CMAKE_CURRENT_LIST_DIR}/solicitante_informado.script)
expect_note(F 31 "901 - Sal grosso")
