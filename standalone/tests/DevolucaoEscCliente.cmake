# Esc in the client of a re-invoicing order moves back to the agent, asking
# nothing.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/PedidoRefaturadoDemo.cmake)
pedido_refaturado_demo()
host_flow_run(ON_SAME_DB EXPORT executa_devolucao_mercadoria)
host_flow_after(esc "> key Esc" 1)
host_flow_expect_seen("Esc moved to the agent" "^> show\n.*\nfocus: Agente\n" "${esc}")
