# An order listed twice on the NF-e 4.00 mapping form is delivered once by
# the saved note.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

# Supplier 903's sent and approved order 2026/3 for the detergent, nothing
# received yet; the order search finds the supplier, whose register keeps
# its CNPJ with punctuation, by the document's bare digits.
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
execute_process(
  COMMAND "${SQL}" --demo "${DB}"
          -e "INSERT INTO VORTA_MAT.ORDEM_COMPRA (NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA, CODIGO_EMPRESA, CODIGO_FORNECEDOR, DATA_EMISSAO, NUMERO_ORDEM, CODIGO_INDICE, VALOR_TOTAL, ENVIADA, APROVADO) VALUES (3, 2026, 1, 903, TRUNC(SYSDATE) - 5, '2026/3', 1, 925, 1, 'S')"
          -e "INSERT INTO VORTA_MAT.ITEM_COMPRA (NUMERO_ORDEM_COMPRA, ANO_ORDEM_COMPRA, CODIGO_MATERIAL, QUANTIDADE, QUANTIDADE_RECEBIDA, VALOR_UNITARIO, VALOR_TOTAL, APROVADO, CODIGO_ALMOXARIFADO, ID_ITEM_COMPRA) VALUES (3, 2026, 903, 5, 0, 185, 925, 1, 901, 3)"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "vorta-sql ended with ${status}:\n${errors}\n${output}")
endif()
host_flow_run(ON_SAME_DB EXPORT executa_dados_xml)

host_flow_expect_seen("The order list does not hold the order twice"
  "grdOrdemCompra \\(grid\\)\n[^\n]*\n[ >]+1\\| 2026 \\| 3 \\|[^\n]*\n[ >]+2\\| 2026 \\| 3 \\|")
host_flow_expect_seen("The import was not reported saved"
  "<< box \"Informação\": Documento 12390 - Dados Importados com sucesso\\.")
host_flow_expect_rows("The note's orders"
  "SELECT N.NOTA_ENTRADA, E.ANO_ORDEM_COMPRA ANO, E.NUMERO_ORDEM_COMPRA NUMERO FROM VORTA_MAT.ORDEM_COMPRA_ENTREGUE E, VORTA_MAT.NOTA_ENTRADA N WHERE N.SEQUENCIAL_NOTA_ENTRADA = E.SEQUENCIAL_NOTA_ENTRADA AND N.NOTA_ENTRADA = 12390" [=[
NOTA_ENTRADA | ANO  | NUMERO
-------------+------+-------
       12390 | 2026 |      3
(1 row)
]=])
