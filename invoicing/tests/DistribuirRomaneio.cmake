# A person distributes the wholesaler's romaneio through the host on a new
# demo database; the database then holds one note with both products, whose
# boxes are all taken by it, no note left empty by the first attempt, and the
# note's freight document, which the list of freight documents shows.
include(${CMAKE_CURRENT_LIST_DIR}/HostFlow.cmake)
host_flow_run()

# The note given up at its first item left the screen before its generation.
string(FIND "${console}" "> show" first_show)
string(SUBSTRING "${console}" ${first_show} -1 after_first)
if(NOT after_first MATCHES "Número: \"\" \\(read-only\\)" OR
   NOT after_first MATCHES "\\[Gerar Nota\\]\n")
  message(FATAL_ERROR "The given-up note was not dropped:\n${after_first}")
endif()
# The carrier search finds the carrier by a word of its name.
host_flow_expect_seen("The carrier search did not find the carrier"
  "Word_Search: \"Rodovia\"[^=]*\\| Razão Social \\| Código \\|\n   >   1\\| Transportes Rodovia Ltda \\| 1 \\|")
# The invoiced notes of the romaneio list the one note.
host_flow_last_show(listing)
if(NOT listing MATCHES "TF_Nota_Faturada" OR
   NOT listing MATCHES "\\| 5010 \\| Boi Gordo \\| [0-9/]+ \\| 24.586,00 \\| Gerada \\|")
  message(FATAL_ERROR "The invoiced notes do not list the distributed note:\n${listing}")
endif()
# The list of freight documents shows the generated one: from the plant to
# the wholesaler's customer, for the note's weight at Goiânia's price.
string(FIND "${console}" "> click Gerar Frete" generated)
string(FIND "${console}" "> close" closed)
if(generated EQUAL -1 OR closed EQUAL -1)
  message(FATAL_ERROR "The freight document was not generated:\n${console}")
endif()
math(EXPR length "${closed} - ${generated}")
string(SUBSTRING "${console}" ${generated} ${length} freight_list)
if(NOT freight_list MATCHES "TF_Fretes_CTRC" OR
   NOT freight_list MATCHES "\\| 1 \\| [0-9/]+ \\| Frigorífico Modelo Ltda \\| Açougue Boi Gordo ME \\| 1.220,00 \\| 329,40 \\| Pago \\| 8 \\|")
  message(FATAL_ERROR "The freight documents do not list the generated one:\n${freight_list}")
endif()

string(CONCAT query
  "SELECT NS.CODIGO_CLIENTE CLIENTE, NS.SITUACAO, NS.VALOR_TOTAL, NS.PESO_LIQUIDO, "
  "NS.PESO_BRUTO, (SELECT COUNT(*) FROM VORTA_VEN.ITEM_SAIDA_PRODUTO I "
  "WHERE I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA) ITENS "
  "FROM VORTA_MAT.NOTA_SAIDA NS WHERE NS.SEQUENCIAL_ROMANEIO = 8")
host_flow_expect_rows("The notes of romaneio 8" "${query}" [=[
CLIENTE | SITUACAO | VALOR_TOTAL | PESO_LIQUIDO | PESO_BRUTO | ITENS
--------+----------+-------------+--------------+------------+------
     13 | G        |       24586 |         1220 |     1249.4 |     2
(1 row)
]=])

string(CONCAT query
  "SELECT P.CODIGO_PRODUTO PRODUTO, I.QUANTIDADE, I.PESO, I.VALOR_UNITARIO, "
  "I.CODIGO_SITUACAO_TRIBUTARIA CST, I.CODIGO_NATUREZA_OPERACAO CFOP, "
  "(SELECT COUNT(*) FROM VORTA_VEN.ITEM_PEDIDO_LOTE L WHERE L.DISTRIBUIDO = 1 "
  "AND L.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO) CAIXAS "
  "FROM VORTA_VEN.ITEM_SAIDA_PRODUTO I, VORTA_VEN.PRODUTO P, VORTA_MAT.NOTA_SAIDA NS "
  "WHERE P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO "
  "AND NS.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA AND NS.SEQUENCIAL_ROMANEIO = 8 "
  "ORDER BY 1")
host_flow_expect_rows("The items of romaneio 8's note" "${query}" [=[
PRODUTO | QUANTIDADE | PESO | VALOR_UNITARIO | CST | CFOP | CAIXAS
--------+------------+------+----------------+-----+------+-------
    101 |         28 |  700 |           21.9 | 000 | 6101 |     28
    102 |         21 |  520 |           17.8 | 000 | 6101 |     21
(2 rows)
]=])
string(CONCAT query
  "SELECT F.NUMERO_CTRC, F.SITUACAO, F.ID_ENTIDADE_REMETENTE REMETENTE, "
  "F.ID_ENTIDADE_DESTINATARIO DESTINATARIO, F.ID_CIDADE_COLETA COLETA, "
  "F.ID_CIDADE_ENTREGA ENTREGA, F.PESO_FRETE, F.VALOR_TOTAL, F.NOTA_SAIDA_TRANSPORTADA NOTA "
  "FROM VORTA_PEC.FRETE_CTRC F, VORTA_MAT.NOTA_SAIDA NS "
  "WHERE NS.SEQUENCIAL_NOTA_SAIDA = F.SEQUENCIAL_NOTA_SAIDA AND NS.SEQUENCIAL_ROMANEIO = 8")
host_flow_expect_rows("The freight document of romaneio 8's note" "${query}" [=[
NUMERO_CTRC | SITUACAO | REMETENTE | DESTINATARIO | COLETA  | ENTREGA | PESO_FRETE | VALOR_TOTAL | NOTA
------------+----------+-----------+--------------+---------+---------+------------+-------------+-----
          1 | P        |         1 |           13 | 3170107 | 5208707 |       1220 |       329.4 |  202
(1 row)
]=])
file(REMOVE "${DB}")
