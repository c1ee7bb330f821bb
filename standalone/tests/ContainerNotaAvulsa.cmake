# Deleting a container after another was changed deletes the one the clerk
# chose; the container buttons that work on a row are off while the note
# has none.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

file(WRITE "${DB}.abre.script" "click Sair\n")
host_flow_run(EXPORT ex_nota_avulsa SCRIPT "${DB}.abre.script")
file(REMOVE "${DB}.abre.script")
host_flow_sql_row(
  "UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET INFORMAR_OS_TERCEIRO = 1 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 40")

host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa)
host_flow_after(tela "> show" 1)
host_flow_expect_seen("A note without containers offers to change or delete one"
  "\\[Inclui Item\\]\n *\\[Altera Item\\] \\(disabled\\)\n *\\[Exclui Item\\] \\(disabled\\)" "${tela}")
host_flow_last_show(tela)
host_flow_expect_seen("The grid lost the corrected container"
  "> +1\\| OS-1A \\| MSKU1234567 \\| 40RF \\|\n *\\[Inclui Item\\]" "${tela}")
string(CONCAT query
  "SELECT O.NUMERO_OS, O.NUMERO_CONTAINER, O.TIPO_CONTAINER "
  "FROM VORTA_MAT.NOTA_SAIDA_ORDEM_SERVICO O, VORTA_MAT.NOTA_SAIDA N "
  "WHERE N.SEQUENCIAL_NOTA_SAIDA = O.SEQUENCIAL_NOTA_SAIDA AND N.CODIGO_EMPRESA = 1")
host_flow_expect_rows("The note's containers" "${query}" [=[
NUMERO_OS | NUMERO_CONTAINER | TIPO_CONTAINER
----------+------------------+---------------
OS-1A     | MSKU1234567      | 40RF
(1 row)
]=])
