# The settlement screen's grids in the order of the column whose title was
# clicked, and what the clerk does on a row of the sorted grid reaches that
# row's title: the open titles by due date, the day's settlements by value
# and a deposit's titles by number.
include(${CMAKE_CURRENT_LIST_DIR}/LiquidacaoDemo.cmake)

liquidacao_prepara()
liquidacao_executa("${SCRIPT}")

host_flow_after(abertos "> header DBGrid3 Vencimento" 1)
host_flow_expect_seen("The open titles are not in due-date order"
  "DBGrid3 \\(grid\\)[^\n]*\n[^\n]*\n[^\n]*\\| 6/1 \\|[^\n]*\n[^\n]*\\| 5/1 \\|[^\n]*\n[^\n]*\\| 4/1 \\|[^\n]*\n[^\n]*\\| 3/1 \\|[^\n]*\n[^\n]*\\| 2/1 \\|[^\n]*\n[^\n]*\\| 1/1 \\|"
  "${abertos}")

host_flow_after(crescente "> header DBGrid1 Valor" 1)
host_flow_expect_seen("The settlements are not by value, the smallest first"
  "DBGrid1 \\(grid\\)[^\n]*\n[^\n]*\n[^\n]*\\| 4/1 \\|[^\n]*\\| 400,00 \\|\n[^\n]*\\| 5/1 \\|[^\n]*\\| 500,00 \\|\n[^\n]*\\| DIVERSOS \\|[^\n]*\\| 600,00 \\|\n"
  "${crescente}")
host_flow_after(decrescente "> header DBGrid1 Valor" 2)
host_flow_expect_seen("A second click does not put the largest settlement first"
  "DBGrid1 \\(grid\\)[^\n]*\n[^\n]*\n[^\n]*\\| 600,00 \\|\n[^\n]*\\| 500,00 \\|\n[^\n]*\\| 400,00 \\|\n"
  "${decrescente}")
host_flow_after(deposito "> header DBGrid2 Título" 2)
host_flow_expect_seen("The deposit's titles are not by number, the last first"
  "DBGrid2 \\(grid\\)[^\n]*\n[^\n]*\n[^\n]*\\| 3/1 \\|[^\n]*\n[^\n]*\\| 2/1 \\|[^\n]*\n[^\n]*\\| 1/1 \\|"
  "${deposito}")

host_flow_expect_rows("The cash settlements are not of the titles shown"
  "SELECT SEQUENCIAL_TITULO_RECEBER, VALOR_LIQUIDO, CODIGO_TIPO_BAIXA FROM VORTA_FIN.RECEBIMENTO_FATURA ORDER BY 1" [=[
SEQUENCIAL_TITULO_RECEBER | VALOR_LIQUIDO | CODIGO_TIPO_BAIXA
--------------------------+---------------+------------------
                    80004 |           400 |                 1
                    80005 |           500 |                 1
(2 rows)
]=])
host_flow_expect_rows("The deposit once the title shown first was cancelled"
  "SELECT M.VALOR, R.SEQUENCIAL_TITULO_RECEBER FROM VORTA_FIN.MOVIMENTO_BANCARIO M JOIN VORTA_FIN.RECEBIMENTO_TITULO R ON R.SEQUENCIAL_MOVIMENTO_BANCARIO = M.SEQUENCIAL_MOVIMENTO_BANCARIO ORDER BY 2" [=[
VALOR | SEQUENCIAL_TITULO_RECEBER
------+--------------------------
  300 |                     80001
  300 |                     80002
(2 rows)
]=])
host_flow_expect_rows("The titles"
  "SELECT SEQUENCIAL_TITULO_RECEBER, CASE WHEN DATA_BAIXA = TRUNC(SYSDATE) THEN 'hoje' END BAIXA, CODIGO_TIPO_BAIXA FROM VORTA_FIN.TITULO_RECEBER WHERE CODIGO_EMPRESA = 2 AND SEQUENCIAL_TITULO_RECEBER BETWEEN 80001 AND 80006 ORDER BY 1" [=[
SEQUENCIAL_TITULO_RECEBER | BAIXA | CODIGO_TIPO_BAIXA
--------------------------+-------+------------------
                    80001 | hoje  |                 2
                    80002 | hoje  |                 2
                    80003 |       |
                    80004 | hoje  |                 1
                    80005 | hoje  |                 1
                    80006 |       |
(6 rows)
]=])
