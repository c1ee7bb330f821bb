# A person enables an order of the branch without the registry, giving the
# reason; edits another from the expedition tab, releasing a price, closes it,
# ships it on a new romaneio and invoices that romaneio through the host on a
# new demo database; the database then holds the item at its released price,
# the order closed and invoiced on the romaneio, with its note and title.
include(${CMAKE_CURRENT_LIST_DIR}/HostFlow.cmake)
host_flow_run()

# The login the enabling asks for is proved against the user store: a wrong
# and an empty password are refused, and only then the right one passes.
host_flow_expect_seen("A wrong or an empty password passed the login"
  "> type Senha \\*+\n> click OK\n<< error: Senha e usuário não combinam !\n   answers: ok\n> answer ok\n> type Senha\n> click OK\n<< error: Senha e usuário não combinam !\n")
# Order 5014 enabled without the registry, with the reason the person typed
# (an empty one refused) recorded for its client in his name.
if(NOT console MATCHES "<< warning: Informe um Motivo!")
  message(FATAL_ERROR "An empty reason was not refused:\n${console}")
endif()
string(CONCAT query
  "SELECT P.NUMERO_PEDIDO, P.SITUACAO_SINTEGRA, O.CODIGO_CLIENTE CLIENTE, O.TIPO_CONSULTA, "
  "O.TIPO_OCORRENCIA, O.HISTORICO, O.USUARIO FROM VORTA_VEN.PEDIDO P, "
  "VORTA_FIN.OCORRENCIA_CLIENTE O WHERE P.SEQUENCIAL_PEDIDO = 14 "
  "AND O.CODIGO_CLIENTE = P.CODIGO_CLIENTE")
host_flow_expect_rows("The order enabled without the registry" "${query}" [=[
NUMERO_PEDIDO | SITUACAO_SINTEGRA | CLIENTE | TIPO_CONSULTA | TIPO_OCORRENCIA | HISTORICO                                       | USUARIO
--------------+-------------------+---------+---------------+-----------------+-------------------------------------------------+--------
         5014 | F                 |      13 | O             |               0 | Cliente conhecido; consulta da Sefaz fora do ar | DEMO
(1 row)
]=])

# The price under the table's floor is refused until the person releases it;
# then a price under the release is refused before the released one is taken.
if(NOT console MATCHES "<< warning: Valor unitário não pode ser menor que 17,4800 !.*<< warning: Valor unitário não pode ser menor que 16,9000 !")
  message(FATAL_ERROR "The prices below the floor and the release were not refused:\n${console}")
endif()

# The last look lists romaneio 9 invoiced, with its plate and three notes.
host_flow_last_show(listing)
if(NOT listing MATCHES "\\| 9 \\| 0 \\|[^|\n]*\\| GYN2B45 \\| [0-9/]+ \\| [0-9/]+ \\| 3 \\| 3 \\|")
  message(FATAL_ERROR "Romaneio 9 is not listed as invoiced with three notes:\n${listing}")
endif()

# The forequarter at the released price, below the table's floor (18,40 less
# 5 %), which the item keeps beside it; the release is the one the person
# entered for the item, in his name, against the table's price.
string(CONCAT query
  "SELECT I.SEQUENCIAL_PRODUTO PRODUTO, I.VALOR_UNITARIO, I.VALOR_UNITARIO_TABELA TABELA, "
  "I.VALOR_UNITARIO_MINIMO MINIMO, I.QUANTIDADE_EXPEDIDO CAIXAS, I.QUANTIDADE_PESO PESO "
  "FROM VORTA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = 11 "
  "ORDER BY I.SEQUENCIAL_ITEM_PEDIDO")
host_flow_expect_rows("The items of order 5011 after editing" "${query}" [=[
PRODUTO | VALOR_UNITARIO | TABELA | MINIMO | CAIXAS | PESO
--------+----------------+--------+--------+--------+------
      1 |           21.9 |        |        |     36 | 897.5
      2 |           16.9 |  17.48 |   16.9 |     18 | 450.5
(2 rows)
]=])
string(CONCAT query
  "SELECT L.CODIGO_CLIENTE CLIENTE, L.CODIGO_EMPRESA EMPRESA, L.SEQUENCIAL_PRODUTO PRODUTO, "
  "L.SEQUENCIAL_ITEM_PEDIDO ITEM, L.PRECO_ANTERIOR, L.PRECO_LIBERADO, "
  "NVL(L.LIBERADO_PRECO_FORA_ALCADA, 0) FORA_FAIXA, L.USUARIO, "
  "CASE WHEN L.DATA_VENCIMENTO = P.DATA_EMISSAO THEN 'DIA' END DATA "
  "FROM VORTA_VEN.LIBERACAO_PRECO L, VORTA_VEN.PEDIDO P "
  "WHERE P.SEQUENCIAL_PEDIDO = 11 AND L.CODIGO_EMPRESA = P.CODIGO_EMPRESA ORDER BY 1")
host_flow_expect_rows("The price releases" "${query}" [=[
CLIENTE | EMPRESA | PRODUTO | ITEM | PRECO_ANTERIOR | PRECO_LIBERADO | FORA_FAIXA | USUARIO | DATA
--------+---------+---------+------+----------------+----------------+------------+---------+-----
     13 |       2 |       2 |   22 |           18.4 |           16.9 |          0 | DEMO    | DIA
(1 row)
]=])

# Closed by the person, put on romaneio 9 with the two orders expedited
# before it, each invoiced with one note and one title; the romaneio has the
# carrier, plate and seal typed on its detail.
string(CONCAT query
  "SELECT P.NUMERO_PEDIDO, P.FECHADO, P.SITUACAO, P.SEQUENCIAL_ROMANEIO ROMANEIO, "
  "P.USUARIO_ALTERACAO USUARIO, "
  "(SELECT COUNT(*) FROM VORTA_MAT.NOTA_SAIDA NS WHERE NS.SEQUENCIAL_PEDIDO = "
  "P.SEQUENCIAL_PEDIDO AND NS.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO) NOTAS, "
  "(SELECT COUNT(*) FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT WHERE "
  "RT.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) TITULOS "
  "FROM VORTA_VEN.PEDIDO P WHERE P.CODIGO_EMPRESA = 2 ORDER BY 1")
host_flow_expect_rows("The branch's orders after invoicing" "${query}" [=[
NUMERO_PEDIDO | FECHADO | SITUACAO | ROMANEIO | USUARIO | NOTAS | TITULOS
--------------+---------+----------+----------+---------+-------+--------
         5011 |       1 | F        |        9 | DEMO    |     1 |       1
         5012 |         | F        |        9 |         |     1 |       1
         5013 |         | F        |        9 |         |     1 |       1
         5014 |       0 | A        |          | DEMO    |     0 |       0
(4 rows)
]=])
# The note of 5011 invoices the boxes shipped and values them by their
# kilograms at the price per kilo: 897,5 kg x 21,90 and 450,5 kg x 16,90.
string(CONCAT query
  "SELECT I.SEQUENCIAL_ITEM_PEDIDO ITEM, I.QUANTIDADE CAIXAS, I.PESO, "
  "I.TIPO_UNIDADE_MEDIDA TIPO, I.VALOR_UNITARIO, I.VALOR_TOTAL, NS.TOTAL_PRODUTOS "
  "FROM VORTA_VEN.ITEM_SAIDA_PRODUTO I, VORTA_MAT.NOTA_SAIDA NS "
  "WHERE NS.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA AND NS.SEQUENCIAL_PEDIDO = 11 "
  "ORDER BY 1")
host_flow_expect_rows("The note of order 5011" "${query}" [=[
ITEM | CAIXAS | PESO  | TIPO | VALOR_UNITARIO | VALOR_TOTAL | TOTAL_PRODUTOS
-----+--------+-------+------+----------------+-------------+---------------
  21 |     36 | 897.5 | P    |           21.9 |    19655.25 |        27268.7
  22 |     18 | 450.5 | P    |           16.9 |     7613.45 |        27268.7
(2 rows)
]=])
string(CONCAT query
  "SELECT R.SEQUENCIAL_ROMANEIO, R.CODIGO_EMPRESA EMPRESA, R.SEQUENCIAL_TRANSPORTADORA "
  "TRANSPORTADORA, R.PLACA_VEICULO, R.UF_PLACA, R.NUMERO_LACRE "
  "FROM VORTA_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO > 8")
host_flow_expect_rows("The new romaneio" "${query}" [=[
SEQUENCIAL_ROMANEIO | EMPRESA | TRANSPORTADORA | PLACA_VEICULO | UF_PLACA | NUMERO_LACRE
--------------------+---------+----------------+---------------+----------+-------------
                  9 |       2 |              1 | GYN2B45       | GO       | 0045901
(1 row)
]=])
file(REMOVE "${DB}")
