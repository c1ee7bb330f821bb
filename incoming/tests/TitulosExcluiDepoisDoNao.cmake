# A No to "Deseja excluir registro?" leaves the title list on the title the
# clerk chose, so that the Yes that follows deletes that title and no other;
# after the delete the list stays near it.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

host_flow_run(EXPORT executa_nota_entrada)

host_flow_after(depois_do_nao "> answer no" 1)
host_flow_expect_seen("After the No the list is no longer on the title the clerk chose"
  "grd_Titulo_Pagar \\(grid\\)\n[^\n]*\n[^>\n]*\\| AD-901 \\|[^\n]*\n[^>\n]*\\| 501/2 \\|[^\n]*\n *>[^\n]*\\| 501/3 \\|"
  "${depois_do_nao}")
host_flow_expect_seen("The Yes asked another question than the delete's"
  "> click Exclui o registro corrente\n<< confirmation: Deseja excluir registro\\?\n[^\n]*\n> answer yes\n"
  "${depois_do_nao}")
host_flow_last_show(tela)
host_flow_expect_seen("After the delete the list is not on the title next to it"
  "grd_Titulo_Pagar \\(grid\\)\n[^\n]*\n[^>\n]*\\| AD-901 \\|[^\n]*\n *>[^\n]*\\| 501/2 \\|[^\n]*\n      footer: Valor 625,00\n"
  "${tela}")
# 501/3 is gone; 501/2 and the advance stay on the note.
host_flow_expect_rows("The title deleted is not the one the clerk chose"
  "SELECT NUMERO_TITULO, SEQUENCIAL_NOTA_ENTRADA, VALOR FROM VORTA_FIN.TITULO_PAGAR WHERE NUMERO_TITULO IN ('AD-901', '501/2', '501/3') ORDER BY 1"
  "NUMERO_TITULO | SEQUENCIAL_NOTA_ENTRADA | VALOR
--------------+-------------------------+------
501/2         |                     501 |   200
AD-901        |                     501 |   425
(2 rows)
")
