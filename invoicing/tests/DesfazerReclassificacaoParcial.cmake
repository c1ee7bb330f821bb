# Undoing from the e-Doc console a romaneio with reclassified goods a note
# at a time: while the order that carries them stays invoiced the service
# hears nothing; the undo of that order tells it, once.
include(${CMAKE_CURRENT_LIST_DIR}/HostFlow.cmake)

servico_reclassificacao(NENHUM 2)
reclassificacao_prepara(${porta})

reclassificacao_fatura_romaneio_2()

host_flow_run(ON_SAME_DB SCRIPT "${CMAKE_CURRENT_LIST_DIR}/desfazer_reclassificacao_parcial.script")
host_flow_after(parcial "> click Desfazer Faturamento" 1)
host_flow_expect_seen("The undo of note 4 does not end as done, leaving note 3 listed"
  "^[^\n]*\n[^\n]*\n> answer yes\n<< information: Processamento Concluído!\n.*cxGrid2 \\(grid\\)\n[^\n]*\n[^\n]*1\\| \\[x\\] \\| 55 \\| NF \\| 1 \\| 3 \\|[^\n]*\n *\\[Observações\\]"
  "${parcial}")
host_flow_after(resto "> click Desfazer Faturamento" 2)
host_flow_expect_seen("The undo of note 3 does not end as done"
  "^[^\n]*\n[^\n]*\n> answer yes\n<< information: Processamento Concluído!"
  "${resto}")
# Only the undo of order 2, which carries the reclassified goods, tells the
# service (which takes two posts: an undo told too early leaves the last
# one refused).
file(READ "${diario}" recebidos)
if(NOT recebidos STREQUAL "insert ROM2\ndelete ROM2\n")
  message(FATAL_ERROR "The service was not told once of the romaneio's undo:\n${recebidos}")
endif()
host_flow_expect_rows("Romaneio 2's orders do not wait to be invoiced again"
  "SELECT SEQUENCIAL_PEDIDO, SITUACAO FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = 2 ORDER BY 1" [=[
SEQUENCIAL_PEDIDO | SITUACAO
------------------+---------
                2 | A
                3 | A
(2 rows)
]=])
host_flow_expect_rows("The undo's exchange is not logged as concluded"
  "SELECT IDENTIFICADOR, CHAVE, SITUACAO FROM VORTA_MAT.INTEGRACAO_LOG WHERE IDENTIFICADOR = 'EXCLUSÃO' ORDER BY 1" [=[
IDENTIFICADOR | CHAVE | SITUACAO
--------------+-------+---------------------
EXCLUSÃO      | 2     | Integração Concluida
(1 row)
]=])
file(REMOVE "${DB}" "${porta_arquivo}" "${diario}")
file(REMOVE_RECURSE "${DB}.files")
