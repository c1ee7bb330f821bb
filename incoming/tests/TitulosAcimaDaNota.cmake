# Payables that come to more than the note do not close it: closing lists
# the divergence, the note stays open with it ("D"), and no payable is
# touched.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

host_flow_run(EXPORT executa_nota_entrada)
host_flow_expect_seen("The advance taken over the title left nothing to propose"
  "> click Sair\n[^\n]*\n<< warning: Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior ao valor total da nota!\n")
host_flow_expect_seen("Closing did not list the payables' divergence"
  "> click Fechar Nota\n== Detalhes Divergências [^\n]*(\n[^>\n][^\n]*)*\n   >   1\\| O \\| Total dos títulos a pagar diferente do valor total da nota \\| 425 \\| 450,5 \\|")
host_flow_expect_seen("The note was left closed"
  "> click Sair\n-- TF_Consulta_Divergencia_Detalhe_Novo closed\n> show\n[^>]*\\[Fechar Nota\\]")
host_flow_expect_rows("The note"
  "SELECT NOTA_ENTRADA, SITUACAO, VALOR_TOTAL FROM VORTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 3310" "\
NOTA_ENTRADA | SITUACAO | VALOR_TOTAL
-------------+----------+------------
        3310 | D        |         425
(1 row)
")
string(CONCAT divergencias
  "SELECT D.TIPO, D.SITUACAO, D.DESCRICAO, D.VALOR_A, D.VALOR_B "
  "FROM VORTA_MAT.NOTA_ENTRADA_DIVERGENCIA D, VORTA_MAT.NOTA_ENTRADA N "
  "WHERE N.SEQUENCIAL_NOTA_ENTRADA = D.SEQUENCIAL_NOTA_ENTRADA AND N.NOTA_ENTRADA = 3310")
host_flow_expect_rows("The note's divergences" "${divergencias}" "\
TIPO | SITUACAO | DESCRICAO                                                  | VALOR_A | VALOR_B
-----+----------+------------------------------------------------------------+---------+--------
O    | A        | Total dos títulos a pagar diferente do valor total da nota |     425 |   450.5
(1 row)
")
host_flow_expect_rows("The note's payables"
  "SELECT NUMERO_TITULO, VALOR FROM VORTA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA IS NOT NULL ORDER BY 1" "\
NUMERO_TITULO | VALOR
--------------+------
3310/1        |  25.5
AD-901        |   425
(2 rows)
")
