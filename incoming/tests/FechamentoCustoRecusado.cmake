# An imported note whose items refuse to work out their unit costs (the
# demo's NF-e 7702, its item without a CFOP) closes with a warning, and the
# clerk reads the items' refusal once for one press: the close button, which
# tries the closing before it writes it, or the save, which closes it
# through the same closing. The items are left as they were.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

set(sai "${DB}.sai.script")
file(WRITE "${sai}" "click Sair\n")
host_flow_run(EXPORT executa_nota_entrada SCRIPT "${sai}")

function(itens out)
  execute_process(
    COMMAND "${SQL}" --db "${DB}" -e "SELECT * FROM VORTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 502"
    RESULT_VARIABLE status OUTPUT_VARIABLE linhas ERROR_VARIABLE erros)
  if(NOT status EQUAL 0 OR NOT linhas MATCHES "\\(1 row\\)")
    message(FATAL_ERROR "The note's item: ${linhas}${erros}")
  endif()
  set(${out} "${linhas}" PARENT_SCOPE)
endfunction()

set(caixa "<< error: É necessário informar um CFOP válido! Por favor verifique!\n")
set(divergencias "== Detalhes Divergências \\(TF_Consulta_Divergencia_Detalhe_Novo\\) ==")
file(READ "${SCRIPT}" fecha)
string(REPLACE "click b_conferir_nota\n" "click Grava\n" grava "${fecha}")
# the press, what the clerk does after the box, and what he sees then: the
# divergences, once for either press; the save leaves the screen with them
foreach(caso "fecha;answer ok\nclick Sair\nclick Sair\nclick Sair\n;> click b_conferir_nota"
             "grava;answer ok\nclick Sair\nclick Sair\nclick Sair\n;> click Grava")
  list(GET caso 0 acao)
  list(GET caso 1 depois)
  list(GET caso 2 botao)
  host_flow_sql("UPDATE VORTA_MAT.NOTA_ENTRADA SET SITUACAO = 'A' WHERE SEQUENCIAL_NOTA_ENTRADA = 502")
  itens(antes)
  set(script "${DB}.${acao}.script")
  file(WRITE "${script}" "${${acao}}${depois}")
  host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada SCRIPT "${script}")
  host_flow_after(apos "${botao}" 1)
  host_flow_expect_seen("One box for the ${acao}, then the divergences"
    "^${caixa}[^>]*> answer ok\n${divergencias}" "${apos}")
  string(REGEX MATCHALL "<< error" caixas "${apos}")
  list(LENGTH caixas vezes)
  if(NOT vezes EQUAL 1)
    message(FATAL_ERROR "The ${acao} told the refusal ${vezes} times:\n${apos}")
  endif()
  # Closed with the warning although the validation listed none.
  host_flow_expect_rows("Note 7702 after the ${acao}"
    "SELECT SITUACAO, (SELECT COUNT(*) FROM VORTA_MAT.NOTA_ENTRADA_DIVERGENCIA D WHERE D.SEQUENCIAL_NOTA_ENTRADA = 502) LINHAS FROM VORTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 502" "\
SITUACAO | LINHAS
---------+-------
V        |      0
(1 row)
")
  itens(depois_itens)
  if(NOT depois_itens STREQUAL antes)
    message(FATAL_ERROR "The ${acao} changed the item:\n${antes}\nnow:\n${depois_itens}")
  endif()
endforeach()
