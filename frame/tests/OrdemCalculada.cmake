# A detail that shows a description of its own in the row (the cattle
# order's situation) has changed nothing the clerk would save: leaving it
# asks nothing.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
host_flow_run(EXPORT executa_ordem_compra)
host_flow_expect_seen("The detail names the order's situation"
  "> show\n== Detalhe das Ordens de Compra de Matéria Prima \\(TF_OrdemCompraDetalhe\\) ==\n(  [^\n]*\n)*  Situação: \"Calculado\" \\(read-only\\)\n")
host_flow_expect_seen("Leaving it asks nothing"
  "> click Sair\n-- TF_OrdemCompraDetalhe closed\n")
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
