# A person enters a new order on the branch's order list with two items, one
# priced below the table's floor and released, closes it and puts it on a new
# romaneio; then expedites it and invoices that romaneio on the invoicing
# screen. The database then holds the order, its items, the release, the
# romaneio and the note.
include(${CMAKE_CURRENT_LIST_DIR}/HostFlow.cmake)
host_flow_run(EXPORT executa_digitacao_pedido)
set(lista "${console}")
host_flow_run(ON_SAME_DB SCRIPT ${CMAKE_CURRENT_LIST_DIR}/novo_pedido_faturamento.script)
set(faturamento "${console}")

# The forequarter at 17,00 was refused until the person released that price.
if(NOT lista MATCHES "<< warning: Valor unitário não pode ser menor que 17,4800 !")
  message(FATAL_ERROR "The price below the floor was not refused:\n${lista}")
endif()
# Back on the list, the new order is approved and on romaneio 9.
string(FIND "${lista}" "> show" at REVERSE)
string(SUBSTRING "${lista}" ${at} -1 listing)
if(NOT listing MATCHES "\\| 2 \\| 15 \\| Aprovado \\| 1 \\| 9 \\|[^\n]*\\| 13 \\| Boi Gordo \\| 110,000 \\| 0,00 \\| 2.200,00 \\|")
  message(FATAL_ERROR "The list does not show order 15 approved on romaneio 9:\n${listing}")
endif()
# The romaneio's orders, as "Pe&didos" showed them before it was closed.
if(NOT faturamento MATCHES "\\| 9 \\| 15 \\| 1 \\| [0-9/]+ \\| [0-9/]+ \\| 13 \\| Açougue Boi Gordo ME \\|")
  message(FATAL_ERROR "Pe&didos did not list order 15 on romaneio 9:\n${faturamento}")
endif()

# The order as the person entered it, numbered from the order sequence,
# closed, on the romaneio by his leave, and invoiced.
string(CONCAT query
  "SELECT P.NUMERO_PEDIDO, P.CODIGO_EMPRESA EMPRESA, P.CODIGO_CLIENTE CLIENTE, "
  "P.CODIGO_REPRESENTANTE AGENTE, P.SEQUENCIAL_CATEGORIA_PEDIDO CATEGORIA, "
  "P.SEQUENCIAL_TABELA_PRECO TABELA, P.SEQUENCIAL_CONDICAO_PAGAMENTO CONDICAO, "
  "P.ID_ESPECIE_COBRANCA ESPECIE, P.FECHADO, P.SITUACAO, P.SEQUENCIAL_ROMANEIO ROMANEIO, "
  "P.USUARIO_DIGITACAO DIGITADO, P.USUARIO_INCLUSAO_ROMANEIO INCLUIDO, "
  "(SELECT COUNT(*) FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT WHERE "
  "RT.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) TITULOS "
  "FROM VORTA_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO BETWEEN 15 AND 8999")
host_flow_expect_rows("The new order" "${query}" [=[
NUMERO_PEDIDO | EMPRESA | CLIENTE | AGENTE | CATEGORIA | TABELA | CONDICAO | ESPECIE | FECHADO | SITUACAO | ROMANEIO | DIGITADO | INCLUIDO | TITULOS
--------------+---------+---------+--------+-----------+--------+----------+---------+---------+----------+----------+----------+----------+--------
           15 |       2 |      13 |      1 |         1 |      2 |        1 |       1 |       1 | F        |        9 | DEMO     | DEMO     |       1
(1 row)
]=])
# The items by weight at the prices typed, each with the table's floor
# beside it; the forequarter's minimum is the released price. The shipped
# boxes and kilograms are those typed on the expedition tab.
string(CONCAT query
  "SELECT I.SEQUENCIAL_PRODUTO PRODUTO, I.QUANTIDADE, I.TIPO_UNIDADE_MEDIDA TIPO, "
  "I.VALOR_UNITARIO, I.VALOR_UNITARIO_TABELA TABELA, I.VALOR_UNITARIO_MINIMO MINIMO, "
  "I.QUANTIDADE_EXPEDIDO CAIXAS, I.QUANTIDADE_PESO PESO "
  "FROM VORTA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = 15 "
  "ORDER BY I.SEQUENCIAL_ITEM_PEDIDO")
host_flow_expect_rows("The items of the new order" "${query}" [=[
PRODUTO | QUANTIDADE | TIPO | VALOR_UNITARIO | TABELA | MINIMO | CAIXAS | PESO
--------+------------+------+----------------+--------+--------+--------+-----
      1 |         60 | P    |           22.5 | 21.375 | 21.375 |      3 | 61.4
      2 |         50 | P    |             17 |  17.48 |     17 |      2 | 49.8
(2 rows)
]=])
# The release the person gave for the forequarter's item, in his name,
# against the table's price, for the day of the order.
string(CONCAT query
  "SELECT L.CODIGO_EMPRESA EMPRESA, L.CODIGO_CLIENTE CLIENTE, L.CODIGO_REPRESENTANTE AGENTE, "
  "L.SEQUENCIAL_TABELA_PRECO TABELA, L.SEQUENCIAL_PRODUTO PRODUTO, "
  "L.PRECO_ANTERIOR, L.PRECO_LIBERADO, NVL(L.LIBERADO_PRECO_FORA_ALCADA, 0) FORA_FAIXA, "
  "L.USUARIO, CASE WHEN L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO THEN 'SIM' END ITEM, "
  "CASE WHEN L.DATA_VENCIMENTO = P.DATA_EMISSAO THEN 'DIA' END DATA "
  "FROM VORTA_VEN.LIBERACAO_PRECO L, VORTA_VEN.PEDIDO P, VORTA_VEN.ITEM_PEDIDO I "
  "WHERE P.SEQUENCIAL_PEDIDO = 15 AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO "
  "AND I.SEQUENCIAL_PRODUTO = 2 AND L.CODIGO_EMPRESA = P.CODIGO_EMPRESA")
host_flow_expect_rows("The price release" "${query}" [=[
EMPRESA | CLIENTE | AGENTE | TABELA | PRODUTO | PRECO_ANTERIOR | PRECO_LIBERADO | FORA_FAIXA | USUARIO | ITEM | DATA
--------+---------+--------+--------+---------+----------------+----------------+------------+---------+------+-----
      2 |      13 |      1 |      2 |       2 |           18.4 |             17 |          0 | DEMO    | SIM  | DIA
(1 row)
]=])
# The new romaneio of the branch, sent to expedition from the list, with
# the carrier, plate and seal typed on its detail; only the new order on it.
string(CONCAT query
  "SELECT R.SEQUENCIAL_ROMANEIO, R.CODIGO_EMPRESA EMPRESA, R.EXPEDIDO, "
  "R.SEQUENCIAL_TRANSPORTADORA TRANSPORTADORA, R.PLACA_VEICULO, R.UF_PLACA, R.NUMERO_LACRE, "
  "(SELECT COUNT(*) FROM VORTA_VEN.PEDIDO P WHERE P.SEQUENCIAL_ROMANEIO = "
  "R.SEQUENCIAL_ROMANEIO) PEDIDOS "
  "FROM VORTA_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO > 8")
host_flow_expect_rows("The new romaneio" "${query}" [=[
SEQUENCIAL_ROMANEIO | EMPRESA | EXPEDIDO | TRANSPORTADORA | PLACA_VEICULO | UF_PLACA | NUMERO_LACRE | PEDIDOS
--------------------+---------+----------+----------------+---------------+----------+--------------+--------
                  9 |       2 |        1 |              1 | GYN3C21       | GO       | 0045902      |       1
(1 row)
]=])
# One note on the romaneio invoices both items by the kilograms weighed:
# 61,4 kg x 22,50 and 49,8 kg x 17,00, 2.228,10 in all.
string(CONCAT query
  "SELECT I.SEQUENCIAL_PRODUTO PRODUTO, I.QUANTIDADE CAIXAS, I.PESO, "
  "I.TIPO_UNIDADE_MEDIDA TIPO, I.VALOR_UNITARIO, I.VALOR_TOTAL, NS.TOTAL_PRODUTOS, "
  "NS.VALOR_TOTAL NOTA, NS.SEQUENCIAL_ROMANEIO ROMANEIO "
  "FROM VORTA_VEN.ITEM_SAIDA_PRODUTO I, VORTA_MAT.NOTA_SAIDA NS "
  "WHERE NS.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA AND NS.SEQUENCIAL_PEDIDO = 15 "
  "ORDER BY I.SEQUENCIAL_ITEM_PEDIDO")
host_flow_expect_rows("The note of the new order" "${query}" [=[
PRODUTO | CAIXAS | PESO | TIPO | VALOR_UNITARIO | VALOR_TOTAL | TOTAL_PRODUTOS | NOTA   | ROMANEIO
--------+--------+------+------+----------------+-------------+----------------+--------+---------
      1 |      3 | 61.4 | P    |           22.5 |      1381.5 |         2228.1 | 2228.1 |        9
      2 |      2 | 49.8 | P    |             17 |       846.6 |         2228.1 | 2228.1 |        9
(2 rows)
]=])
