# The Ulvenor note form breaks its page by the lines the rows take: note 202
# of romaneio 8 (made by the branch of company 2, no meat plant, so that its
# notes go to the form by their list) holds 16 products and the four ICMS
# observations of their group, 20 rows that take 24 lines with the blank
# line after each observation. The first page carries its total after the
# second observation and stars its boxes; the other two observations go on
# the second page, over the totals.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../host/tests/HostPrint.cmake)

set(dados "${DB}.dados")
file(REMOVE_RECURSE "${dados}")
set(ENV{XDG_DATA_HOME} "${dados}")
unset(ENV{VORTA_PRINT_COMMAND})
set(spool "${dados}/vorta/spool")

# The clerk distributes the wholesaler's romaneio 8 into its customer's note
# 202, as in imprimir_nota_faturada.script, and leaves.
file(READ ${CMAKE_CURRENT_LIST_DIR}/../../invoicing/tests/imprimir_nota_faturada.script distribuir)
string(FIND "${distribuir}" "\nclick Detalhes\n" fim)
string(SUBSTRING "${distribuir}" 0 ${fim} distribui)
file(WRITE "${DB}.distribui.script" "${distribui}\nclick Sair\nanswer yes\nclick Sair\n")
host_flow_run(SCRIPT "${DB}.distribui.script")
file(REMOVE "${DB}.distribui.script")
set(quatorze "SELECT 1 N FROM DUAL")
foreach(n RANGE 2 14)
  string(APPEND quatorze " UNION ALL SELECT ${n} FROM DUAL")
endforeach()
host_flow_sql(
  "UPDATE VORTA_FIS.EMPRESA SET RAMO_ATIVIDADE = 'COME' WHERE CODIGO_EMPRESA = 2"
  "UPDATE VORTA_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 2 WHERE NOTA_SAIDA = 202"
  "INSERT INTO VORTA_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SERIE, SEQUENCIA_NOTA) VALUES (2, '1', 700)"
  "UPDATE VORTA.CONFIG_VORTA SET IMPRIME_NOTA_SAIDA = 'ex_impressao_nota_saida_ulvenor'"
  "INSERT INTO VORTA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA) SELECT 9000 + N, (SELECT SEQUENCIAL_NOTA_SAIDA FROM VORTA_MAT.NOTA_SAIDA WHERE NOTA_SAIDA = 202), 1, 1, 10, 20, 'P' FROM (${quatorze})"
  "INSERT INTO VORTA_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_ITEM_GRUPO_ICMS, SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO, OBSERVACAO) SELECT 900 + N, 1, 1, 'CO', 'OBSERVACAO FISCAL ' || N FROM (SELECT 1 N FROM DUAL UNION ALL SELECT 2 FROM DUAL UNION ALL SELECT 3 FROM DUAL UNION ALL SELECT 4 FROM DUAL)")
host_flow_run(ON_SAME_DB)

file(GLOB texto "${spool}/*.txt")
list(LENGTH texto n)
if(NOT n EQUAL 1)
  message(FATAL_ERROR "The note printed ${n} jobs, not one:\n${console}")
endif()
# Page by page: line, column and the text printed there.
host_print_expect_at("${spool}" 1 1
  37 24 "OBSERVACAO FISCAL 2"
  39 32 "A TRANSPORTAR....    27.386,00"
  41 24 "******")
host_print_expect_at("${spool}" 1 2
  19 32 "DE TRANSPORTE .....  27.386,00"
  20 24 "OBSERVACAO FISCAL 3"
  22 24 "OBSERVACAO FISCAL 4"
  41 117 "24.586,00")
file(REMOVE_RECURSE "${dados}")
