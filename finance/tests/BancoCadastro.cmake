# The receivables bank register sorts its list by the column title clicked;
# a new bank shows its cheque form and print positions at 0 and stores them
# so, and a sheet count cleared later is stored as 0 too.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

host_flow_run(EXPORT executa_nota_entrada)
host_flow_after(ordenada "> header DBGrid1 Nome" 1)
host_flow_expect_seen("The banks are not in name order"
  "^> show\n== Banco [^\n]*\n(  [^\n]*\n)*   >   1\\| 237 \\| Banco Modelo \\|  \\|\n       2\\| 356 \\| Banco Real \\|  \\|\n       3\\| 1 \\| Banco do Brasil \\|  \\|\n       4\\| 41 \\| Banrisul \\|"
  "${ordenada}")
host_flow_after(novo "> click Novo" 1)
host_flow_expect_seen("A new bank does not show its cheque form at 0"
  "^== Detalhes do Banco [^\n]*\n(  [^\n]*\n)*    Quantidade Linhas: \"0\"\n    Largura: \"0\"\n    Digito Impressora: \"\"\n    Quantidade Cheques: \"0\"\n"
  "${novo}")
host_flow_after(posicao "> click \"R$ 1.234,78\"" 1)
host_flow_expect_seen("A new bank's value position is not at 0"
  "^== Detalhes do Valor\\.\\.\\. [^\n]*\n  Linha: \"0\"\n  Coluna: \"0\"\n" "${posicao}")
host_flow_expect_rows("The new bank"
  "SELECT CODIGO_BANCO, NOME, QUANTIDADE_LINHAS, LARGURA, QUANTIDADE_CHEQUES, IMPRESSAO_OITAVOS, LINHA_VALOR, COLUNA_VALOR, COLUNA_ANO_CHEQUE3 FROM VORTA_FIN.BANCO WHERE CODIGO_BANCO = 998" [=[
CODIGO_BANCO | NOME            | QUANTIDADE_LINHAS | LARGURA | QUANTIDADE_CHEQUES | IMPRESSAO_OITAVOS | LINHA_VALOR | COLUNA_VALOR | COLUNA_ANO_CHEQUE3
-------------+-----------------+-------------------+---------+--------------------+-------------------+-------------+--------------+-------------------
         998 | Banco Auditoria |                 0 |       0 |                  0 |                 0 |           0 |            0 |                  0
(1 row)
]=])
