# Three titles settled in one deposit: one movement of their net total and
# a settlement row per title, the titles written off; cancelling one title
# takes its row out, reopens it and lowers the movement; cancelling the
# whole movement takes everything back.
include(${CMAKE_CURRENT_LIST_DIR}/LiquidacaoDemo.cmake)

liquidacao_prepara()
liquidacao_executa("${SCRIPT}")
host_flow_after(liquidados "> click Executa Consulta" 1)
host_flow_expect_seen("The day's settled titles do not list the movement of the three titles"
  "\\| DEP \\| DIVERSOS \\| RECEBIMENTO DE TITULOS \\| 600,00 \\|.*\\| DUP \\| 1/1 \\|.*\\| DUP \\| 2/1 \\|.*\\| DUP \\| 3/1 \\|"
  "${liquidados}")

host_flow_expect_rows("The movement once the second title was cancelled"
  "SELECT M.VALOR, M.DOCUMENTO, M.CODIGO_HISTORICO, M.CODIGO_ESPECIE_MOVIMENTO, M.SEQUENCIAL_CONTA_CORRENTE, M.CODIGO_EMPRESA, R.SEQUENCIAL_TITULO_RECEBER, R.VALOR_LIQUIDO FROM VORTA_FIN.MOVIMENTO_BANCARIO M JOIN VORTA_FIN.RECEBIMENTO_TITULO R ON R.SEQUENCIAL_MOVIMENTO_BANCARIO = M.SEQUENCIAL_MOVIMENTO_BANCARIO ORDER BY R.SEQUENCIAL_TITULO_RECEBER" [=[
VALOR | DOCUMENTO | CODIGO_HISTORICO | CODIGO_ESPECIE_MOVIMENTO | SEQUENCIAL_CONTA_CORRENTE | CODIGO_EMPRESA | SEQUENCIAL_TITULO_RECEBER | VALOR_LIQUIDO
------+-----------+------------------+--------------------------+---------------------------+----------------+---------------------------+--------------
  400 | DIVERSOS  |               10 | DEP                      |                         2 |              2 |                     80001 |           100
  400 | DIVERSOS  |               10 | DEP                      |                         2 |              2 |                     80003 |           300
(2 rows)
]=])
host_flow_expect_rows("The titles once the second was cancelled" "${liquidacao_titulos}" [=[
SEQUENCIAL_TITULO_RECEBER | BAIXA | VALOR_RECEBIDO | CODIGO_TIPO_BAIXA
--------------------------+-------+----------------+------------------
                    80001 | hoje  |            100 |                 2
                    80002 |       |              0 |
                    80003 | hoje  |            300 |                 2
                    80004 |       |                |
(4 rows)
]=])

liquidacao_executa("${CMAKE_CURRENT_LIST_DIR}/liquidacao_banco_cancela.script")
host_flow_expect_rows("The cancelled movement is still there"
  "SELECT (SELECT COUNT(*) FROM VORTA_FIN.MOVIMENTO_BANCARIO) MOVIMENTOS, (SELECT COUNT(*) FROM VORTA_FIN.RECEBIMENTO_TITULO) BAIXAS FROM DUAL" [=[
MOVIMENTOS | BAIXAS
-----------+-------
         0 |      0
(1 row)
]=])
host_flow_expect_rows("The titles of the cancelled movement" "${liquidacao_titulos}" [=[
SEQUENCIAL_TITULO_RECEBER | BAIXA | VALOR_RECEBIDO | CODIGO_TIPO_BAIXA
--------------------------+-------+----------------+------------------
                    80001 |       |              0 |
                    80002 |       |              0 |
                    80003 |       |              0 |
                    80004 |       |                |
(4 rows)
]=])
