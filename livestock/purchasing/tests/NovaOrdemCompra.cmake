# A new cattle purchase order entered on the demo and closed: the order
# with its parties, its item and its payment form, typed in the payment
# grid's new row, is stored closed today by the buyer.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/HostFlow.cmake)

host_flow_run(EXPORT executa_ordem_compra)
host_flow_expect_seen("The payment form's new row took the condition's description, kind and day"
  "DBGrid14 \\(grid\\)\n[^\n]*\\| Código \\| Descrição \\| Forma Pag\\. \\| Espécie \\| Data \\| Percentual \\|\n +> new\\| 1 \\| À vista \\| A Vista \\|  \\| [0-9/]+ \\|  \\|\n[^\n]*\n +editing: \"Forma Pag\\.\"\n")
host_flow_expect_seen("The order shows itself closed" "  Situação: \"Fechada\" \\(read-only\\)\n")

host_flow_expect_rows("The new order, closed today"
  "SELECT ID_ORDEM_COMPRA_GADO ORDEM, SITUACAO, CODIGO_FUNCIONARIO COMPRADOR, ID_ENTIDADE_ACESSOR ASSESSOR, ID_ENTIDADE_PROPRIETARIO PECUARISTA, ID_PROPRIEDADE_RURAL PROPRIEDADE, CABECA, CASE WHEN DATA_FECHAMENTO = TRUNC(SYSDATE) THEN 'HOJE' END FECHAMENTO, USUARIO_FECHAMENTO FROM VORTA_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = 9" [=[
ORDEM | SITUACAO | COMPRADOR | ASSESSOR | PECUARISTA | PROPRIEDADE | CABECA | FECHAMENTO | USUARIO_FECHAMENTO
------+----------+-----------+----------+------------+-------------+--------+------------+-------------------
    9 | FE       |         1 |      611 |        601 |         601 |     20 | HOJE       | DEMO
(1 row)
]=])
host_flow_expect_rows("Its item"
  "SELECT ID_ESPECIE_GADO ESPECIE, ID_RACA RACA, QUANTIDADE, PESO_MEDIO, VALOR_ARROBA, FORMA_PAGAMENTO FROM VORTA_PEC.ITEM_ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = 9" [=[
ESPECIE | RACA | QUANTIDADE | PESO_MEDIO | VALOR_ARROBA | FORMA_PAGAMENTO
--------+------+------------+------------+--------------+----------------
      1 |    1 |         20 |       19.5 |          312 | VI
(1 row)
]=])
host_flow_expect_rows("Its payment form: cash on the slaughter day, all of it, by duplicata"
  "SELECT F.CODIGO_FORMA_PAGAMENTO CODIGO, F.PORCENTAGEM, CASE WHEN F.DATA = O.DATA_ABATE THEN 'ABATE' END DATA, F.FORMA_PAGAMENTO, F.SEQUENCIAL_ESPECIE_TITULO ESPECIE FROM VORTA_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA F, VORTA_PEC.ORDEM_COMPRA_GADO O WHERE O.ID_ORDEM_COMPRA_GADO = F.ID_ORDEM_COMPRA_GADO AND O.ID_ORDEM_COMPRA_GADO = 9" [=[
CODIGO | PORCENTAGEM | DATA  | FORMA_PAGAMENTO | ESPECIE
-------+-------------+-------+-----------------+--------
     1 |         100 | ABATE | VI              |       1
(1 row)
]=])
