# A refused save of an asset item with CIAP instalments keeps the form open
# on what the clerk typed and stores nothing of it: corrected, the item
# saves; left without saving, it is as it was. The instalments have their
# "CIAP" page with its footer sum, and a closed note's item shows its
# instalment count read-only.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/MostradoApos.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/DemoCiap.cmake)

set(item "SELECT VALOR_FRETE, GERAR_CIAP_BEM, VALOR_BASE_CIAP_BEM, NUMERO_PARCELA_CIAP_BEM, VALOR_ORIGINAL_CIAP_BEM, (SELECT COUNT(*) FROM VORTA_MAT.ITEM_ENTRADA_BEM_CIAP P WHERE P.SEQUENCIAL_ITEM_ENTRADA = I.SEQUENCIAL_ITEM_ENTRADA) PARCELAS, (SELECT ROUND(SUM(P.VALOR), 4) FROM VORTA_MAT.ITEM_ENTRADA_BEM_CIAP P WHERE P.SEQUENCIAL_ITEM_ENTRADA = I.SEQUENCIAL_ITEM_ENTRADA) TOTAL FROM VORTA_MAT.ITEM_ENTRADA I WHERE I.SEQUENCIAL_NOTA_ENTRADA = (SELECT SEQUENCIAL_NOTA_ENTRADA FROM VORTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 501)")

# Refused twice, corrected, saved.
demo_ciap()
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)
mostrado_apos(tela "click Grava" "answer ok" "show")
host_flow_expect_seen("The refused save closed the item form or dropped the freight typed"
  "^== Detalhes Item Entrada [^\n]*\n.*\n  Frete: \"10,00\"\n" "${tela}")
host_flow_expect_seen("The sum of the instalments was not refused once and the form kept"
  "> click Grava\n<< information: A Soma das parcelas do CIAP \\(R\\$ 100,66\\) [^\n]*\n   Por favor, verifique os valores na aba CIAP dentro da aba Patrimônio!\n   answers: ok\n> answer ok\n> show\n== Detalhes Item Entrada ")
mostrado_apos(tela "cell cxGridCiap 12 Valor 9" "click Grava" "answer ok" "show")
host_flow_expect_seen("The second refusal dropped the freight typed"
  "\n  Frete: \"10,00\"\n" "${tela}")
host_flow_expect_seen("The second refusal dropped the original value typed"
  "\n *Valor Original CIAP: \"150,00\"\n" "${tela}")
host_flow_expect_seen("The instalments have no \"CIAP\" page with their sum in its footer"
  "\n *PageControlPatrimonio:  [^\n]*<CIAP>[^\n]*\n *cxGridCiap \\(grid\\)\n[^f]*footer: Valor R\\$ 100,663\n"
  "${tela}")
host_flow_expect_rows("The item saved after its corrections" "${item}" [=[
VALOR_FRETE | GERAR_CIAP_BEM | VALOR_BASE_CIAP_BEM | NUMERO_PARCELA_CIAP_BEM | VALOR_ORIGINAL_CIAP_BEM | PARCELAS | TOTAL
------------+----------------+---------------------+-------------------------+-------------------------+----------+------
         10 |              1 |                 100 |                      12 |                     150 |       12 |   100
(1 row)
]=])

# The same note closed: the instalment count is only shown.
execute_process(
  COMMAND "${SQL}" --db "${DB}" -e "UPDATE VORTA_MAT.NOTA_ENTRADA SET SITUACAO = 'F' WHERE NOTA_ENTRADA = 501"
  RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "vorta-sql ended with ${status}:\n${errors}")
endif()
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada
              SCRIPT "${CMAKE_CURRENT_LIST_DIR}/ciap_nota_fechada.script")
host_flow_last_show(tela)
host_flow_expect_seen("A closed note's instalment count can be changed"
  "\n *Número Parcela\\(s\\) \\(disabled\\): \"12\"  \\{[^\n]*\\} \\(read-only\\)\n" "${tela}")

# Refused, then left without saving: nothing of it stays.
demo_ciap()
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada
              SCRIPT "${CMAKE_CURRENT_LIST_DIR}/ciap_recusada_sair.script")
host_flow_expect_rows("The refused item left unsaved kept something" "${item}" [=[
VALOR_FRETE | GERAR_CIAP_BEM | VALOR_BASE_CIAP_BEM | NUMERO_PARCELA_CIAP_BEM | VALOR_ORIGINAL_CIAP_BEM | PARCELAS | TOTAL
------------+----------------+---------------------+-------------------------+-------------------------+----------+------
            |                |                     |                         |                         |        0 |
(1 row)
]=])
