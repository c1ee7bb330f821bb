# A new order on the branch. The agent's one price table comes with its
# controls locked; for a client with commercial sections the clerk types
# the section after the client, and it brings its text and the section's
# table. Where price tables carry a currency, a table typed reads with it.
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
# The section's text stands beside its code.
host_flow_expect_seen("The section's text beside its code"
  "Seção: \"1\"\n  \\[Pesquisar Seção\\]\n  DBEditDescricaoSecao: \"Açougues\"" "${listing}")

# Where price tables carry a currency, the table typed reads with it.
caso_pedido(tabela_moeda.script
  "INSERT INTO VORTA_FIN.INDICE (CODIGO_INDICE, DESCRICAO) VALUES (2, 'Dolar')"
  "UPDATE VORTA.CONFIG_VORTA SET CODIGO_PAIS_EMPRESA = 5860, MOEDA_ESTRANGEIRA1 = 2"
  "INSERT INTO VORTA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, DESCRICAO, CODIGO_EMPRESA, CANCELADO, TIPO_PRECO, CODIGO_INDICE) VALUES (3, 3, 'Tabela Tres', 2, 0, 'UN', 2)"
  "INSERT INTO VORTA_VEN.TABELA_PRECO_REPRESENTANTE (SEQUENCIAL_TABELA_PRECO, CODIGO_REPRESENTANTE) VALUES (3, 1)")
string(FIND "${console}" "> type \"Tabela Preço\" 2" segunda)
string(SUBSTRING "${console}" 0 ${segunda} primeira)
host_flow_expect_seen("The table in dollars" "\n  DBEditDescricaoTabela: \"Tabela Tres - Dolar\"\n"
  "${primeira}")
host_flow_last_show(listing)
host_flow_expect_seen("A table without a currency keeps its own name"
  "\n  Tabela Preço: \"2\"\n[^\n]*\n  DBEditDescricaoTabela: \"Tabela Goiânia\"\n" "${listing}")
fim_dos_casos()
