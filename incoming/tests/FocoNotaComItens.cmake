# A stored note with items, whose number the items lock, opens on its items
# tab with the keyboard there, not on no control at all.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

host_flow_run(EXPORT executa_nota_entrada)
host_flow_last_show(tela)
host_flow_expect_seen("The note does not open on its items tab"
  "\n  PageControl1:  <Itens> " "${tela}")
host_flow_expect_seen("The note opens with the focus off its items tab"
  "\nfocus: TabSheetItens\n" "${tela}")
