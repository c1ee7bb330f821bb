# Card orders closed in one session and cancelled in a later one: by then
# the client paid one link, had one refused and let one expire, which the
# checkout's stand-in is told in the later run. The checkout still knows
# the earlier session's token and links, so each cancellation reads the
# payment through the link, voids the one that holds a charge and deletes
# the link, and the order and its card history tell each story.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
set(ENV{VORTA_ROLE_PASSWORD} demo)
unset(ENV{VORTA_PARES_CHECKOUT_PAGAMENTO})
host_flow_run(EXPORT executa_digitacao_pedido)
host_flow_expect_rows("The closed orders' links"
  "SELECT SEQUENCIAL_PEDIDO, ID_LINK, CARTAO_SITUACAO FROM VORTA_VEN.PEDIDO WHERE ID_LINK IS NOT NULL ORDER BY 1" [=[
SEQUENCIAL_PEDIDO | ID_LINK | CARTAO_SITUACAO
------------------+---------+----------------
               15 | lk-1    | P
               16 | lk-2    | P
               17 | lk-3    | P
(3 rows)
]=])

host_flow_sql("INSERT INTO VORTA_VEN.MOTIVO_CANCELAMENTO (SEQUENCIAL_MOTIVO_CANCELAMENTO, DESCRICAO) VALUES (2, 'Desistência do cliente')")
set(ENV{VORTA_PARES_CHECKOUT_PAGAMENTO} "lk-1=AUTHORIZED,lk-2=DENIED,lk-3=404")
host_flow_run(EXPORT executa_digitacao_pedido ON_SAME_DB
              SCRIPT ${CMAKE_CURRENT_LIST_DIR}/cartao_cancela.script)
unset(ENV{VORTA_PARES_CHECKOUT_PAGAMENTO})
if(console MATCHES "<< error")
  message(FATAL_ERROR "A cancellation was refused:\n${console}")
endif()
host_flow_expect_rows("The orders after their cancellation"
  "SELECT SEQUENCIAL_PEDIDO, SITUACAO, CARTAO_SITUACAO, ID_LINK, URL_LINK, ORDER_NUMBER_LINK FROM VORTA_VEN.PEDIDO WHERE ID_LINK IS NOT NULL OR ORDER_NUMBER_LINK IS NOT NULL OR SEQUENCIAL_PEDIDO BETWEEN 15 AND 17 ORDER BY 1" [=[
SEQUENCIAL_PEDIDO | SITUACAO | CARTAO_SITUACAO | ID_LINK | URL_LINK | ORDER_NUMBER_LINK
------------------+----------+-----------------+---------+----------+------------------
               15 | C        | C               |         |          | ord-1
               16 | C        | C               |         |          | ord-2
               17 | C        | C               |         |          |
(3 rows)
]=])
# The authorised payment is read ('P', 7) and voided ('C', 5), the denied
# one read as a refusal ('C', 3), the expired link's empty 404 read as an
# expired payment of nothing ('C', 4); each link's deletion closes it.
host_flow_expect_rows("The card history of the three orders"
  "SELECT SEQUENCIAL_PEDIDO, OPERACAO, VALOR, STATUS, LINK_PREAUTORIZACAO FROM VORTA_VEN.HISTORICO_TRANSACAO_CARTAO ORDER BY SEQUENCIAL_PEDIDO, ID_HISTORICO_TRANSACAO_CARTAO" [=[
SEQUENCIAL_PEDIDO | OPERACAO | VALOR | STATUS | LINK_PREAUTORIZACAO
------------------+----------+-------+--------+-------------------------
               15 | A        |   495 |      1 | https://pag.example/lk-1
               15 | P        |   495 |      7 |
               15 | C        |   495 |      5 |
               15 | C        |       |      5 |
               16 | A        |   495 |      1 | https://pag.example/lk-2
               16 | C        |   495 |      3 |
               16 | C        |       |      5 |
               17 | A        |   495 |      1 | https://pag.example/lk-3
               17 | C        |     0 |      4 |
               17 | C        |       |      5 |
(10 rows)
]=])

# What the checkout keeps between the runs holds the tokens it invents,
# never the store's password.
file(READ "${DB}.files/checkout.json" estado)
if(estado MATCHES "demo-checkout")
  message(FATAL_ERROR "The checkout's state keeps the store's password:\n${estado}")
endif()
