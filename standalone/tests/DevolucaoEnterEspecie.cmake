# Enter in the payment species of a re-invoicing order adds the returned
# goods.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/PedidoRefaturadoDemo.cmake)
pedido_refaturado_demo()
host_flow_run(ON_SAME_DB EXPORT executa_devolucao_mercadoria)
host_flow_last_show(tela)
host_flow_expect_seen("Enter in the species brought the returned goods in"
  "\\| 103 \\| Costela Bovina \\|[^\n]*\\| 125,00 \\| KG \\| 0,00 \\| 0,00 \\|[^\n]*\n[^\n]*\\| 101 \\| Traseiro Bovino \\|[^\n]*\\| 300,70 \\| KG \\| 0,00 \\| 0,00 \\|\n.*\\[Adiciona Itens\\] \\(disabled\\)"
  "${tela}")
