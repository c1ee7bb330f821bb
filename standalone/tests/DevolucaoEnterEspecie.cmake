# Enter in the payment species of a re-invoicing order adds the returned
# goods; the client's other order of the day is asked about once.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/PedidoRefaturadoDemo.cmake)
pedido_refaturado_demo()
host_flow_run(ON_SAME_DB EXPORT executa_devolucao_mercadoria)
host_flow_last_show(tela)
host_flow_expect_seen("Enter in the species brought the returned goods in"
  "\\| 103 \\| Costela Bovina \\|[^\n]*\\| 5,00 \\| KG \\| 0,00 \\| 0,00 \\|[^\n]*\n[^\n]*\\| 101 \\| Traseiro Bovino \\|[^\n]*\\| 12,00 \\| KG \\| 0,00 \\| 0,00 \\|\n.*\\[Adiciona Itens\\] \\(disabled\\)"
  "${tela}")
string(REGEX MATCHALL "Já existe pedido para este Cliente nesta mesma data" perguntas "${console}")
list(LENGTH perguntas vezes)
if(NOT vezes EQUAL 1)
  message(FATAL_ERROR "The client's order of the day was asked about ${vezes} times:\n${console}")
endif()
