# Two titles paid by one post-dated cheque of their total: the cheque, a
# settlement row per title tied to it, and the titles written off.
include(${CMAKE_CURRENT_LIST_DIR}/LiquidacaoDemo.cmake)

liquidacao_prepara()
liquidacao_executa("${SCRIPT}")
host_flow_expect_rows("The cheque"
  "SELECT CODIGO_BANCO, NUMERO_CONTA, NUMERO_CHEQUE, VALOR, TO_CHAR(VENCIMENTO, 'DD/MM/YYYY') VENCIMENTO, CODIGO_CLIENTE, SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA FROM VORTA_FIN.CHEQUE_PRE" [=[
CODIGO_BANCO | NUMERO_CONTA | NUMERO_CHEQUE | VALOR | VENCIMENTO | CODIGO_CLIENTE | SEQUENCIAL_CONTA_CORRENTE | CODIGO_EMPRESA
-------------+--------------+---------------+-------+------------+----------------+---------------------------+---------------
         237 | 998877       | 000451        |   300 | 15/02/2027 |             11 |                         2 |              2
(1 row)
]=])
host_flow_expect_rows("The titles the cheque pays"
  "SELECT R.SEQUENCIAL_TITULO_RECEBER, R.VALOR_LIQUIDO, R.CODIGO_TIPO_BAIXA FROM VORTA_FIN.RECEBIMENTO_TITULO_CHEQUE R JOIN VORTA_FIN.LINK_RECEBIMENTO_CHEQUE L ON L.ID_RECEBIMENTO_TITULO_CHEQUE = R.ID_RECEBIMENTO_TITULO_CHEQUE JOIN VORTA_FIN.CHEQUE_PRE C ON C.SEQUENCIAL_CHEQUE_PRE = L.SEQUENCIAL_CHEQUE_PRE ORDER BY 1" [=[
SEQUENCIAL_TITULO_RECEBER | VALOR_LIQUIDO | CODIGO_TIPO_BAIXA
--------------------------+---------------+------------------
                    80001 |           100 |                 3
                    80002 |           200 |                 3
(2 rows)
]=])
host_flow_expect_rows("The titles" "${liquidacao_titulos}" [=[
SEQUENCIAL_TITULO_RECEBER | BAIXA | VALOR_RECEBIDO | CODIGO_TIPO_BAIXA
--------------------------+-------+----------------+------------------
                    80001 | hoje  |            100 |                 3
                    80002 | hoje  |            200 |                 3
                    80003 |       |                |
                    80004 |       |                |
(4 rows)
]=])
