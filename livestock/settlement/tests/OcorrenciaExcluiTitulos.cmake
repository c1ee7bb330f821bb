# Deleting the only occurrence of a note with payables takes the note's own
# instalment and its due date; the paid title of the advance the note
# deducts stays, paid and on its note. The producer's notes show their sums.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/HostFlow.cmake)

host_flow_run(EXPORT Ex_F_Faturamento
              SCRIPT ${CMAKE_CURRENT_LIST_DIR}/exclui_acerto_adiantamento_abre.script)
# An instalment of the note, unpaid, with its due date.
host_flow_sql("INSERT INTO VORTA_PEC.OCORRENCIA (CODIGO_OCORRENCIA, DESCRICAO, TIPO) VALUES (1, 'Desconto por defeito', 'D')")
host_flow_sql("INSERT INTO VORTA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, NUMERO_TITULO, DATA_VENCIMENTO, VALOR, ORIGEM, SEQUENCIAL_NOTA_ENTRADA) VALUES (950, 1, 601, '1/3', TRUNC(SYSDATE) + 30, 23445.25, 'N', 1)")
host_flow_sql("INSERT INTO VORTA_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, VALOR_PAGO) VALUES (1, 950, 601, 0)")

host_flow_run(ON_SAME_DB EXPORT Ex_F_Faturamento)
if(console MATCHES "<< error")
  message(FATAL_ERROR "The occurrence's deletion raised:\n${console}")
endif()
host_flow_expect_seen("The producer's notes show no sums of base, ICMS and total"
  "cxGrid2[^\n]*\n([^>][^\n]*\n)*[^\n]*footer: Base ICMS 0,00, ICMS 0,00, Valor Total 58\\.200,00\n")
host_flow_expect_rows("The note's payables after the occurrence went"
  "SELECT T.SEQUENCIAL_TITULO_PAGAR, T.SEQUENCIAL_NOTA_ENTRADA, T.VALOR, T.ORIGEM, (SELECT COUNT(*) FROM VORTA_MAT.VENCIMENTOS_NOTA V WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) VENCIMENTOS FROM VORTA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_NOTA_ENTRADA = 1 OR T.SEQUENCIAL_TITULO_PAGAR = 950 ORDER BY 1" [=[
SEQUENCIAL_TITULO_PAGAR | SEQUENCIAL_NOTA_ENTRADA | VALOR | ORIGEM | VENCIMENTOS
------------------------+-------------------------+-------+--------+------------
                      1 |                       1 | 10000 | A      |           0
(1 row)
]=])
host_flow_expect_rows("The advance the note deducts, its note's payment forms and occurrences"
  "SELECT A.SEQUENCIAL_TITULO_PAGAR, A.VALOR, (SELECT COUNT(*) FROM VORTA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = A.SEQUENCIAL_TITULO_PAGAR AND T.DATA_BAIXA IS NOT NULL) PAGO, (SELECT COUNT(*) FROM VORTA_PEC.ACERTO_FORMA_PAGAMENTO F WHERE F.SEQUENCIAL_NOTA_ENTRADA = 1) FORMAS, (SELECT COUNT(*) FROM VORTA_PEC.OCORRENCIA_ACERTO) OCORRENCIAS FROM VORTA_PEC.ADIANTAMENTO_NOTA_ENTRADA A WHERE A.SEQUENCIAL_NOTA_ENTRADA = 1" [=[
SEQUENCIAL_TITULO_PAGAR | VALOR | PAGO | FORMAS | OCORRENCIAS
------------------------+-------+------+--------+------------
                      1 | 10000 |    1 |      2 |           0
(1 row)
]=])
