# Undoing from the e-Doc console a romaneio with reclassified goods, one of
# whose notes was printed: the package refuses the undo, and the service,
# told only after the package has taken it, hears nothing of it.
include(${CMAKE_CURRENT_LIST_DIR}/HostFlow.cmake)

servico_reclassificacao(NENHUM 2)
reclassificacao_prepara(${porta})

reclassificacao_fatura_romaneio_2()

# Printing the note form marks it printed while its NF-e is still in entry.
host_flow_sql_row("UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'I' WHERE SEQUENCIAL_NOTA_SAIDA = 4")
host_flow_run(ON_SAME_DB SCRIPT "${CMAKE_CURRENT_LIST_DIR}/desfazer_reclassificacao_romaneio.script")
host_flow_after(desfaz "> click Desfazer Faturamento" 1)
host_flow_expect_seen("The package's refusal is not shown"
  "^[^\n]*\n[^\n]*\n> answer yes\n<< error: O pedido possui nota fiscal impressa ou cancelada!"
  "${desfaz}")
file(READ "${diario}" recebidos)
if(NOT recebidos STREQUAL "insert ROM2\n")
  message(FATAL_ERROR "The service was told of an undo the package refused:\n${recebidos}")
endif()
host_flow_expect_rows("Romaneio 2 does not stay invoiced"
  "SELECT SEQUENCIAL_PEDIDO, SITUACAO FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = 2 ORDER BY 1" [=[
SEQUENCIAL_PEDIDO | SITUACAO
------------------+---------
                2 | F
                3 | F
(2 rows)
]=])
host_flow_expect_rows("Romaneio 2 does not keep its notes"
  "SELECT COUNT(*) NOTAS FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 2" [=[
NOTAS
-----
    2
(1 row)
]=])
host_flow_expect_rows("An undo nobody was told of is logged"
  "SELECT COUNT(*) EXCLUSOES FROM VORTA_MAT.INTEGRACAO_LOG WHERE IDENTIFICADOR = 'EXCLUSÃO'" [=[
EXCLUSOES
---------
        0
(1 row)
]=])
file(REMOVE "${DB}" "${porta_arquivo}" "${diario}")
file(REMOVE_RECURSE "${DB}.files")
