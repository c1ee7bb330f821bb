# The 3.10 mapping form sums the cost shares of the line in their grid's
# footer, to be held against the line's value before the save compares them.
include(${CMAKE_CURRENT_LIST_DIR}/DistribuicaoCteV2.cmake)

distribuicao_cte_v2(distribuicao_rodape_v2
  "INSERT INTO VORTA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO, POSSUI_CENTRO_CUSTO) VALUES (2, 1, 4100, 'Insumos de produção', 1)")

host_flow_last_show(tela)
host_flow_expect_seen("The shares' grid does not sum them in its footer"
  "cxGridDistribuicao \\(grid\\)\n[^\n]*\n[^\n]*\\| 4200 \\|[^\n]*\\| 24,00 \\|[^\n]*\n[^\n]*\\| 4100 \\|[^\n]*\\| 3,00 \\|[^\n]*\n(      [a-z]+:[^\n]*\n)*      footer: Valor 27,00\n"
  "${tela}")
