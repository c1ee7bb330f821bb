# The release sheet's header is filled from its searches (F3 in a field or
# its button), a row's product from the code column's button, and the
# client search also opens on a double click of the grid; the footnote of
# "Forçar Venda Liberada" shows while its column is focused; Tab out of the
# commission stores a new row and starts the next; the pop-up menu holds
# the sheet's actions with their shortcuts.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
host_flow_run(EXPORT executa_liberacao_preco)
host_flow_expect_seen("F3 in the client's field did not search the clients"
  "> focus Cliente\n> key F3\n== Pesquisa  \\(TF_PesquisaGlobal5\\) ==\n(  [^\n]*\n)*       \\| Código \\| Fantasia \\| Razão Social \\| CNPJ \\|")
host_flow_expect_seen("The code column's button did not search the products"
  "> click cxGrid1 new Código\n== Pesquisa  \\(TF_PesquisaGlobal5\\) ==\n(  [^\n]*\n)*       \\| Código \\| Descrição \\|\n(  [^\n]*\n)*       2\\| 102 \\| Dianteiro Bovino \\|")
host_flow_expect_seen("A double click on the grid did not search the clients"
  "> dblclick cxGrid1 1\n== Pesquisa  \\(TF_PesquisaGlobal5\\) ==\n(  [^\n]*\n)*       \\| Código \\| Fantasia \\|")
host_flow_expect_seen("The header was not filled from the searches"
  "  Cliente: \"13\"\n  \\[Pesquisa Clientes\\]\n  Representante: \"41\"\n  \\[Pesquisa Representantes\\]\n  Centro-Oeste\n  Tabela de Preço: \"2\"\n  \\[Pesquisa Tabela de Preços\\]\n")
host_flow_expect_seen("The sheet's pop-up menu"
  "menu: Sair \\(Esc\\) \\| Execute \\(F9\\) \\| Incluir \\(Ctrl\\+Ins\\) \\| Excluir \\(Ctrl\\+Del\\) \\| Produtos Padrão\n")
host_flow_expect_seen("The footnote did not show on the forced sale's column"
  "> cell cxGrid1 new \"Forçar Venda Liberada\" 1\n> show\n==[^\n]*\n(  [^\n]*\n)*  Data: \"[0-9/]+\"\n  DataFinal: \"[0-9/]+\"\n  -- \\* Forçar Venda Liberada: A Venda para o produto ficará liberada independentemente de estar bloqueada na tabela de preço --\n")
host_flow_expect_seen("Tab out of the commission did not store the row and start the next"
  "> key Tab\n> show\n==[^\n]*\n(  [^\n]*\n)* +1\\| 102 \\| Dianteiro Bovino \\|[^\n]*\\| 17,11 \\| \\[x\\] \\|[^\n]*\n +> new\\|  \\|")
string(FIND "${console}" "> key Tab\n> show\n" depois)
string(SUBSTRING "${console}" ${depois} -1 resto)
string(FIND "${resto}" "> cancel" fim)
string(SUBSTRING "${resto}" 0 ${fim} tela)
if(tela MATCHES "-- \\* Forçar")
  message(FATAL_ERROR "The footnote stayed after the focus left its column:\n${tela}")
endif()
host_flow_expect_rows("The release the sheet wrote"
  "SELECT CODIGO_CLIENTE, CODIGO_REPRESENTANTE, SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO_LIBERADO, VENDA_LIBERADA FROM VORTA_VEN.LIBERACAO_PRECO WHERE CODIGO_EMPRESA = 2" [=[
CODIGO_CLIENTE | CODIGO_REPRESENTANTE | SEQUENCIAL_TABELA_PRECO | SEQUENCIAL_PRODUTO | PRECO_LIBERADO | VENDA_LIBERADA
---------------+----------------------+-------------------------+--------------------+----------------+---------------
            13 |                    1 |                       2 |                  2 |          17.11 |              1
(1 row)
]=])
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
