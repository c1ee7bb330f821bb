# A conversion whose note was received, in part and then wholly, cannot be
# undone: the clerk is told why before any question, and the old titles
# stay settled by it beside the note's receipts. Once the receipts are
# cancelled the conversion is undone: the old titles open again and the
# note goes. A period without settlements after the conversion's line
# leaves nothing to print.
include(${CMAKE_CURRENT_LIST_DIR}/LiquidacaoDemo.cmake)

set(recusa "^<< warning: A conversão não pode ser cancelada, pois já houve recebimento do\\(s\\) título\\(s\\) gerado\\(s\\): 3!\n   Cancele antes a\\(s\\) baixa\\(s\\) desse\\(s\\) título\\(s\\)\\.\n   answers: ok\n> answer ok\n")
set(conversao
  "SELECT T.SEQUENCIAL_TITULO_RECEBER, T.VALOR, T.VALOR_RECEBIDO, T.CODIGO_TIPO_BAIXA, CASE WHEN T.DATA_BAIXA = TRUNC(SYSDATE) THEN 'hoje' END BAIXA, (SELECT COUNT(*) FROM VORTA_FIN.ITEM_CONVERSAO_RECEBER I WHERE T.SEQUENCIAL_TITULO_RECEBER IN (I.SEQUENCIAL_TITULO_ORIGEM, I.SEQUENCIAL_TITULO_DESTINO)) CONVERSAO, (SELECT COUNT(*) FROM VORTA_FIN.RECEBIMENTO_FATURA F WHERE F.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER) BAIXAS FROM VORTA_FIN.TITULO_RECEBER T WHERE T.SEQUENCIAL_TITULO_RECEBER IN (80003, 80004) OR T.ORIGEM = 'D' ORDER BY 1")

liquidacao_prepara()
liquidacao_executa("${SCRIPT}")
host_flow_after(linha "> row DBGrid1 1" 1)
host_flow_expect_seen("The conversion's line does not offer its notes"
  "\\| CONV\\. \\| [0-9]+ \\| CONVERSÃO DE TÍTULOS \\| 700,00 \\|[^\n]*\n[^\n]*\\[Cancelar\\]\n *\\[Imprime\\]\n" "${linha}")
host_flow_after(cancela "> click b_cancelar" 1)
host_flow_expect_seen("A conversion whose note was received in part is undone" "${recusa}" "${cancela}")
host_flow_last_show(vazio)
string(FIND "${vazio}" "\nfocus:" fim)
string(SUBSTRING "${vazio}" 0 ${fim} vazio)
if(vazio MATCHES "\\[Imprime\\]")
  message(FATAL_ERROR "A period without settlements still offers the notes:\n${vazio}")
endif()
host_flow_expect_rows("The conversion once its note was received in part" "${conversao}" [=[
SEQUENCIAL_TITULO_RECEBER | VALOR | VALOR_RECEBIDO | CODIGO_TIPO_BAIXA | BAIXA | CONVERSAO | BAIXAS
--------------------------+-------+----------------+-------------------+-------+-----------+-------
                        3 |   700 |            200 |                   |       |         1 |      1
                    80003 |   300 |            300 |                 4 | hoje  |         1 |      1
                    80004 |   400 |            400 |                 4 | hoje  |         1 |      1
(3 rows)
]=])

liquidacao_executa("${CMAKE_CURRENT_LIST_DIR}/liquidacao_conversao_quitada.script")
host_flow_after(cancela "> click b_cancelar" 1)
host_flow_expect_seen("A conversion whose note was received wholly is undone" "${recusa}" "${cancela}")
host_flow_expect_rows("The conversion once its note was received wholly" "${conversao}" [=[
SEQUENCIAL_TITULO_RECEBER | VALOR | VALOR_RECEBIDO | CODIGO_TIPO_BAIXA | BAIXA | CONVERSAO | BAIXAS
--------------------------+-------+----------------+-------------------+-------+-----------+-------
                        3 |   700 |            700 |                 1 | hoje  |         1 |      2
                    80003 |   300 |            300 |                 4 | hoje  |         1 |      1
                    80004 |   400 |            400 |                 4 | hoje  |         1 |      1
(3 rows)
]=])

liquidacao_executa("${CMAKE_CURRENT_LIST_DIR}/liquidacao_conversao_desfeita.script")
host_flow_expect_rows("The conversion undone once the note's receipts were cancelled" "${conversao}" [=[
SEQUENCIAL_TITULO_RECEBER | VALOR | VALOR_RECEBIDO | CODIGO_TIPO_BAIXA | BAIXA | CONVERSAO | BAIXAS
--------------------------+-------+----------------+-------------------+-------+-----------+-------
                    80003 |   300 |              0 |                   |       |         0 |      0
                    80004 |   400 |              0 |                   |       |         0 |      0
(2 rows)
]=])
host_flow_expect_rows("The conversion is still recorded"
  "SELECT (SELECT COUNT(*) FROM VORTA_FIN.CONVERSAO_TITULO_RECEBER) CONVERSOES, (SELECT COUNT(*) FROM VORTA_FIN.ITEM_CONVERSAO_RECEBER) ITENS FROM DUAL" [=[
CONVERSOES | ITENS
-----------+------
         0 |     0
(1 row)
]=])
