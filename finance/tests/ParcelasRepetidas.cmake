# A second run of the instalments on numbers that exist stops with its
# warning, spends no key and leaves the detail on the last instalment
# written, which the clerk goes on from.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

host_flow_run(EXPORT executa_nota_entrada)

host_flow_after(parada "> answer ok" 2)
host_flow_expect_seen("The stop on a number that exists"
  "^> click B_Sair\n-- TF_GerarParcelasContasPagar closed\n> show\n== Título Pagar Detalhe[^\n]*\n" "${parada}")
host_flow_after(detalhe "> answer ok" 2)
host_flow_after(detalhe "> show" 1)
host_flow_expect_seen("The detail on the last instalment written"
  "\n  Número: \"501-3/3\"\n" "${detalhe}")

host_flow_expect_rows("The instalments, on keys that follow each other"
  "SELECT T.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO, TO_CHAR(T.DATA_VENCIMENTO, 'DD/MM/YYYY') VENCIMENTO, T.VALOR FROM VORTA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_NOTA_ENTRADA = 501 ORDER BY T.SEQUENCIAL_TITULO_PAGAR" [=[
SEQUENCIAL_TITULO_PAGAR | NUMERO_TITULO | VENCIMENTO | VALOR
------------------------+---------------+------------+-------
                      2 | 501-1/3       | 31/01/2027 | 283.33
                      3 | 501-2/3       | 28/02/2027 | 283.33
                      4 | 501-3/3       | 31/03/2027 | 283.34
                      5 | 501-4/3       | 30/04/2027 | 283.34
(4 rows)
]=])
