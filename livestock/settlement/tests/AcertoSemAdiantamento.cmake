# An advance deducted and removed in the session that made the settlement:
# the settlement keeps the values of its own calculation, the lot's
# 58 200,00 less 1 309,50 of funrural, with nothing deducted.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/HostFlow.cmake)

host_flow_run(EXPORT Ex_F_Faturamento)
host_flow_last_show(acerto)
host_flow_expect_seen("The settlement does not pay its lot net of the funrural"
  "Funrural \\(-\\): \"R\\$ 1\\.309,50\".*Total Líquido: \"R\\$ 56\\.890,50\"[^\n]*\n *Adiantamento \\(-\\): \"R\\$ 0,00\"[^\n]*\n *Total Pagar: \"R\\$ 56\\.890,50\""
  "${acerto}")
host_flow_expect_rows("The settlement"
  "SELECT VALOR_BRUTO, VALOR_FUNRURAL, VALOR_ADIANTAMENTO, VALOR_LIQUIDO FROM VORTA_PEC.ACERTO WHERE ID_ORDEM_COMPRA_GADO = 7" [=[
VALOR_BRUTO | VALOR_FUNRURAL | VALOR_ADIANTAMENTO | VALOR_LIQUIDO
------------+----------------+--------------------+--------------
    56890.5 |         1309.5 |                  0 |       56890.5
(1 row)
]=])
host_flow_expect_rows("The settlement's payment forms"
  "SELECT SUM(F.VALOR) VALOR, SUM(F.VALOR_ADIANTAMENTO) ADIANTAMENTO FROM VORTA_PEC.ACERTO_FORMA_PAGAMENTO F JOIN VORTA_PEC.ACERTO A ON A.ID_ACERTO = F.ID_ACERTO WHERE A.ID_ORDEM_COMPRA_GADO = 7" [=[
VALOR   | ADIANTAMENTO
--------+-------------
56890.5 |            0
(1 row)
]=])
