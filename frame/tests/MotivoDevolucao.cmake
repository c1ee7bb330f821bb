# The register of return reasons, worked from the return's assistant: a new
# reason takes a free code, a text typed and left by Sair or Esc is asked
# about before the detail closes, and the list prints its grid as a listing
# through its preview to the printer, keeping the clerk's row.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
set(dados "${DB}.dados")
file(REMOVE_RECURSE "${dados}")
set(ENV{XDG_DATA_HOME} "${dados}")
unset(ENV{VORTA_PRINT_COMMAND})
set(spool "${dados}/vorta/spool")

host_flow_run(EXPORT executa_devolucao_mercadoria)
host_flow_expect_seen("Sair asks about the typed text"
  "> type Descrição Avaria na descarga\n> click Sair\n<< confirmation: Dados alterados\\. Deseja gravar o registro\\?\n")
host_flow_expect_seen("Esc asks about the typed text"
  "> type Descrição Quebra de peso no frio\n> key Esc\n<< confirmation: Dados alterados\\. Deseja gravar o registro\\?\n")
host_flow_expect_rows("The reasons"
  "SELECT CODIGO_MOTIVO_DEVOLUCAO_VENDA CODIGO, DESCRICAO FROM VORTA_VEN.MOTIVO_DEVOLUCAO_VENDA ORDER BY 1" [=[
CODIGO | DESCRICAO
-------+-------------------
     1 | Avaria na descarga
     2 | Quebra de peso
     3 | Embalagem violada
(3 rows)
]=])
host_flow_expect_seen("The listing's preview shows the register's rows"
  "> show\n== Visualização - Listagem Motivo Devolução \\(TF_Visualiza_Impressao\\) ==\n[^=]*Página: \"Listagem Motivo Devolução / Código \\| Descrição \\| Quebra de Peso \\| Confirmar Motivo / 1 \\| Avaria na descarga \\| Não \\| Não / 2 \\| Quebra de peso \\| Sim \\| Sim / 3 \\| Embalagem violada \\| Não \\| Sim /")
host_flow_expect_seen("Its print goes through the print dialog"
  "> click Imprime\n-- TF_Visualiza_Impressao closed\n<< TPrintDialog \"Listagem Motivo Devolução\"\n")
host_flow_last_show(lista)
host_flow_expect_seen("The clerk's row is still the current one"
  "DBGrid1 \\(grid\\) \\(read-only\\)\n[^\n]*\n   >   1\\| 1 \\| Avaria na descarga \\|" "${lista}")
file(GLOB impressos "${spool}/*Listagem*.txt")
list(LENGTH impressos quantos)
if(NOT quantos EQUAL 1)
  message(FATAL_ERROR "The spool holds ${quantos} listings: ${impressos}")
endif()
file(READ "${impressos}" impresso)
if(NOT impresso MATCHES "Listagem Motivo Devolução.*3 \\| Embalagem violada")
  message(FATAL_ERROR "The printed listing:\n${impresso}")
endif()
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files" "${dados}")
