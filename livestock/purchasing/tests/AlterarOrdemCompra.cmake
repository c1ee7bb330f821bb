# A buyer opens today's pending cattle purchase order from the planner of
# the order list, changes its transport and saves it. The database holds the
# order with the new transport, its parties and situation as they were.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/HostFlow.cmake)

host_flow_run(EXPORT executa_ordem_compra)
host_flow_expect_seen("The planner did not list today's order 1 third"
  "\\|[^\n]*\\| 0 \\| Não Solicitado / O.C: Nº 5 /[^\n]*\n[^\n]*O.C: Nº 4 /[^\n]*\n[^\n]*O.C: Nº 1 / Pec: Antônio Carlos da Si /")
host_flow_expect_seen("The detail did not open on order 1 with its items"
  "Nº Ordem Compra: \"1\"[^=]*\\| Boi Gordo \\| 18 \\|")
string(CONCAT query
  "SELECT O.ID_ORDEM_COMPRA_GADO ORDEM, O.SITUACAO, O.QUANTIDADE_CAMINHAO CAMINHOES, "
  "O.OBSERVACAO_TRANSPORTE, O.ID_ENTIDADE_PROPRIETARIO PECUARISTA, "
  "CASE WHEN O.DATA_ABATE = TRUNC(SYSDATE) THEN 'HOJE' END ABATE "
  "FROM VORTA_PEC.ORDEM_COMPRA_GADO O WHERE O.ID_ORDEM_COMPRA_GADO = 1")
host_flow_expect_rows("The order after the save" "${query}" [=[
ORDEM | SITUACAO | CAMINHOES | OBSERVACAO_TRANSPORTE         | PECUARISTA | ABATE
------+----------+-----------+-------------------------------+------------+------
    1 | PE       |         2 | Duas carretas, carregar às 5h |        601 | HOJE
(1 row)
]=])
