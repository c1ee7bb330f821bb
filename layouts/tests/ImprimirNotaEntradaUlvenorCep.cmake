# The Ulvenor incoming forms on note 501 with 25 items, two sheets: the
# butcher's CEP on the first as the register keeps it, on the second
# punctuated from its digits, whether the register keeps the hyphen or not.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../host/tests/HostPrint.cmake)
set(dados "${DB}.dados")
set(ENV{XDG_DATA_HOME} "${dados}")
unset(ENV{VORTA_PRINT_COMMAND})
set(spool "${dados}/vorta/spool")

host_flow_run(EXPORT executa_nota_entrada
              SCRIPT "${CMAKE_CURRENT_LIST_DIR}/../../incoming_earlier/tests/nota_entrada_recusada.script")
set(vinte_e_quatro "SELECT 1 N FROM DUAL")
foreach(n RANGE 2 24)
  string(APPEND vinte_e_quatro " UNION ALL SELECT ${n} FROM DUAL")
endforeach()
host_flow_sql(
  "INSERT INTO VORTA_MAT.ITEM_ENTRADA (SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, VALOR_TOTAL, CODIGO_MATERIAL, QUANTIDADE, CODIGO_ALMOXARIFADO, VALOR_MERCADORIA, QUANTIDADE_UND) SELECT 9100 + N, 501, 10, 901, 1, 901, 10, 1 FROM (${vinte_e_quatro})")
file(COPY_FILE "${DB}" "${DB}.nota")

foreach(forma ex_imprime_nota_entrada_ulvenor ex_ImprimeNotaEntradaUlvenorNovo)
  # the CEP as the register keeps it|as the first sheet prints it
  foreach(caso "38010-000|38010-000" "38010000|38010000  ")
    string(REPLACE "|" ";" caso "${caso}")
    list(GET caso 0 guardado)
    list(GET caso 1 primeira)
    file(COPY_FILE "${DB}.nota" "${DB}")
    file(REMOVE_RECURSE "${dados}")
    host_flow_sql(
      "UPDATE VORTA.CONFIG_VORTA SET ATIVA_NOTA_ENTRADA_UNIFICADA = 0, IMPRIME_NOTA_ENTRADA = '${forma}'"
      "UPDATE VORTA_FIN.CLIENTE SET CEP = '${guardado}' WHERE CODIGO_CLIENTE = 11")
    host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)
    host_print_expect_pages("${spool}" 1 2)
    host_print_expect_at("${spool}" 1 1 13 109 "${primeira}")
    host_print_expect_at("${spool}" 1 2 13 109 "38010-000 ")
  endforeach()
endforeach()
file(REMOVE "${DB}" "${DB}.nota")
file(REMOVE_RECURSE "${DB}.files" "${dados}")
