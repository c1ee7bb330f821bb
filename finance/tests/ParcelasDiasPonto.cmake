# Days typed with a point that is no thousands mark are refused as no
# number before the instalments are asked for, the clerk kept on them, and
# no instalment falls due on the day of the first; the days typed as a
# number space the instalments.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

host_flow_run(EXPORT executa_nota_entrada)
host_flow_expect_seen("'12.50' is refused as no number, before anything is asked"
  "> type Edit_Dias 12\\.50\n> click B_OK\n<< error: '12\\.50' não é um número válido\n")
host_flow_last_show(tela)
host_flow_expect_seen("and the clerk stays on the days"
  "== Gerar Parcelas Contas Pagar[^\n]*\n.*\nfocus: Dias\n" "${tela}")
host_flow_expect_rows("The instalments, 45 days apart"
  "SELECT T.NUMERO_TITULO, TO_CHAR(T.DATA_VENCIMENTO, 'DD/MM/YYYY') VENCIMENTO, T.VALOR FROM VORTA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_NOTA_ENTRADA = 501 ORDER BY 1" [=[
NUMERO_TITULO | VENCIMENTO | VALOR
--------------+------------+-------
501-1/3       | 31/01/2027 | 283.33
501-2/3       | 17/03/2027 | 283.33
501-3/3       | 01/05/2027 | 283.34
(3 rows)
]=])
