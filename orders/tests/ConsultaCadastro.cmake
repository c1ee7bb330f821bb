# The registry's answer for the client is kept under a file name of the
# CNPJ's digits and the day: its punctuation, a "/" among it, would name a
# folder.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
host_flow_run(EXPORT executa_digitacao_pedido)
host_flow_expect_rows("The client's registry answer"
  "SELECT CODIGO_CLIENTE, TIPO_CONSULTA, CASE WHEN NOME_ARQUIVO = '60701190000104' || TO_CHAR(DATA_CRIACAO, 'DDMMYYYY') || '.xml' THEN 'digitos e dia' ELSE NOME_ARQUIVO END ARQUIVO FROM VORTA_FIN.OCORRENCIA_CLIENTE" [=[
CODIGO_CLIENTE | TIPO_CONSULTA | ARQUIVO
---------------+---------------+--------------
            13 | Z             | digitos e dia
(1 row)
]=])
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
