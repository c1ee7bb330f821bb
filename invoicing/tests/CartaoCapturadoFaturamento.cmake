# A card order closed and paid in earlier sessions is invoiced for less than
# was authorised; once its note is authorised the e-Doc console captures the
# payment for the invoiced amount.
include(${CMAKE_CURRENT_LIST_DIR}/Cartao.cmake)
cartao_faturado(cartao_faturamento.script)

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
