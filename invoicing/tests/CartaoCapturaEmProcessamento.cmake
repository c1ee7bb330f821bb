# The checkout answers the capture of an invoiced card order that the
# transaction is still being processed: the console says so for the note,
# which goes back to processing so that a later resolve captures it, and
# nothing is recorded of a capture.
include(${CMAKE_CURRENT_LIST_DIR}/Cartao.cmake)
cartao_faturado(cartao_faturamento_processamento.script TRANSACAO 6)

host_flow_last_show(tela)
host_flow_expect_seen("The console did not tell the capture's failure"
  "NFe: 1 : Autorizado o uso da NF-e / Integração Vendas Cartão - Atualizando valor da transação \\.\\.\\.NF 1 / Erro ao capturar a transação: Transação em processamento /"
  "${tela}")
host_flow_expect_rows("The order's card history"
  "SELECT OPERACAO, VALOR, STATUS FROM VORTA_VEN.HISTORICO_TRANSACAO_CARTAO WHERE SEQUENCIAL_PEDIDO = 15 ORDER BY ID_HISTORICO_TRANSACAO_CARTAO" [=[
OPERACAO | VALOR | STATUS
---------+-------+-------
A        |  1485 |      1
(1 row)
]=])
host_flow_expect_rows("The note and the order after the failed capture"
  "SELECT NF.SITUACAO NOTA, P.CARTAO_SITUACAO FROM VORTA_NFE.NOTA_FISCAL NF, VORTA_MAT.NOTA_SAIDA NS, VORTA_VEN.PEDIDO P WHERE NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL AND P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO AND P.SEQUENCIAL_PEDIDO = 15" [=[
NOTA | CARTAO_SITUACAO
-----+----------------
P    | A
(1 row)
]=])
