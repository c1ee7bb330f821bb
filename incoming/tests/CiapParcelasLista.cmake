# The CIAP instalment count of an asset item is one of the legal months,
# and the instalment value shows three decimals.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

include(${CMAKE_CURRENT_LIST_DIR}/DemoCiap.cmake)
demo_ciap()
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)

host_flow_last_show(tela)
host_flow_expect_seen("The instalment count is not the list of the legal months"
  "\n *Número Parcela\\(s\\)[^\n]*: \"12\"  \\{ \\| 1 \\| 2 \\| [^\n]*\\| 47 \\| 48\\}\n" "${tela}")
host_flow_expect_seen("The instalment value is not shown with three decimals"
  "\n *Valor Parcela: \"8,333\"\n" "${tela}")
set(item "(SELECT I.SEQUENCIAL_ITEM_ENTRADA FROM VORTA_MAT.ITEM_ENTRADA I, VORTA_MAT.NOTA_ENTRADA N WHERE I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND N.NOTA_ENTRADA = 501)")
host_flow_expect_rows("The item's CIAP"
  "SELECT GERAR_CIAP_BEM, VALOR_BASE_CIAP_BEM, NUMERO_PARCELA_CIAP_BEM, VALOR_ORIGINAL_CIAP_BEM FROM VORTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = ${item}" [=[
GERAR_CIAP_BEM | VALOR_BASE_CIAP_BEM | NUMERO_PARCELA_CIAP_BEM | VALOR_ORIGINAL_CIAP_BEM
---------------+---------------------+-------------------------+------------------------
             1 |                 100 |                      12 |                    1200
(1 row)
]=])
host_flow_expect_rows("The instalments"
  "SELECT COUNT(*) PARCELAS, ROUND(SUM(VALOR), 4) TOTAL, MAX(NUMERO_PARCELA) ULTIMA FROM VORTA_MAT.ITEM_ENTRADA_BEM_CIAP WHERE SEQUENCIAL_ITEM_ENTRADA = ${item}" [=[
PARCELAS | TOTAL | ULTIMA
---------+-------+-------
      12 |   100 |     12
(1 row)
]=])
