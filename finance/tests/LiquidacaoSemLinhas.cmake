# A query of the settled titles that finds no line, after one whose cheque
# line was shown, and the list emptied by cancelling its last settlement:
# "Modifica" is disabled and no titles are left under the empty list, so
# nothing outside the period can be changed from it.
include(${CMAKE_CURRENT_LIST_DIR}/LiquidacaoDemo.cmake)

liquidacao_prepara()
liquidacao_executa("${SCRIPT}")

host_flow_after(cheque "> row DBGrid1 1" 1)
host_flow_expect_seen("The cheque's line does not show its title, ready to be changed"
  "P R E \\| 000451 \\|.*DBGrid2 \\(grid\\)[^\n]*\n[^\n]*\n[^\n]*\\| 3/1 \\|.*\\[Modifica\\]\n" "${cheque}")

foreach(caso IN ITEMS "> type DateEdit4 02/12/2026|1" "> answer yes|2")
  string(REPLACE "|" ";" caso "${caso}")
  list(GET caso 0 comando)
  list(GET caso 1 vez)
  host_flow_after(vazio "${comando}" ${vez})
  string(FIND "${vazio}" "> show" inicio)
  string(SUBSTRING "${vazio}" ${inicio} -1 vazio)
  string(FIND "${vazio}" "\nfocus:" fim)
  string(SUBSTRING "${vazio}" 0 ${fim} vazio)
  host_flow_expect_seen("After \"${comando}\" the empty list still has a line"
    "DBGrid1 \\(grid\\)[^\n]*\n[^\n]*\n *\\[Cancelar\\] \\(disabled\\)" "${vazio}")
  host_flow_expect_seen("After \"${comando}\" the empty list still shows titles"
    "DBGrid2 \\(grid\\)[^\n]*\n([^\n]*Espécie[^\n]*\n)? *\\[Cancelar\\] \\(disabled\\)" "${vazio}")
  host_flow_expect_seen("After \"${comando}\" \"Modifica\" is enabled under the empty list"
    "\\[Modifica\\] \\(disabled\\)" "${vazio}")
endforeach()

host_flow_expect_rows("The cancelled settlements are still there"
  "SELECT (SELECT COUNT(*) FROM VORTA_FIN.RECEBIMENTO_FATURA) FATURAS, (SELECT COUNT(*) FROM VORTA_FIN.RECEBIMENTO_TITULO_CHEQUE) CHEQUES FROM DUAL" [=[
FATURAS | CHEQUES
--------+--------
      0 |       0
(1 row)
]=])
