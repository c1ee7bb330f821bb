# A new order on the branch. The agent's one price table comes with its
# controls locked; for a client with commercial sections the clerk types
# the section after the client, and it brings the section's table.
include(${CMAKE_CURRENT_LIST_DIR}/DetalhePedido.cmake)

caso_pedido(tabela_unica.script)
host_flow_last_show(listing)
host_flow_expect_seen("The agent's only table comes locked"
  "Tabela Preço \\(disabled\\): \"2\"\n  \\[Pesquisar Tabela de Preço\\] \\(disabled\\)" "${listing}")

caso_pedido(secao_digitada.script
  "INSERT INTO VORTA_VEN.SECAO_COMERCIAL (ID_SECAO_COMERCIAL, DESCRICAO) VALUES (1, 'Açougues')"
  "INSERT INTO VORTA_VEN.SECAO_COMERCIAL_CLIENTE (ID_SECAO_COMERCIAL, CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO) VALUES (1, 13, 2)")
host_flow_expect_seen("After the client the section is asked for"
  "> show\n(.*\n)?focus: Seção\n> type Seção 1")
host_flow_last_show(listing)
if(NOT listing MATCHES "Seção: \"1\""
   OR NOT listing MATCHES "Tabela Preço \\(disabled\\): \"2\"")
  message(FATAL_ERROR "The section typed brings its table:\n${listing}")
endif()
fim_dos_casos()
