# The ICMS row the database generates for an NF-e is neither changed nor
# deleted from the note: its buttons and menu entries are off on it (a
# double click opens nothing), while a row typed by hand is changed.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

host_flow_run(EXPORT ex_nota_avulsa)
foreach(n 1 3)
  host_flow_after(tela "> show" ${n})
  host_flow_expect_seen("The generated row is the clerk's to change or delete"
    "Modifica \\(Enter\\) \\(disabled\\) \\| Exclui \\(Ctrl\\+Del\\) \\(disabled\\).*\\[Modifica\\] \\(disabled\\)\n *\\[Exclui\\] \\(disabled\\)"
    "${tela}")
endforeach()
host_flow_after(tela "> show" 2)
host_flow_expect_seen("The row typed by hand cannot be changed"
  "> *1\\| 5101 - [^\n]*Taxa de Inspe[^\n]*\n.*Modifica \\(Enter\\) \\| Exclui \\(Ctrl\\+Del\\) \\|.*\\[Modifica\\]\n *\\[Exclui\\]\n"
  "${tela}")
host_flow_after(tela "> dblclick DBGrid3 2" 1)
host_flow_expect_seen("A double click on the generated row opened it"
  "^> show\n== Detalhes da Nota Fiscal" "${tela}")
string(CONCAT query
  "SELECT T.CODIGO_TIPO_IMPOSTO TIPO, NVL(T.ORIGEM, '-') ORIGEM, T.BASE_CALCULO BASE, "
  "T.IMPOSTO_DEBITADO IMPOSTO, NVL(T.OBSERVACOES, '-') OBSERVACOES "
  "FROM VORTA_FIS.TRIBUTACAO_SAIDA T, VORTA_MAT.NOTA_SAIDA N "
  "WHERE N.SEQUENCIAL_NOTA_SAIDA = T.SEQUENCIAL_NOTA_SAIDA AND N.CODIGO_EMPRESA = 1 "
  "ORDER BY T.CODIGO_TIPO_IMPOSTO")
host_flow_expect_rows("The note's tax rows" "${query}" [=[
TIPO | ORIGEM | BASE | IMPOSTO | OBSERVACOES
-----+--------+------+---------+-------------------------
   1 | A      |  100 |      18 | -
  20 | -      |  100 |       2 | recolhida na guia do mês
(2 rows)
]=])
