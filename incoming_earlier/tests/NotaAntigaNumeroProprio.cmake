# A note of a category that prints its own notes is saved with the number
# drawn at the save, though the company has no series set for it; a note
# that names itself as the note it complements is still warned of.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

host_flow_run(EXPORT executa_nota_entrada
              SCRIPT "${CMAKE_CURRENT_LIST_DIR}/nota_entrada_recusada.script")
host_flow_sql("UPDATE VORTA.CONFIG_VORTA SET ATIVA_NOTA_ENTRADA_UNIFICADA = 0"
              "UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET IMPRIME_NOTA_DEVOLUCAO = 1 \
WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1")
host_flow_expect_rows("The company's series for its own notes"
  "SELECT NVL(SERIE_MATERIA_PRIMA, '-') SERIE FROM VORTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1" "\
SERIE
-----
-
(1 row)
")

host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada
              SCRIPT "${CMAKE_CURRENT_LIST_DIR}/nota_antiga_numero_proprio.script")
if(console MATCHES "não pode ser igual ao N° da NF Complementar")
  message(FATAL_ERROR "The note was taken for its own complement:\n${console}")
endif()
host_flow_expect_rows("The note with its drawn number"
  "SELECT NOTA_ENTRADA, NVL(SERIE, '-') SERIE, ORIGEM, SITUACAO, TOTAL_PRODUTOS \
FROM VORTA_MAT.NOTA_ENTRADA WHERE CODIGO_FORNECEDOR = 901 AND NOTA_ENTRADA <> 501" "\
NOTA_ENTRADA | SERIE | ORIGEM | SITUACAO | TOTAL_PRODUTOS
-------------+-------+--------+----------+---------------
           3 | -     | D      | D        |            100
(1 row)
")
host_flow_last_show(lista)
host_flow_expect_seen("The list shows the new note"
  "\n   >   1\\| 1 \\| 55 \\| NFe \\|  \\| 3 \\| Divergências \\|" "${lista}")

host_flow_sql("UPDATE VORTA_MAT.CATEGORIA_NOTA_ENTRADA SET IMPRIME_NOTA_DEVOLUCAO = 0, \
NOTA_COMPLEMENTO = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 1")
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada
              SCRIPT "${CMAKE_CURRENT_LIST_DIR}/nota_antiga_complementa_si.script")
host_flow_expect_seen("The note complementing itself"
  "<< box \"\\.:: Advertência ::\\.\": O N° da NF\\(3320/1\\) não pode ser igual ao N° da NF \
Complementar\\(3320/1\\)")
host_flow_expect_rows("Nothing stored of it"
  "SELECT COUNT(*) NOTAS FROM VORTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 3320" "\
NOTAS
-----
    0
(1 row)
")
