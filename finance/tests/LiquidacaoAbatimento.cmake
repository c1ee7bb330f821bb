# A title with an abatement settled by a post-dated cheque: the abatement
# the branch books as a discount comes off the net, as it does when the
# title is paid in cash, and the cheque opens with what the client pays.
include(${CMAKE_CURRENT_LIST_DIR}/LiquidacaoDemo.cmake)

liquidacao_prepara()
host_flow_sql_row(
  "INSERT INTO VORTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO) VALUES (11, 2, 3201, 'DESCONTOS CONCEDIDOS')"
  "UPDATE VORTA_FIN.PARAMETROS SET REC_DESCONTO1 = 11, REC_DESCONTO1_ABATIMENTO = 1 WHERE CODIGO_EMPRESA = 2"
  "UPDATE VORTA_FIN.TITULO_RECEBER SET ABATIMENTO = 10 WHERE SEQUENCIAL_TITULO_RECEBER = 80005")
liquidacao_executa("${SCRIPT}")
host_flow_after(cheque "> show" 1)
host_flow_expect_seen("The cheque does not open with what the client pays" "  Valor: \"490,00\"\n" "${cheque}")
host_flow_expect_rows("The title's cheque settlement"
  "SELECT R.VALOR_BRUTO, R.DESCONTO1, R.CONTA_DESCONTO1, R.VALOR_LIQUIDO, C.VALOR CHEQUE, T.VALOR_RECEBIDO, CASE WHEN T.DATA_BAIXA = TRUNC(SYSDATE) THEN 'hoje' END BAIXA FROM VORTA_FIN.RECEBIMENTO_TITULO_CHEQUE R JOIN VORTA_FIN.LINK_RECEBIMENTO_CHEQUE L ON L.ID_RECEBIMENTO_TITULO_CHEQUE = R.ID_RECEBIMENTO_TITULO_CHEQUE JOIN VORTA_FIN.CHEQUE_PRE C ON C.SEQUENCIAL_CHEQUE_PRE = L.SEQUENCIAL_CHEQUE_PRE JOIN VORTA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER" [=[
VALOR_BRUTO | DESCONTO1 | CONTA_DESCONTO1 | VALOR_LIQUIDO | CHEQUE | VALOR_RECEBIDO | BAIXA
------------+-----------+-----------------+---------------+--------+----------------+------
        500 |        10 |              11 |           490 |    490 |            500 | hoje
(1 row)
]=])
