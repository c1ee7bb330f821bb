# A PIX transfer's modality row stores only what its PIX place shows: no
# payee bank proposed by the paying bank's exit on the way into the save,
# and the account type as the place's two-digit choice.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

host_flow_run(EXPORT executa_nota_entrada)

host_flow_after(itau "> click B_ModificaModalidade" 1)
host_flow_expect_seen("The stored Itaú PIX row opens with the focus in the paying bank"
  "\nfocus: Banco\n> show\n" "${itau}")
host_flow_last_show(sofisa)
host_flow_expect_seen("The Sofisa PIX place shows the account type the row takes"
  "\n +Tipo Conta:  \\(o\\) Conta Corrente  \\( \\) Conta Pagamento  \\( \\) Conta Poupança\n" "${sofisa}")

host_flow_expect_rows("The PIX rows as the clerk saw them"
  "SELECT M.CODIGO_BANCO_MODALIDADE BANCO, M.MODALIDADE_PAGAMENTO FORMA, M.CODIGO_BANCO_FORNECEDOR FAVORECIDO, M.TIPO_CONTA, M.TIPO_CHAVE, M.CHAVE_PIX FROM VORTA_FIN.TITULO_PAGAR_MODALIDADE M ORDER BY M.ID_TITULO_PAGAR_MODALIDADE" [=[
BANCO | FORMA | FAVORECIDO | TIPO_CONTA | TIPO_CHAVE | CHAVE_PIX
------+-------+------------+------------+------------+--------------------------
  341 | 45    |            | 01         | 02         | financeiro@salecia.com.br
  637 | 45    |            | 01         | 03         | 52998224725
(2 rows)
]=])
