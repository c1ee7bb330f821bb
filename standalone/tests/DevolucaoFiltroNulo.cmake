# A company whose orders are keyed by neither team nor region: the agent's
# code comes from his entity, so his category is accepted.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/PedidoRefaturadoDemo.cmake)
pedido_refaturado_demo()
host_flow_sql_row(
  "UPDATE VORTA_VEN.PARAMETROS SET FILTRO_DIGITACAO_PEDIDO = NULL WHERE CODIGO_EMPRESA = 1")
host_flow_run(ON_SAME_DB EXPORT executa_devolucao_mercadoria)
host_flow_last_show(tela)
host_flow_expect_seen("The agent's category is taken"
  "\n  Categoria: \"1\"\n  \\[\\] B_Categoria\n  DBText3: \"Venda Mercado Interno\"" "${tela}")
host_flow_expect_seen("The agent is named" "\n  DBText1: \"Centro-Oeste\"" "${tela}")
if(console MATCHES "Essa Categoria não pertence")
  message(FATAL_ERROR "The agent's category was refused:\n${console}")
endif()
