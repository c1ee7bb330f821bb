# A return note's occurrence reports and its value are stored together: a
# report linked after the first, or unlinked, goes with the note's new
# products total, so a note left without saving keeps the reports it counts.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

# Note 7702 (key 502) returns the supermarket's goods (customer 12) on a
# category that asks for occurrence reports; report 60 is worth 816,25
# (50 kg at 10,00 and 25,3 kg at 12,50), report 61 30,00 (10 kg at 3,00).
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
execute_process(
  COMMAND "${SQL}" --demo "${DB}"
          -e "INSERT INTO VORTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, SOLICITAR_BOLETIM_OCORRENCIA, ATIVA, IMPRIME_NOTA_DEVOLUCAO, DEVOLUCAO, ID_MODELO_DOCUMENTO_EFD) VALUES (5, 'Devolução de venda', 1, 1, 0, 1, 1)"
          -e "UPDATE VORTA_MAT.NOTA_ENTRADA SET SEQUENCIAL_CATEGORIA_ENTRADA = 5, CODIGO_CLIENTE = 12 WHERE SEQUENCIAL_NOTA_ENTRADA = 502"
          -e "UPDATE VORTA_VEN.BOLETIM_OCORRENCIA_DEV SET OPERACAO = 'I', NOTA_ENTRADA = 0 WHERE ID_BOLETIM_OCORRENCIA_DEV = 60"
          -e "UPDATE VORTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM SET VALOR_UNITARIO = 10 WHERE ID_BOLETIM_OCORRENCIA_DEV_ITEM = 611"
          -e "UPDATE VORTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM SET VALOR_UNITARIO = 12.5 WHERE ID_BOLETIM_OCORRENCIA_DEV_ITEM = 612"
          -e "INSERT INTO VORTA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO, OPERACAO, CODIGO_EMPRESA, DATA, CODIGO_CLIENTE, NOTA_ENTRADA) SELECT 61, 6, 'P', 1, DATA, 12, 0 FROM VORTA_VEN.BOLETIM_OCORRENCIA_DEV WHERE ID_BOLETIM_OCORRENCIA_DEV = 60"
          -e "INSERT INTO VORTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM (ID_BOLETIM_OCORRENCIA_DEV_ITEM, ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PRODUTO, CODIGO_MOTIVO_DEVOLUCAO_VENDA, QUANTIDADE, PESO, CODIGO_UNIDADE_MEDIDA, VALOR_UNITARIO) VALUES (613, 61, 1, 1, 1, 10, 'KG', 3)"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "vorta-sql ended with ${status}:\n${errors}\n${output}")
endif()
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)

host_flow_expect_seen("Opened again, the note holds both reports and their value"
  "> show\n== Detalhes Nota Entrada [^\n]*(\n[^>][^\n]*)*\n     >   1\\| 60 \\|[^\n]*\n         2\\| 61 \\|[^\n]*(\n[^>][^\n]*)*\n  Valor Produtos: \"846,25\"\n")
host_flow_expect_rows("The note keeps the value of the report it holds"
  "SELECT TOTAL_PRODUTOS, VALOR_TOTAL FROM VORTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 502" [=[
TOTAL_PRODUTOS | VALOR_TOTAL
---------------+------------
        816.25 |      816.25
(1 row)
]=])
host_flow_expect_rows("The reports"
  "SELECT ID_BOLETIM_OCORRENCIA_DEV BO, NVL(SEQUENCIAL_NOTA_ENTRADA, 0) NOTA, NOTA_ENTRADA USADO FROM VORTA_VEN.BOLETIM_OCORRENCIA_DEV ORDER BY 1" [=[
BO | NOTA | USADO
---+------+------
60 |  502 |     1
61 |    0 |     0
(2 rows)
]=])
