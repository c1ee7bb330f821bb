# An item's discount taken back leaves the note with no discount: the
# header shows none and the note is stored, and closed, without it.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

host_flow_run(EXPORT ex_nota_avulsa)
host_flow_last_show(cabecalho)
host_flow_expect_seen("The note's discount after it was taken back"
  "\n *Descontos[^\n]*: \"0\"\n" "${cabecalho}")
host_flow_expect_rows("The note without its discount" [=[
SELECT N.TOTAL_PRODUTOS, N.DESCONTO_VALOR, N.VALOR_TOTAL, N.SITUACAO
  FROM VORTA_MAT.NOTA_SAIDA N
 WHERE N.CODIGO_EMPRESA = 1 AND N.ORIGEM = 'M' AND N.SEQUENCIAL_NOTA_SAIDA < 80000]=] [=[
TOTAL_PRODUTOS | DESCONTO_VALOR | VALOR_TOTAL | SITUACAO
---------------+----------------+-------------+---------
           100 |              0 |         100 | G
(1 row)
]=])
