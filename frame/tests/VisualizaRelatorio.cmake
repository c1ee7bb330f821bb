# The library's viewer of banded reports shows the clerk the page it is on
# as its text, and prints it through the print dialog to the spool.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
set(dados "${DB}.dados")
file(REMOVE_RECURSE "${dados}")
set(ENV{XDG_DATA_HOME} "${dados}")
unset(ENV{VORTA_PRINT_COMMAND})
host_flow_run(EXPORT executa_ordem_compra)
host_flow_expect_seen("The viewer shows the order's page"
  "== Visualização \\(TF_Preview\\) ==\n(  [^\n]*\n)*  Página 1 de 1\n  Página: \"[^\"]*Ordem de Compra 5 / [^\"]*Boi Gordo \\| 30 \\| 20,40 \\| 3\\.200,00 \\| 309,00 \\| 189\\.108,00 / Totais")
host_flow_expect_seen("Its print goes through the print dialog"
  "> click Imprime\n<< TPrintDialog \"Ordem de Compra\"\n")
file(GLOB impressos "${dados}/vorta/spool/*Ordem_de_Compra.pdf")
list(LENGTH impressos quantos)
if(NOT quantos EQUAL 1)
  message(FATAL_ERROR "The spool holds ${quantos} orders: ${impressos}")
endif()
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files" "${dados}")
