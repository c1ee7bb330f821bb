# A payable entered from a note proposes its whole value on a new modality
# row; one whose value is retyped keeps the value typed in its portfolio
# value and settlement summary; a field typed after leaving one that sends
# the clerk elsewhere takes its text.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

set(abre "${DB}.abre.script")
file(WRITE "${abre}" "click Sair\n")
host_flow_run(EXPORT executa_nota_entrada SCRIPT "${abre}")
# The dollar at 5,25 today.
host_flow_sql(
  "INSERT INTO VORTA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA) VALUES (2, 'Dolar', 'US$')"
  "INSERT INTO VORTA_FIN.VALOR_INDICE (CODIGO_INDICE, DATA, VALOR) VALUES (2, TRUNC(SYSDATE), 5.25)")
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)

host_flow_after(modalidade "> click B_AdicionaModalidade" 1)
host_flow_expect_seen("The new modality row proposes the title's value"
  "\n    Valor: \"850,00\"\n" "${modalidade}")
host_flow_after(dolar "> select PageControl1 Histórico Pagamento" 1)
host_flow_expect_seen("The settlement summary follows the currency and value typed"
  "^> show\n[^\n]*\n([^\n]*\n)*      Original\n +525,00\n +Atualizado\n +525,00\n([^\n]*\n)*    -- US\\$ --\n +100,00\n" "${dolar}")
host_flow_after(resumo "> select PageControl1 Histórico Pagamento" 2)
host_flow_expect_seen("The settlement summary follows the value retyped"
  "Original\n +283,33\n +Atualizado\n +283,33\n +Liquidado\n +0,00\n +Em Aberto\n +283,33" "${resumo}")

host_flow_expect_rows("The modality row paid as proposed"
  "SELECT T.NUMERO_TITULO, M.MODALIDADE_PAGAMENTO FORMA, M.VALOR, T.VALOR_CARTEIRA FROM VORTA_FIN.TITULO_PAGAR_MODALIDADE M, VORTA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = M.SEQUENCIAL_TITULO_PAGAR AND T.SEQUENCIAL_NOTA_ENTRADA = 501" [=[
NUMERO_TITULO | FORMA | VALOR | VALOR_CARTEIRA
--------------+-------+-------+---------------
501-1/1       | 45    |   850 |              0
(1 row)
]=])

host_flow_expect_rows("The retyped title, its portfolio value, discount and fine"
  "SELECT T.NUMERO_TITULO, T.VALOR, T.VALOR_CARTEIRA, T.DESCONTO, TO_CHAR(T.DATA_DESCONTO, 'DD/MM/YYYY') DATA_DESCONTO, T.MULTA FROM VORTA_FIN.TITULO_PAGAR T WHERE T.NUMERO_TITULO = '7702-1/1'" [=[
NUMERO_TITULO | VALOR  | VALOR_CARTEIRA | DESCONTO | DATA_DESCONTO | MULTA
--------------+--------+----------------+----------+---------------+------
7702-1/1      | 283.33 |         283.33 |       10 | 10/01/2027    |     5
(1 row)
]=])
