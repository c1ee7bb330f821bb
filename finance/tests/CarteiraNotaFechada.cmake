# A note's payable whose two modality rows add up to its value and fee is
# stored, with the note closed, with a portfolio value of 0,00: the sum of
# the rows as floats leaves 1.1E-13, which a money column does not keep.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

host_flow_run(EXPORT executa_nota_entrada)
host_flow_expect_seen("The covered title still offers another modality"
  "\\| PIX TRANSFERÊNCIA \\| 346,15 \\|[^\n]*\n[^\n]*menu: Adiciona[^\n]*\n *\\[Adiciona\\] \\(disabled\\)\n")
string(CONCAT query
  "SELECT N.SITUACAO, T.VALOR, T.TAXA_BOLETO, T.VALOR_CARTEIRA, "
  "(SELECT SUM(M.VALOR) FROM VORTA_FIN.TITULO_PAGAR_MODALIDADE M "
  "WHERE M.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) MODALIDADES "
  "FROM VORTA_FIN.TITULO_PAGAR T, VORTA_MAT.NOTA_ENTRADA N "
  "WHERE N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA AND T.NUMERO_TITULO = '501-1/1'")
host_flow_expect_rows("The closed note's payable" "${query}" [=[
SITUACAO | VALOR | TAXA_BOLETO | VALOR_CARTEIRA | MODALIDADES
---------+-------+-------------+----------------+------------
F        |   850 |        8.21 |              0 |      858.21
(1 row)
]=])
