# A settlement saved with an advance deducted is deleted in a later session:
# its advance is removed on the item screen, which works the settlement out
# again without it, then its lot, and the settlement goes with its note.
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/HostFlow.cmake)

host_flow_run(EXPORT Ex_F_Faturamento
              SCRIPT ${CMAKE_CURRENT_LIST_DIR}/exclui_acerto_adiantamento_abre.script)
host_flow_expect_rows("The settlement with its advance"
  "SELECT VALOR_BRUTO, VALOR_FUNRURAL, VALOR_ADIANTAMENTO, VALOR_LIQUIDO FROM VORTA_PEC.ACERTO WHERE ID_ORDEM_COMPRA_GADO = 7" [=[
VALOR_BRUTO | VALOR_FUNRURAL | VALOR_ADIANTAMENTO | VALOR_LIQUIDO
------------+----------------+--------------------+--------------
    56890.5 |         1309.5 |              10000 |       46890.5
(1 row)
]=])

host_flow_run(ON_SAME_DB EXPORT Ex_F_Faturamento)
if(console MATCHES "<< error")
  message(FATAL_ERROR "The settlement's deletion raised:\n${console}")
endif()
host_flow_expect_seen("The advance's removal does not leave the lot net of the funrural"
  "Adiantamentos[^\n]*\n> click \"Exclui Adiantamentos\".*Funrural \\(-\\): \"R\\$ 1\\.309,50\".*Total Líquido: \"R\\$ 56\\.890,50\"[^\n]*\n *Adiantamento \\(-\\): \"R\\$ 0,00\"[^\n]*\n *Total Pagar: \"R\\$ 56\\.890,50\".*Lotes Abatidos")
host_flow_expect_rows("The order's settlements"
  "SELECT COUNT(*) N FROM VORTA_PEC.ACERTO WHERE ID_ORDEM_COMPRA_GADO = 7" [=[
N
-
0
(1 row)
]=])
host_flow_expect_rows("What the settlement left"
  "SELECT (SELECT COUNT(*) FROM VORTA_PEC.ADIANTAMENTO_NOTA_ENTRADA) ADIANTAMENTOS, (SELECT COUNT(*) FROM VORTA_PEC.ACERTO_LOTE WHERE ID_LOTE_ABATE = 3) LOTES, (SELECT COUNT(*) FROM VORTA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 1) NOTAS, (SELECT COUNT(*) FROM VORTA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = 1) TITULOS FROM DUAL" [=[
ADIANTAMENTOS | LOTES | NOTAS | TITULOS
--------------+-------+-------+--------
            0 |     0 |     0 |       0
(1 row)
]=])
