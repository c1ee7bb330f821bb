# The return's reason left at zero keeps the clerk on it; the abatement
# order comes from its search, never typed.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
host_flow_run(EXPORT executa_devolucao_mercadoria)
host_flow_after(motivo "> answer ok" 1)
host_flow_expect_seen("The zero reason keeps the focus on it"
  "^> show\n([^\n]*\n)* *Motivo: \"0\"\n([^\n]*\n)*focus: Motivo\n> type Motivo 1\n" "${motivo}")
host_flow_last_show(tela)
host_flow_expect_seen("The abatement order cannot be typed"
  "Informe o Pedido de Venda para Abatimento:\n *Pedido: \"\" \\(read-only\\)\n" "${tela}")
