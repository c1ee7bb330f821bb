# A producer's note referenced on the related-documents dialog takes a
# number of nine characters at most and its series in capitals, as typed
# and as stored.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
execute_process(COMMAND "${SQL}" --demo "${DB}"
  -e "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET RELACIONAR_DOCUMENTOS = 1, PERMITIR_DIGITACAO_MANUAL = '1' WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1"
  -e "UPDATE VORTA_MAT.NOTA_ENTRADA SET TIPO_DOCUMENTOS_RELACIONADOS = 'NP' WHERE SEQUENCIAL_NOTA_ENTRADA = 501"
  RESULT_VARIABLE status OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "The demo was not prepared:\n${saida}${erros}")
endif()

host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)
host_flow_last_show(tela)
host_flow_expect_seen("The producer's note number takes more than nine characters, or its series small letters"
  "\n    Número: \"123456789\"\n    Série / Sub-Série: \"AB\"\n" "${tela}")
host_flow_expect_rows("The producer's note as stored"
  "SELECT NP_NUMERO_NOTA_FISCAL_PRODUTOR, NP_SERIE FROM VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS" [=[
NP_NUMERO_NOTA_FISCAL_PRODUTOR | NP_SERIE
-------------------------------+---------
123456789                      | AB
(1 row)
]=])
