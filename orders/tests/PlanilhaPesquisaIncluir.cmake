# "Incluir" right after the client search opens the new row: leaving the
# searched field must not look the client up again and reopen the sheet.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
host_flow_run(EXPORT executa_liberacao_preco)
host_flow_expect_seen("Incluir after the client search opened no row"
  "> click Incluir\n> show\n==[^\n]*\n(  [^\n]*\n|\n)*[ ]*> new\\|[^\n]*\n(  [^\n]*\n|\n)*focus: cxGrid1\n")
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
