# A supplier's NF-e imported after the clerk looked at a closed note: the
# import closes the new note, it does not take it for the closed one.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
execute_process(COMMAND "${SQL}" --demo "${DB}"
  -e "UPDATE VORTA_MAT.NOTA_ENTRADA SET SITUACAO = 'F' WHERE NOTA_ENTRADA = 501"
  RESULT_VARIABLE status OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
if(NOT status EQUAL 0 OR NOT saida MATCHES "^1 row")
  message(FATAL_ERROR "The demo was not prepared:\n${saida}${erros}")
endif()
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)
host_flow_expect_seen("The closed note was not the one looked at"
  "> click Altera\n== Detalhes Nota Entrada \\(TF_Nota_Entrada_Detalhe_Novo\\) ==[^=]*\\[Reabrir Nota\\]")
host_flow_expect_rows("The imported note, closed"
  "SELECT NOTA_ENTRADA, SITUACAO FROM VORTA_MAT.NOTA_ENTRADA WHERE CODIGO_FORNECEDOR = 903" [=[
NOTA_ENTRADA | SITUACAO
-------------+---------
       12345 | F
(1 row)
]=])
