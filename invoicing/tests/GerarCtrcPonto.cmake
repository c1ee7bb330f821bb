# A freight per tonne typed with a point that is no thousands mark is
# refused as no number, the clerk kept on it, and no document is made of a
# freight of 0; typed with its thousands mark and decimal comma, the
# document is made of it (1.295,40 a tonne for the note's 1,22 t).
include(${CMAKE_CURRENT_LIST_DIR}/HostFlow.cmake)
host_flow_run()
host_flow_expect_seen("'12.50' is refused as no number"
  "> type \"Valor / Tonelada\" 12\\.50\n> click Gerar Frete\n<< error: '12\\.50' não é um número válido\n")
host_flow_last_show(tela)
host_flow_expect_seen("and the clerk stays on the freight"
  "== Gerar Frete [^\n]*\n.*\nfocus: Valor / Tonelada\n" "${tela}")
host_flow_expect_rows("One document, of the freight typed as a number"
  "SELECT COUNT(*) DOCUMENTOS, MAX(VALOR_SUBTOTAL) SUBTOTAL FROM VORTA_PEC.FRETE_CTRC" [=[
DOCUMENTOS | SUBTOTAL
-----------+---------
         1 |  1580.39
(1 row)
]=])
