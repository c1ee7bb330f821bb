# "Gerar Parcelas" makes the instalments of the credit the clerk has just
# typed, though the button leaves the focus in the credit's edit: neither
# refused as no credit nor split from the credit typed before.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

include(${CMAKE_CURRENT_LIST_DIR}/DemoCiap.cmake)
demo_ciap()

host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)
host_flow_expect_seen("The credit typed was refused as none"
  "> click Gerar Parcelas\n> select PageControlPatrimonio CIAP\n")
host_flow_after(tela "> show" 1)
host_flow_expect_seen("The 100,00 typed was not split in 12"
  "\n *11\\| 11 \\|[^\n]*\\| R\\$ 8,333 \\|\n *12\\| 12 \\|[^\n]*\\| R\\$ 8,337 \\|\n[^\n]*\n *footer: Valor R\\$ 100,000\n"
  "${tela}")
host_flow_after(tela "> show" 2)
host_flow_expect_seen("The 120,00 typed over it was not split in 12"
  "\n *11\\| 11 \\|[^\n]*\\| R\\$ 10,000 \\|\n *12\\| 12 \\|[^\n]*\\| R\\$ 10,000 \\|\n[^\n]*\n *footer: Valor R\\$ 120,000\n"
  "${tela}")
host_flow_expect_rows("The item and its instalments as saved"
  "SELECT I.VALOR_BASE_CIAP_BEM, I.NUMERO_PARCELA_CIAP_BEM, COUNT(*) PARCELAS, MIN(P.VALOR) MENOR, ROUND(SUM(P.VALOR), 4) TOTAL FROM VORTA_MAT.ITEM_ENTRADA I, VORTA_MAT.ITEM_ENTRADA_BEM_CIAP P WHERE P.SEQUENCIAL_ITEM_ENTRADA = I.SEQUENCIAL_ITEM_ENTRADA AND I.SEQUENCIAL_NOTA_ENTRADA = 501 GROUP BY I.VALOR_BASE_CIAP_BEM, I.NUMERO_PARCELA_CIAP_BEM" [=[
VALOR_BASE_CIAP_BEM | NUMERO_PARCELA_CIAP_BEM | PARCELAS | MENOR | TOTAL
--------------------+-------------------------+----------+-------+------
                120 |                      12 |       12 |    10 |   120
(1 row)
]=])
