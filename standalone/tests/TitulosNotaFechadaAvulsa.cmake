# The titles of a note that may not be written stay as they are: on the
# issued note looked at and on the note closed for emission the titles'
# buttons and menu entries are off when their page is chosen, as are the
# entries of the items' and the taxes' menus, and the titles are kept; nor
# does choosing the page generate titles for such a note that has none.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
host_flow_run(EXPORT ex_nota_avulsa)

foreach(nota 1 2)
  host_flow_after(titulos "> select PageControl1 Títulos" ${nota})
  # The titles' page alone: up to the next command.
  string(FIND "${titulos}" "\n> " fim)
  string(SUBSTRING "${titulos}" 0 ${fim} titulos)
  foreach(botao "Adiciona" "Modifica" "Exclui")
    host_flow_expect_seen("The titles' \"${botao}\" is offered on a note that may not change (${nota})"
      "\n    \\[${botao}\\] \\(disabled\\)\n" "${titulos}")
  endforeach()
  host_flow_expect_seen("The titles' menu is offered on a note that may not change (${nota})"
    "menu: Adiciona \\(Ins\\) \\(disabled\\) \\| Modifica \\(Enter\\) \\(disabled\\) \\| Exclui \\(Ctrl\\+Del\\) \\(disabled\\)\n"
    "${titulos}")
endforeach()
host_flow_after(itens "> select PageControl1 Itens" 1)
host_flow_expect_seen("The items' menu is offered on the closed note"
  "menu: Adiciona \\(Ins\\) \\(disabled\\) \\| Modifica \\(Alt\\+Enter\\) \\(disabled\\) \\| Exclui \\(Ctrl\\+Del\\) \\(disabled\\)\n"
  "${itens}")
host_flow_after(tributacao "> select PageControl1 Tributação" 1)
host_flow_expect_seen("The taxes' menu is offered on the closed note"
  "menu: Adiciona \\(Ins\\) \\(disabled\\) \\| Modifica \\(Enter\\) \\(disabled\\) \\| Exclui \\(Ctrl\\+Del\\) \\(disabled\\) \\| Reprocessar \\(Alt\\+R\\) \\(disabled\\)\n"
  "${tributacao}")

host_flow_expect_rows("A title of a note that may not change is gone"
  "SELECT R.SEQUENCIAL_NOTA_SAIDA, COUNT(T.SEQUENCIAL_TITULO_RECEBER) TITULOS FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER R, VORTA_FIN.TITULO_RECEBER T WHERE T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER AND R.SEQUENCIAL_NOTA_SAIDA IN (80003, 80004) GROUP BY R.SEQUENCIAL_NOTA_SAIDA ORDER BY 1" [=[
SEQUENCIAL_NOTA_SAIDA | TITULOS
----------------------+--------
                80003 |       1
                80004 |       1
(2 rows)
]=])

host_flow_sql(
  "DELETE FROM VORTA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER IN (SELECT SEQUENCIAL_TITULO_RECEBER FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA IN (80003, 80004))"
  "DELETE FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA IN (80003, 80004)")
file(WRITE "${DB}.sem_titulos.script" [=[
click * Emitidas
click Localiza
row DBGrid1 4
click Altera
select PageControl1 Títulos
answer ok
click Sair
row DBGrid1 3
click Altera
select PageControl1 Títulos
answer ok
click Sair
click Sair
]=])
host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa SCRIPT "${DB}.sem_titulos.script")
file(REMOVE "${DB}.sem_titulos.script")
host_flow_expect_rows("Choosing the titles' page generated titles for a note that may not change"
  "SELECT COUNT(*) TITULOS FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA IN (80003, 80004)" [=[
TITULOS
-------
      0
(1 row)
]=])
