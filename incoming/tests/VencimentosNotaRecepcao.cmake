# A note the reception made keeps its instalments as received: opening its
# financial tab and moving through the titles gives no button or menu entry
# back, and nothing deletes the title.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

host_flow_run(EXPORT executa_nota_entrada SCRIPT ${CMAKE_CURRENT_LIST_DIR}/titulos_rodape_soma.script)
host_flow_sql_row(
  "UPDATE VORTA_MAT.NOTA_ENTRADA SET ORIGEM = 'R' WHERE SEQUENCIAL_NOTA_ENTRADA = 501")
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)

host_flow_last_show(tela)
foreach(botao "Adiciona um novo registro" "Edita o registro corrente" "Exclui o registro corrente")
  host_flow_expect_seen("\"${botao}\" can be pressed on the reception's note"
    "\\[${botao}\\] \\(disabled\\)" "${tela}")
endforeach()
host_flow_expect_seen("The titles' menu offers what the reception's note does not allow"
  "menu: Adiciona \\(Ins\\) \\(disabled\\) \\| Modifica \\(Enter\\) \\(disabled\\) \\| Exclui \\(Ctrl\\+Del\\) \\(disabled\\)"
  "${tela}")
host_flow_expect_seen("The titles' grid is not usable on the reception's note"
  "\n +grd_Titulo_Pagar \\(grid\\)\n" "${tela}")
host_flow_expect_rows("A title of the reception's note was deleted or changed"
  "SELECT NUMERO_TITULO, SEQUENCIAL_NOTA_ENTRADA, VALOR FROM VORTA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = 501 ORDER BY 1"
  "NUMERO_TITULO | SEQUENCIAL_NOTA_ENTRADA | VALOR
--------------+-------------------------+------
501/2         |                     501 |  1000
AD-901        |                     501 |   425
(2 rows)
")
