# The clerk enters note 501's payables from its "Financeiro" tab: two
# instalments of 425,00 with the same cost split, the first paid by a typed
# boleto line, the second by PIX; the settlement view shows the second open.
# The database holds the titles, their cost rows and their modalities as
# typed.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

host_flow_run(EXPORT executa_nota_entrada)

# The typed line was checked and split by the bank's position table: the
# field grid lists its pieces.
host_flow_expect_seen("The boleto's pieces on the modality form"
  "\\| Fator vencimento \\| 1692 \\|[^>]*\\| Valor \\| 425 \\|")
# The note lists both instalments, and the second title's settlement view
# has all of it open.
host_flow_expect_seen("The settlement view of the instalment"
  "<Histórico Pagamento>[^>]*Original\n +425,00\n[^>]*Em Aberto\n +425,00")
host_flow_expect_seen("The note's titles"
  "\\| 15/01/2027 \\| 501-1/2 \\| R\\$ \\| 0,00 \\| 0,00 \\| 425,00 \\|\n[^\n]*\\| 14/02/2027 \\| 501-2/2 \\|")

host_flow_expect_rows("The note's titles"
  "SELECT T.NUMERO_TITULO, TO_CHAR(T.DATA_VENCIMENTO, 'DD/MM/YYYY') VENCIMENTO, T.VALOR, T.ORIGEM, T.CODIGO_FORNECEDOR FORNECEDOR, T.SEQUENCIAL_ESPECIE_TITULO ESPECIE, T.USUARIO_CRIACAO FROM VORTA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_NOTA_ENTRADA = 501 ORDER BY T.NUMERO_TITULO" [=[
NUMERO_TITULO | VENCIMENTO | VALOR | ORIGEM | FORNECEDOR | ESPECIE | USUARIO_CRIACAO
--------------+------------+-------+--------+------------+---------+----------------
501-1/2       | 15/01/2027 |   425 | M      |        901 |       1 | DEMO
501-2/2       | 14/02/2027 |   425 | M      |        901 |       1 | DEMO
(2 rows)
]=])

# The split typed on the first title, copied to the second.
host_flow_expect_rows("The cost rows"
  "SELECT T.NUMERO_TITULO, C.CODIGO_EMPENHO EMPENHO, C.CODIGO_OBJETO_CUSTO OBJETO, C.VALOR FROM VORTA_FIN.CUSTO_TITULO_PAGAR C, VORTA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = C.SEQUENCIAL_TITULO_PAGAR AND T.SEQUENCIAL_NOTA_ENTRADA = 501 ORDER BY T.NUMERO_TITULO, C.CODIGO_EMPENHO" [=[
NUMERO_TITULO | EMPENHO | OBJETO | VALOR
--------------+---------+--------+------
501-1/2       |    4100 |     20 |   300
501-1/2       |    4200 |     20 |   125
501-2/2       |    4100 |     20 |   300
501-2/2       |    4200 |     20 |   125
(4 rows)
]=])

# The boleto of the payee's bank with its line, due-date factor and value;
# the PIX transfer to the supplier's key as it was typed (letter case kept).
host_flow_expect_rows("The modalities"
  "SELECT T.NUMERO_TITULO, M.CODIGO_BANCO_MODALIDADE BANCO, M.MODALIDADE_PAGAMENTO FORMA, M.VALOR, M.CODIGO_BANCO_FORNECEDOR BANCO_FORN, M.ID_TIPO_CODBAR TIPO, M.LINHA_DIGITAVEL_BOLETO, M.FATOR_VENCIMENTO FATOR, M.VALOR_DOCUMENTO DOCUMENTO, M.TIPO_CHAVE, M.CHAVE_PIX, M.TIPO_PESSOA_FAVORECIDO TP, M.CNPJ_CPF_FAVORECIDO FAVORECIDO FROM VORTA_FIN.TITULO_PAGAR_MODALIDADE M, VORTA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = M.SEQUENCIAL_TITULO_PAGAR AND T.SEQUENCIAL_NOTA_ENTRADA = 501 ORDER BY T.NUMERO_TITULO" [=[
NUMERO_TITULO | BANCO | FORMA | VALOR | BANCO_FORN | TIPO | LINHA_DIGITAVEL_BOLETO                          | FATOR | DOCUMENTO | TIPO_CHAVE | CHAVE_PIX                 | TP | FAVORECIDO
--------------+-------+-------+-------+------------+------+-------------------------------------------------+-------+-----------+------------+---------------------------+----+-------------------
501-1/2       |   341 | 31    |   425 |        341 |    1 | 34191091233456781045170234500000516920000042500 | 1692  |       425 |            |                           | J  | 44.555.666/0001-81
501-2/2       |   341 | 45    |   425 |            |      |                                                 |       |           | 02         | financeiro@salecia.com.br | J  | 44.555.666/0001-81
(2 rows)
]=])
