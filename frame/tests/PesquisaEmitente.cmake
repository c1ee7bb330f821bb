# The report search dialog, opened twice from the incoming-note list: the
# first search finds one supplier and takes it; the second opening still
# shows the dialog, its box keeping the text, and a new search takes
# another supplier.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
set(dados "${DB}.dados")
file(REMOVE_RECURSE "${dados}")
set(ENV{XDG_DATA_HOME} "${dados}")

host_flow_run(EXPORT executa_nota_entrada)
host_flow_expect_seen("The second opening shows the dialog, with the kept text and its one row"
  "> click Localizar\n-- TF_PesquisaGlobal5Report closed\n> click Pesquisa Emitente\n== Pesquisa  \\(TF_PesquisaGlobal5Report\\) ==\n(  [^\n]*\n)*  Word_Search: \"sal\"\n(  [^\n]*\n)*   >   1\\| \\[ \\] \\| 901 \\| Sal e Cia Insumos Ltda \\|[^\n]*\n(hidden|focus)")
host_flow_last_show(lista)
host_flow_expect_seen("The list takes the supplier chosen the second time"
  "== Notas Entrada \\(TF_Nota_Entrada_Novo\\) ==\n(  [^\n]*\n)*  Word_Search: \"902\"\n" "${lista}")
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files" "${dados}")
