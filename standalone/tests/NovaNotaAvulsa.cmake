# A person opens the stand-alone notes of the demo's company, enters a new
# note of the stand-alone sale category for the butcher's shop with its
# products total, and saves it. The list then shows it among the demo's
# open notes, and the database holds it as an open stand-alone note, numbered
# by the company's NF-e numbering after the numbers it had already handed out.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
host_flow_run(EXPORT ex_nota_avulsa)

host_flow_expect_seen("The list does not show the new note first"
  "> *1\\|[^\n]*\\| 40 \\| 11 \\| Casa de Carnes Central Ltda \\|")

string(CONCAT query
  "SELECT N.NOTA_SAIDA, N.ORIGEM, N.SITUACAO, N.CODIGO_CLIENTE CLIENTE, "
  "N.SEQUENCIAL_CATEGORIA_PEDIDO CATEGORIA, N.TOTAL_PRODUTOS, "
  "(SELECT S.SEQUENCIA_NOTA FROM VORTA_MAT.NOTA_SAIDA_SEQUENCIA S "
  "WHERE S.CODIGO_EMPRESA = 1 AND S.SERIE = '1') SEQUENCIA "
  "FROM VORTA_MAT.NOTA_SAIDA N WHERE N.ORIGEM = 'M' AND N.SEQUENCIAL_NOTA_SAIDA < 80000")
host_flow_expect_rows("The new note" "${query}" [=[
NOTA_SAIDA | ORIGEM | SITUACAO | CLIENTE | CATEGORIA | TOTAL_PRODUTOS | SEQUENCIA
-----------+--------+----------+---------+-----------+----------------+----------
         3 | M      |          |      11 |        40 |            100 |         3
(1 row)
]=])
