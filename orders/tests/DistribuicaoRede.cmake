# An order of a network of stores distributed over three of them: its close
# turns the distribution into the stores' orders, each with its share of
# the items, to be shipped on its own, and cancels the distributed order;
# its reopening takes the stores' orders back and leaves the order open,
# and closing it again makes them anew, once.
include(${CMAKE_CURRENT_LIST_DIR}/DetalhePedido.cmake)

set(pedidos "SELECT P.NUMERO_PEDIDO, P.CODIGO_CLIENTE, P.SITUACAO, P.FECHADO, P.SEQUENCIAL_PEDIDO_ORIGEM ORIGEM FROM VORTA_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = 12 OR P.SEQUENCIAL_PEDIDO_ORIGEM = 12 ORDER BY P.SEQUENCIAL_PEDIDO")
set(itens "SELECT P.CODIGO_CLIENTE, I.SEQUENCIAL_PRODUTO PRODUTO, I.QUANTIDADE, I.QUANTIDADE_ORIGINAL ORIGINAL, I.QUANTIDADE_PESO_BRUTO BRUTO, I.EXPEDIDO, I.QUANTIDADE_EXPEDIDO CAIXAS, I.QUANTIDADE_PESO PESO FROM VORTA_VEN.PEDIDO P, VORTA_VEN.ITEM_PEDIDO I WHERE P.SEQUENCIAL_PEDIDO_ORIGEM = 12 AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO ORDER BY P.SEQUENCIAL_PEDIDO, I.SEQUENCIAL_PRODUTO")
set(gerados [=[
NUMERO_PEDIDO | CODIGO_CLIENTE | SITUACAO | FECHADO | ORIGEM
--------------+----------------+----------+---------+-------
         5012 |             11 | C        |       1 |
           %1 |             13 | A        |       1 |     12
           %2 |             11 | A        |       1 |     12
           %3 |             12 | A        |       1 |     12
(4 rows)
]=])
set(itens_gerados [=[
CODIGO_CLIENTE | PRODUTO | QUANTIDADE | ORIGINAL | BRUTO   | EXPEDIDO | CAIXAS | PESO
---------------+---------+------------+----------+---------+----------+--------+-----
            13 |       3 |        200 |      200 | 203.156 |        0 |      0 |    0
            11 |       3 |      180.2 |    180.2 | 183.044 |        0 |      0 |    0
            12 |       1 |        610 |      610 |   624.4 |        0 |      0 |    0
(3 rows)
]=])

caso_pedido(distribuicao_rede_fechar.script
  "UPDATE VORTA_FIN.CLIENTE SET CGC_MATRIZ = '04.252.011/0001-10' WHERE CODIGO_CLIENTE IN (11, 12, 13)"
  "UPDATE VORTA_RH.FUNCIONARIO SET PERMITE_REABRIR_PEDIDO = 1 WHERE USERNAME = 'DEMO'")
host_flow_expect_seen("The close tells the distribution was generated"
  "> click Fechar\n<< information: Atenção! A Distribuição Rede foi gerada com sucesso! Este pedido será cancelado\\.\n")
string(REPLACE "%1" "15" esperado "${gerados}")
string(REPLACE "%2" "16" esperado "${esperado}")
string(REPLACE "%3" "17" esperado "${esperado}")
host_flow_expect_rows("The stores' orders and the cancelled distributed order" "${pedidos}" "${esperado}")
host_flow_expect_rows("Each store's share of the items, with nothing shipped" "${itens}" "${itens_gerados}")

host_flow_run(ON_SAME_DB SCRIPT "${CMAKE_CURRENT_LIST_DIR}/distribuicao_rede_reabrir.script"
              EXPORT executa_digitacao_pedido)
host_flow_expect_seen("The reopened order offers its close again"
  "> click Reabrir\n> show\n== Detalhe Pedido [^\n]*\n[^=]*\\[Fechar\\]\n")
host_flow_expect_rows("The reopened order is open, the stores' orders gone" "${pedidos}" [=[
NUMERO_PEDIDO | CODIGO_CLIENTE | SITUACAO | FECHADO | ORIGEM
--------------+----------------+----------+---------+-------
         5012 |             11 | A        |       0 |
(1 row)
]=])
host_flow_expect_rows("The stores' items gone with their orders"
  "SELECT COUNT(*) ITENS FROM VORTA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO NOT IN (SELECT SEQUENCIAL_PEDIDO FROM VORTA_VEN.PEDIDO)" [=[
ITENS
-----
    0
(1 row)
]=])

host_flow_run(ON_SAME_DB SCRIPT "${CMAKE_CURRENT_LIST_DIR}/distribuicao_rede_fechar_de_novo.script"
              EXPORT executa_digitacao_pedido)
host_flow_expect_seen("The second close tells the distribution was generated"
  "> click Fechar\n<< information: Atenção! A Distribuição Rede foi gerada com sucesso! Este pedido será cancelado\\.\n")
string(REPLACE "%1" "18" esperado "${gerados}")
string(REPLACE "%2" "19" esperado "${esperado}")
string(REPLACE "%3" "20" esperado "${esperado}")
host_flow_expect_rows("The stores' orders made anew, once" "${pedidos}" "${esperado}")
host_flow_expect_rows("The new stores' orders hold the same shares" "${itens}" "${itens_gerados}")
fim_dos_casos()
