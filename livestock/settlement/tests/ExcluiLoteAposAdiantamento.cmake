# The advance removed, the lot goes in the same showing of the screen: the
# recalculation finds no advance left, and leaving deletes the empty
# settlement with its note.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/HostFlow.cmake)

host_flow_run(EXPORT Ex_F_Faturamento)
if(console MATCHES "<< error")
  message(FATAL_ERROR "The lot's removal after the advance's raised:\n${console}")
endif()
host_flow_expect_seen("The lot did not go once the advance was removed"
  "> click \"Exclui Lote\"\n> show\n([^>][^\n]*\n)* *DBGrid1 \\(grid\\) \\(read-only\\)\n *\\| Lote \\| Data Abate \\| Espécie\\(s\\) \\| Quantidade \\|\n *\\[Inclui Lote\\]")
host_flow_expect_rows("What the empty settlement left"
  "SELECT (SELECT COUNT(*) FROM VORTA_PEC.ACERTO WHERE ID_ORDEM_COMPRA_GADO = 7) ACERTOS, (SELECT COUNT(*) FROM VORTA_PEC.ACERTO_LOTE WHERE ID_LOTE_ABATE = 3) LOTES, (SELECT COUNT(*) FROM VORTA_PEC.ADIANTAMENTO_NOTA_ENTRADA) ADIANTAMENTOS, (SELECT COUNT(*) FROM VORTA_MAT.NOTA_ENTRADA WHERE ID_ORDEM_COMPRA_GADO = 7) NOTAS FROM DUAL" [=[
ACERTOS | LOTES | ADIANTAMENTOS | NOTAS
--------+-------+---------------+------
      0 |     0 |             0 |     0
(1 row)
]=])
