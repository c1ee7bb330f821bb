# The order list's "Exclui": after a No the list stays on the order the
# buyer stood on, so the Yes that follows deletes that order and no other;
# an order that was slaughtered and settled is refused and keeps its rows.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/HostFlow.cmake)

host_flow_run(EXPORT executa_ordem_compra)
host_flow_expect_seen("After the No the list left order 6"
  "> answer no\n> show\n[^>]*(\n  [^\n]*)*\n   >   7\\| [^\n]*O\\.C: Nº 6 /")
host_flow_expect_seen("The settled order's delete was not refused"
  "<< information: Atenção! Existe Recebimento Gado, Nota Fiscal do Produtor, Lote de Abate, Acerto e/ou Pesagem lançados para esta Ordem de Compra, antes de Excluir a Ordem de Compra é necessário que sejam excluídos!")
host_flow_last_show(ultimo)
host_flow_expect_seen("After the refusal the list left order 5"
  "\n   >   1\\| [^\n]*O\\.C: Nº 5 /" "${ultimo}")
host_flow_expect_rows("The orders after the deletes"
  "SELECT ID_ORDEM_COMPRA_GADO ORDEM, SITUACAO FROM VORTA_PEC.ORDEM_COMPRA_GADO ORDER BY 1" [=[
ORDEM | SITUACAO
------+---------
    1 | PE
    2 | FE
    3 | AP
    4 | RE
    5 | AC
    7 | RE
    8 | RE
(7 rows)
]=])
string(CONCAT query
  "SELECT (SELECT COUNT(*) FROM VORTA_PEC.ACERTO WHERE ID_ORDEM_COMPRA_GADO = 5) ACERTOS, "
  "(SELECT COUNT(*) FROM VORTA_PEC.LOTE_ABATE WHERE ID_ORDEM_COMPRA_GADO = 5) LOTES, "
  "(SELECT COUNT(*) FROM VORTA_PEC.MODIFICA_OC WHERE ID_ORDEM_COMPRA_GADO = 6) MODIFICACOES "
  "FROM DUAL")
host_flow_expect_rows("What hangs on the orders" "${query}" [=[
ACERTOS | LOTES | MODIFICACOES
--------+-------+-------------
      1 |     1 |            0
(1 row)
]=])
