# The conference tab's components follow the focused product of the
# comparison: a product made of others lists its components under the
# comparison, any other product (and a note where nothing is composed)
# shows no components grid at all.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

host_flow_run(EXPORT executa_nota_entrada SCRIPT "${CMAKE_CURRENT_LIST_DIR}/nota_entrada_recusada.script")
host_flow_sql("UPDATE VORTA.CONFIG_VORTA SET ATIVA_NOTA_ENTRADA_UNIFICADA = 0")
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada
              SCRIPT "${CMAKE_CURRENT_LIST_DIR}/nota_entrada_antiga.script")
execute_process(COMMAND "${SQL}" --db "${DB}" "${CMAKE_CURRENT_LIST_DIR}/componentes_divergencia.sql"
                RESULT_VARIABLE status OUTPUT_VARIABLE linhas ERROR_VARIABLE erros)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "componentes_divergencia.sql: ${linhas}${erros}")
endif()
host_flow_sql_row(
  "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET POSSUI_RECEPCAO_FISICA = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1")

# The tab as the n-th "show" left it.
function(aba_conferencia n out)
  host_flow_after(resto "> show" ${n})
  string(FIND "${resto}" "\nfocus: " fim)
  string(SUBSTRING "${resto}" 0 ${fim} tela)
  set(${out} "${tela}" PARENT_SCOPE)
endfunction()
set(componentes "grdRecepcaoFisicaDet \\(grid\\)\n[^\n]*\n[^\n]*\\| 902 - Saco plástico 60x90 \\|")

# Nothing composed yet.
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)
aba_conferencia(1 tela)
host_flow_expect_seen("The comparison of the salt and the bags" "\\| 901 \\| Sal grosso \\|[^\n]*\n[^\n]*\\| 902 \\| Saco plástico 60x90 \\|" "${tela}")
if(tela MATCHES "grdRecepcaoFisicaDet \\(grid\\)")
  message(FATAL_ERROR "A note where nothing is composed shows a components grid:\n${tela}")
endif()

# The salt kit made of the bags.
host_flow_sql_row(
  "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_MATERIAL, ROMANEIO_COMPOSICAO) VALUES (90, 190, 'KIT SAL', 901, 0)"
  "INSERT INTO VORTA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_MATERIAL, ROMANEIO_COMPOSICAO) VALUES (91, 191, 'SACO', 902, 0)"
  "INSERT INTO VORTA_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO, QUANTIDADE) VALUES (90, 91, 1)")
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)
foreach(caso "1|salt|1" "2|bags|0" "3|salt again|1")
  string(REPLACE "|" ";" campos "${caso}")
  list(GET campos 0 n)
  list(GET campos 1 produto)
  list(GET campos 2 mostra)
  aba_conferencia(${n} tela)
  if(mostra AND NOT tela MATCHES "${componentes}")
    message(FATAL_ERROR "With the ${produto} focused its components are not listed:\n${tela}")
  elseif(NOT mostra AND tela MATCHES "grdRecepcaoFisicaDet \\(grid\\)")
    message(FATAL_ERROR "With the ${produto} focused a components grid shows:\n${tela}")
  endif()
endforeach()
