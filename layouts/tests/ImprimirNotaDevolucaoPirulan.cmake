# The Pirulan return form shows the printer's set-up and prints on
# whatever the clerk answers: confirmed or cancelled, the preview opens,
# the job reaches the spool and the return is marked printed under its
# incoming note's number.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../host/tests/HostPrint.cmake)

set(dados "${DB}.dados")
set(ENV{XDG_DATA_HOME} "${dados}")
unset(ENV{VORTA_PRINT_COMMAND})
set(spool "${dados}/vorta/spool")
file(READ "${SCRIPT}" imprime)

foreach(resposta OK Cancela)
  file(REMOVE_RECURSE "${dados}")
  host_print_database(${CMAKE_CURRENT_LIST_DIR}/notas_devolucao_cheias.sql)
  host_flow_sql("DELETE FROM VORTA_VEN.DEVOLUCAO_CLIENTE_ITEM \
WHERE ID_DEVOLUCAO_CLIENTE = 1 AND ID_DEVOLUCAO_CLIENTE_ITEM > 8")
  file(WRITE "${DB}.script" "click ${resposta}\n${imprime}")
  host_print(SAME ex_impressao_nota_devolucao_pirulan 1 "${DB}.script")
  file(REMOVE "${DB}.script")
  host_flow_expect_seen("${resposta}: the set-up, then the preview"
    "> click ${resposta}\n-- TF_Configura_Impressora closed\n== Visualiza[^\n]*\\(TF_Visualiza_Impressao\\) ==\n")
  host_print_expect_jobs("${spool}" 1)
  host_print_expect_printed("${spool}" 1 "11 - Casa de Carnes Central Ltda" "CARNE BOVINA COSTELA")
  host_flow_expect_rows("${resposta}: the return printed under its note's number"
    "SELECT ID_DEVOLUCAO_CLIENTE, SITUACAO, NVL(NUMERO_NOTA_ENTRADA, 0) NUMERO FROM VORTA_VEN.DEVOLUCAO_CLIENTE ORDER BY 1" [=[
ID_DEVOLUCAO_CLIENTE | SITUACAO | NUMERO
---------------------+----------+-------
                   1 | I        |   4321
                   2 | A        |      0
(2 rows)
]=])
endforeach()
file(REMOVE_RECURSE "${dados}")
