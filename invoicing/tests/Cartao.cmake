# What the card flows of the invoicing share: a card order closed in one
# session (the flow's SCRIPT), paid by its client (the checkout's stand-in is
# told so) and approved, put on a romaneio in a second session and, in a
# third, invoiced for 58,2 kg of the 60 authorised and sent from the e-Doc
# console (the third session's SCRIPT given). The checkout still knows the
# first session's token and link. TRANSACAO, when given, is the status the
# checkout answers the capture with.
include(${CMAKE_CURRENT_LIST_DIR}/HostFlow.cmake)

function(cartao_faturado faturamento)
  cmake_parse_arguments(A "" "TRANSACAO" "" ${ARGN})
  set(ENV{VORTA_ROLE_PASSWORD} demo)
  unset(ENV{VORTA_PARES_CHECKOUT_PAGAMENTO})
  unset(ENV{VORTA_PARES_CHECKOUT_TRANSACAO})
  host_flow_run(EXPORT executa_digitacao_pedido)
  host_flow_expect_rows("The closed order's link"
    "SELECT SEQUENCIAL_PEDIDO, ID_LINK, CARTAO_SITUACAO FROM VORTA_VEN.PEDIDO WHERE ID_LINK IS NOT NULL" [=[
SEQUENCIAL_PEDIDO | ID_LINK | CARTAO_SITUACAO
------------------+---------+----------------
               15 | lk-1    | P
(1 row)
]=])
  # The checkout's notice of the payment is taken in by the plant's
  # database, which the demo does not run: the flow leaves on the order what
  # it would.
  host_flow_sql_row("UPDATE VORTA_VEN.PEDIDO SET SITUACAO = 'A', CARTAO_SITUACAO = 'A', ORDER_NUMBER_LINK = 'ord-1' WHERE SEQUENCIAL_PEDIDO = 15")
  set(ENV{VORTA_PARES_CHECKOUT_PAGAMENTO} "lk-1=AUTHORIZED")
  host_flow_run(EXPORT executa_digitacao_pedido ON_SAME_DB
                SCRIPT ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/cartao_romaneio.script)
  if(A_TRANSACAO)
    set(ENV{VORTA_PARES_CHECKOUT_TRANSACAO} ${A_TRANSACAO})
  endif()
  host_flow_run(ON_SAME_DB SCRIPT ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/${faturamento})
  unset(ENV{VORTA_PARES_CHECKOUT_PAGAMENTO})
  unset(ENV{VORTA_PARES_CHECKOUT_TRANSACAO})
  set(console "${console}" PARENT_SCOPE)
endfunction()
