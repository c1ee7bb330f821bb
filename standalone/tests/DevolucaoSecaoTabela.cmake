# A client priced by his commercial section: leaving the client locks the
# price-table edit and its button, and the section gives the table.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/PedidoRefaturadoDemo.cmake)
pedido_refaturado_demo()
host_flow_sql(
  "INSERT INTO VORTA_VEN.SECAO_COMERCIAL (ID_SECAO_COMERCIAL, DESCRICAO) VALUES (5, 'Varejo')"
  "INSERT INTO VORTA_VEN.SECAO_COMERCIAL_CLIENTE (ID_SECAO_COMERCIAL, CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO) VALUES (5, 11, 1)"
  "INSERT INTO VORTA_VEN.TABELA_PRECO_REPRESENTANTE (SEQUENCIAL_TABELA_PRECO, CODIGO_REPRESENTANTE) VALUES (2, 1)")
host_flow_run(ON_SAME_DB EXPORT executa_devolucao_mercadoria)
host_flow_after(cliente "> answer yes" 2)
host_flow_expect_seen("Leaving the client locks the price table"
  "\n  Tabela Preço \\(disabled\\): \"\"\n  \\[\\] B_TabelaPreco \\(disabled\\)\n" "${cliente}")
host_flow_after(secao "> type Seção 5" 1)
host_flow_expect_seen("The section gives its table, still locked"
  "\n  Tabela Preço \\(disabled\\): \"1\"\n  \\[\\] B_TabelaPreco \\(disabled\\)\n" "${secao}")
