# A card order closed in one session is paid by its client (the checkout's
# stand-in is told so), approved, put on a romaneio and, in a later session,
# invoiced for less than was authorised; once its note is authorised the
# e-Doc console captures the payment for the invoiced amount. The checkout
# still knows the first session's token and link.
include(${CMAKE_CURRENT_LIST_DIR}/HostFlow.cmake)
set(ENV{VORTA_ROLE_PASSWORD} demo)
unset(ENV{VORTA_PARES_CHECKOUT_PAGAMENTO})
host_flow_run(EXPORT executa_digitacao_pedido)
host_flow_expect_rows("The closed order's link"
  "SELECT SEQUENCIAL_PEDIDO, ID_LINK, CARTAO_SITUACAO FROM VORTA_VEN.PEDIDO WHERE ID_LINK IS NOT NULL" [=[
SEQUENCIAL_PEDIDO | ID_LINK | CARTAO_SITUACAO
------------------+---------+----------------
               15 | lk-1    | P
(1 row)
]=])
# The checkout's notice of the payment is taken in by the plant's database,
# which the demo does not run: the flow leaves on the order what it would.
host_flow_sql_row("UPDATE VORTA_VEN.PEDIDO SET SITUACAO = 'A', CARTAO_SITUACAO = 'A', ORDER_NUMBER_LINK = 'ord-1' WHERE SEQUENCIAL_PEDIDO = 15")
set(ENV{VORTA_PARES_CHECKOUT_PAGAMENTO} "lk-1=AUTHORIZED")
host_flow_run(EXPORT executa_digitacao_pedido ON_SAME_DB
              SCRIPT ${CMAKE_CURRENT_LIST_DIR}/cartao_romaneio.script)
host_flow_run(ON_SAME_DB SCRIPT ${CMAKE_CURRENT_LIST_DIR}/cartao_faturamento.script)
unset(ENV{VORTA_PARES_CHECKOUT_PAGAMENTO})

host_flow_last_show(tela)
host_flow_expect_seen("The console authorised the note and captured its payment"
  "NFe: 1 : Autorizado o uso da NF-e / Integração Vendas Cartão - Atualizando valor da transação \\.\\.\\.NF 1 / Integração Vendas Cartão - Transação OK /"
  "${tela}")
# 58,2 kg at 22,50 is 1.309,50 of the 1.485,00 authorised (the order's
# value and its pre-authorised increase): the capture takes the invoiced
# part and is recorded once.
host_flow_expect_rows("The order's card history"
  "SELECT OPERACAO, VALOR, STATUS, LINK_PREAUTORIZACAO FROM VORTA_VEN.HISTORICO_TRANSACAO_CARTAO WHERE SEQUENCIAL_PEDIDO = 15 ORDER BY ID_HISTORICO_TRANSACAO_CARTAO" [=[
OPERACAO | VALOR  | STATUS | LINK_PREAUTORIZACAO
---------+--------+--------+-------------------------
A        |   1485 |      1 | https://pag.example/lk-1
V        | 1309.5 |      2 |
(2 rows)
]=])
host_flow_expect_rows("The invoiced order"
  "SELECT P.SITUACAO, P.CARTAO_SITUACAO, P.ORDER_NUMBER_LINK, NS.VALOR_TOTAL FROM VORTA_VEN.PEDIDO P, VORTA_MAT.NOTA_SAIDA NS WHERE NS.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND P.SEQUENCIAL_PEDIDO = 15" [=[
SITUACAO | CARTAO_SITUACAO | ORDER_NUMBER_LINK | VALOR_TOTAL
---------+-----------------+-------------------+------------
F        | A               | ord-1             |      1309.5
(1 row)
]=])
