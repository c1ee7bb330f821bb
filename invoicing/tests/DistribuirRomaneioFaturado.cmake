# An invoiced romaneio is not invoiced a second time by its distribution:
# asked after Faturar whether to distribute the wholesaler's romaneio 8, the
# clerk opens the distribution, whose Gerar Nota is refused (its invoicing
# put the load on a note); leaving it ends the invoicing with the one note.
include(${CMAKE_CURRENT_LIST_DIR}/HostFlow.cmake)
host_flow_run()
host_flow_expect_seen("Gerar Nota was not refused"
  "> click Gerar Nota\n<< warning: ATENÇÃO! O Romaneio 8 já foi faturado na Nota Fiscal [0-9]+\\. Não é permitido gerar outra nota para a mesma carga!\n   answers: ok\n> answer ok\n> click Sair\n")
host_flow_expect_seen("The invoicing did not end"
  "-- TF_Gera_Nota_Saida closed\n<< information: Processamento Concluído!\n")
host_flow_expect_rows("The notes of romaneio 8"
  "SELECT COUNT(*) NOTAS, SUM(VALOR_TOTAL) VALOR FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 8" [=[
NOTAS | VALOR
------+------
    1 | 24586
(1 row)
]=])
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
