# The clerk opens the branch's first stand-alone note, and on its "Títulos"
# tab the note's receivable title on the receivables detail; there types an
# observation and saves. The detail showed the title of the note (origin
# "Faturamento", its document the note), and the database holds the
# observation on that title alone, the rest of it as it was.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
host_flow_run(EXPORT ex_nota_avulsa)

host_flow_expect_seen("The receivable detail of the note's title"
  "Detalhes do Título a Receber[^>]*Número: \"1/1\"[^>]*\\(o\\) Faturamento[^>]*Documento Origem: \"1\"")

string(CONCAT query
  "SELECT T.SEQUENCIAL_TITULO_RECEBER CHAVE, T.NUMERO_TITULO, T.OBSERVACAO, T.ORIGEM, T.VALOR "
  "FROM VORTA_FIN.TITULO_RECEBER T WHERE T.OBSERVACAO IS NOT NULL")
host_flow_expect_rows("The title with its observation" "${query}" [=[
CHAVE | NUMERO_TITULO | OBSERVACAO                       | ORIGEM | VALOR
------+---------------+----------------------------------+--------+------
80001 | 1/1           | Cliente pede o boleto por e-mail | F      |   100
(1 row)
]=])
