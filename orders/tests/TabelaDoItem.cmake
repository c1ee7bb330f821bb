# With item price tables on, a new item starts on the order's own table even
# when that table has no sold-unit variation stored (none counts as 0), and
# is priced from it, not from another table of the agent.
include(${CMAKE_CURRENT_LIST_DIR}/DetalhePedido.cmake)

caso_pedido(tabela_do_item.script
  "UPDATE VORTA.CONFIG_VORTA SET MULTI_TABELA_APP_PEDIDO = 1"
  "UPDATE VORTA_VEN.TABELA_PRECO SET VARIACAO_UNIDADE_VENDIDA = NULL WHERE SEQUENCIAL_TABELA_PRECO = 2"
  "INSERT INTO VORTA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, DESCRICAO, CODIGO_EMPRESA, CANCELADO, TIPO_PRECO, VARIACAO_UNIDADE_VENDIDA) VALUES (3, 3, 'Tabela Rep', 2, 0, 'UN', 0)"
  "INSERT INTO VORTA_VEN.TABELA_PRECO_REPRESENTANTE (SEQUENCIAL_TABELA_PRECO, CODIGO_REPRESENTANTE) VALUES (3, 1)"
  "INSERT INTO VORTA_VEN.ITEM_PRECO (SEQUENCIAL_ITEM_PRECO, SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO) VALUES (90, 3, 2, 30)")
host_flow_last_show(listing)
if(NOT listing MATCHES "Tabela Preço: \"Tabela Goiânia\"  {Tabela Goiânia \\| Tabela Rep}")
  message(FATAL_ERROR "The new item is not on the order's table:\n${listing}")
endif()
host_flow_expect_rows("The new item's table and table price"
  "SELECT NVL(I.SEQUENCIAL_TABELA_PRECO, 2) TABELA, I.VALOR_UNITARIO_TABELA FROM VORTA_VEN.ITEM_PEDIDO I, VORTA_VEN.PRODUTO P WHERE P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO AND P.CODIGO_PRODUTO = 102 AND I.SEQUENCIAL_PEDIDO = (SELECT SEQUENCIAL_PEDIDO FROM VORTA_VEN.PEDIDO WHERE NUMERO_PEDIDO = 5014)" [=[
TABELA | VALOR_UNITARIO_TABELA
-------+----------------------
     2 |                 17.48
(1 row)
]=])
fim_dos_casos()
