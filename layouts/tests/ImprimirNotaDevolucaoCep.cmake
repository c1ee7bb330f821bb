# The Dalverine and Ulvenor return forms on a return of 21 rows, two
# sheets: the client's CEP on the first as the register keeps it, on the
# second punctuated from its digits, whether the register keeps the hyphen
# or not.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../host/tests/HostPrint.cmake)

set(dados "${DB}.dados")
set(ENV{XDG_DATA_HOME} "${dados}")
unset(ENV{VORTA_PRINT_COMMAND})
set(spool "${dados}/vorta/spool")
file(WRITE "${DB}.nada.script" "")

# form|the CEP's line and column
foreach(forma "ex_impressao_nota_devolucao_dalverine|12|104"
              "ex_impressao_nota_devolucao_ulvenor|13|109"
              "ex_ImpressaoNotaDevolucaoUlvenorNovo|13|109")
  string(REPLACE "|" ";" forma "${forma}")
  list(GET forma 0 export)
  list(GET forma 1 linha)
  list(GET forma 2 coluna)
  # the CEP as the register keeps it|as the first sheet prints it
  foreach(caso "38010-000|38010-000" "38010000|38010000  ")
    string(REPLACE "|" ";" caso "${caso}")
    list(GET caso 0 guardado)
    list(GET caso 1 primeira)
    file(REMOVE_RECURSE "${dados}")
    host_print_database(${CMAKE_CURRENT_LIST_DIR}/notas_devolucao_cheias.sql)
    host_flow_sql(
      "INSERT INTO VORTA_VEN.DEVOLUCAO_CLIENTE_ITEM (ID_DEVOLUCAO_CLIENTE_ITEM, ID_DEVOLUCAO_CLIENTE, ID_DEVOLUCAO_CLIENTE_NOTA, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, VALOR_UNITARIO) SELECT ID_DEVOLUCAO_CLIENTE_ITEM + 5000, ID_DEVOLUCAO_CLIENTE, ID_DEVOLUCAO_CLIENTE_NOTA, SEQUENCIAL_PRODUTO, QUANTIDADE + 100, PESO, VALOR_UNITARIO FROM VORTA_VEN.DEVOLUCAO_CLIENTE_ITEM WHERE ID_DEVOLUCAO_CLIENTE = 1 AND ID_DEVOLUCAO_CLIENTE_ITEM <= 6"
      "UPDATE VORTA_VEN.ENTIDADE SET CEP = '${guardado}' WHERE ID_ENTIDADE = 11"
      "UPDATE VORTA_FIN.CLIENTE SET CEP = '${guardado}' WHERE CODIGO_CLIENTE = 11")
    host_print(SAME ${export} 1 "${DB}.nada.script")
    host_print_expect_pages("${spool}" 1 2)
    host_print_expect_at("${spool}" 1 1 ${linha} ${coluna} "${primeira}")
    host_print_expect_at("${spool}" 1 2 ${linha} ${coluna} "38010-000 ")
  endforeach()
endforeach()
file(REMOVE "${DB}" "${DB}.nada.script")
file(REMOVE_RECURSE "${DB}.files" "${dados}")
