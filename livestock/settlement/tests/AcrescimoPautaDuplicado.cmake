# Two surcharges for one species and day: the calculation's write-back with
# the surcharge is refused with the database's error, and nothing of it
# stays: the settlement, its note's species item and its payment forms keep
# the values of the settlement before it, and no real payment form is made.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/HostFlow.cmake)

host_flow_run(EXPORT Ex_F_Faturamento)
host_flow_expect_seen("The write-back took one of the two surcharges silently"
  "> click Atualiza Valores acrescentando o Valor Acréscimo\n<< error: ORA-01427: single-row subquery returns more than one row\n")
host_flow_after(depois "> click Atualiza Valores acrescentando o Valor Acréscimo" 1)
if(depois MATCHES "Detalhes da Forma de Pagamento")
  message(FATAL_ERROR "The refused write-back went on to a real payment form:\n${depois}")
endif()

host_flow_expect_rows("The settlement took values of the refused write-back"
  "SELECT ID_ACERTO, VALOR_BRUTO, VALOR_FUNRURAL, VALOR_LIQUIDO FROM VORTA_PEC.ACERTO WHERE ID_ACERTO = 1000" [=[
ID_ACERTO | VALOR_BRUTO | VALOR_FUNRURAL | VALOR_LIQUIDO
----------+-------------+----------------+--------------
     1000 |     56890.5 |         1309.5 |       56890.5
(1 row)
]=])
host_flow_expect_rows("The note's species item took values of the refused write-back"
  "SELECT ID_ESPECIE_GADO, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL FROM VORTA_PEC.ITEM_ESPECIE_NOTA" [=[
ID_ESPECIE_GADO | QUANTIDADE | VALOR_UNITARIO | VALOR_TOTAL
----------------+------------+----------------+------------
              1 |         10 |        5689.05 |     56890.5
(1 row)
]=])
host_flow_expect_rows("The payment forms took values of the refused write-back"
  "SELECT ID_ACERTO_FORMA_PAGAMENTO ID, SITUACAO_PAGAMENTO SITUACAO, PERCENTAGEM, VALOR FROM VORTA_PEC.ACERTO_FORMA_PAGAMENTO ORDER BY ID_ACERTO_FORMA_PAGAMENTO" [=[
ID | SITUACAO | PERCENTAGEM | VALOR
---+----------+-------------+---------
 1 | C        |          50 | 28445.25
 2 | C        |          50 | 28445.25
(2 rows)
]=])
