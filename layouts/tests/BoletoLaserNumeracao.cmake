# A title's nosso-número is taken once: printed again, its boleto keeps the
# number and the counter is not moved. A bank that numbers its boletos for
# all its accounts gives the next title the bank's next number, leaves the
# account's counter as it was, and warns from the bank's counter when the
# account's range is ending.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

set(spool "${DB}.dados")
file(REMOVE_RECURSE "${spool}")
set(ENV{XDG_DATA_HOME} "${spool}")
file(WRITE "${DB}.abre.script" "click Sair\n")
host_flow_run(EXPORT ex_nota_avulsa SCRIPT "${DB}.abre.script")
file(REMOVE "${DB}.abre.script")
host_flow_sql_row(
  "INSERT INTO VORTA_FIN.PARAMETROS (CODIGO_EMPRESA, IMPRIME_BOLETO_LASER) VALUES (2, 1)")

string(CONCAT numeros "SELECT T.SEQUENCIAL_TITULO_RECEBER TITULO, T.NUMERO_TITULO_BANCO, "
  "C.NUMERO_BOLETO CONTA, B.NUMERO_BOLETO BANCO FROM VORTA_FIN.TITULO_RECEBER T, "
  "VORTA_FIN.CONTA_CORRENTE C, VORTA_FIN.BANCO B WHERE T.SEQUENCIAL_TITULO_RECEBER IN (80001, 80002) "
  "AND C.SEQUENCIAL_CONTA_CORRENTE = 2 AND B.CODIGO_BANCO = 237 ORDER BY 1")

host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa)
host_flow_expect_rows("Printed twice, the title keeps the number its first boleto took" "${numeros}" [=[
TITULO | NUMERO_TITULO_BANCO | CONTA | BANCO
-------+---------------------+-------+------
 80001 | 501                 |   501 |     0
 80002 | .                   |   501 |     0
(2 rows)
]=])

# The bank's own numbering, near the end of the account's range.
host_flow_sql_row(
  "UPDATE VORTA_FIN.BANCO SET TIPO_NUMERACAO_BOLETO = 'B', NUMERO_BOLETO = 4990 WHERE CODIGO_BANCO = 237")
file(WRITE "${DB}.banco.script"
  "row DBGrid1 2\nclick Boleto\nclick Impressão a Laser\nclick Ok\nclick Sair\nclick Sair\n")
host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa SCRIPT "${DB}.banco.script")
file(REMOVE "${DB}.banco.script")
host_flow_expect_rows("The next title takes the bank's next number" "${numeros}" [=[
TITULO | NUMERO_TITULO_BANCO | CONTA | BANCO
-------+---------------------+-------+------
 80001 | 501                 |   501 |  4991
 80002 | 4991                |   501 |  4991
(2 rows)
]=])
host_flow_expect_seen("The ending range is told from the bank's counter"
  "A faixa de nosso-número atual está acabando!! / Nosso-Número:  /  Atual  -> 4992 /  Limite -> 5000 /")
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files" "${spool}")
