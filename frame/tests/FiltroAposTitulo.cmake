# A filter after a title click replaces the filter before it: the list's
# criteria stand once, after its one WHERE marker, whatever the clicks did.
# The criteria's navigator offers only insert and delete.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
host_flow_run(EXPORT Ex_F_NotaEntrada)
host_flow_expect_seen("The first filter leaves note 301"
  "> show\n== Nota Fiscal de Entrada \\(TF_NotaEntrada\\) ==\n[^=]*\\| Valor Total \\|\n   >   1\\| NFS \\| 2 \\| 301 \\|[^\n]*\nfocus")
host_flow_expect_seen("The criteria's navigator offers only insert and delete"
  "> show\n== [^\n]*\\(TF_FiltroGlobal2\\) ==\n[^=]*  DBNavigator1: \\[Insert\\] \\[Delete\\]\n")
host_flow_last_show(lista)
host_flow_expect_seen("The second filter leaves note 302 alone"
  "\\| Valor Total \\|\n   >   1\\| NFS \\| 2 \\| 302 \\|[^\n]*\nfocus" "${lista}")
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
