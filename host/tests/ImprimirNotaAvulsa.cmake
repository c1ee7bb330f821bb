# The stand-alone note layouts as the host prints them: the notes listed
# under key 0 of VORTA.CLAUSULA_IN, the host's print screen as their owner
# and its printer component, with the printer's set-up or the print dialog,
# and the preview, the jobs landing in the spool folder; and the service
# note's, on the notes under key 3 with the stand-alone notes' screen.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/HostPrint.cmake)

set(dados "${DB}.dados")
file(REMOVE_RECURSE "${dados}")
set(ENV{XDG_DATA_HOME} "${dados}")
unset(ENV{VORTA_PRINT_COMMAND})
set(spool "${dados}/vorta/spool")

host_print(NEW ex_impressao_nota_avulsa_gorvane 80001,80002 "${SCRIPT}")
host_flow_expect_seen("The printer's set-up offers the printer, the copies and the preview"
  "== Configuração da Impressora - Notas Avulsas \\(TF_Configura_Impressora\\) ==\n[^=]*Impressora: \"Padrão\"[^\n]*\n  Cópias: \"1\"\n  \\[ \\] Visualizar\n")
host_print_expect_jobs("${spool}" 1)
host_print_expect_printed("${spool}" 1 "11 - Casa de Carnes Central Ltda" "000001" "000002"
  "Valor Total: 100,00" "Valor Total: 200,00")
# Both notes are marked printed, the branch's note sequence at the last.
host_flow_expect_rows("The printed notes"
  "SELECT SEQUENCIAL_NOTA_SAIDA, NVL(SITUACAO, '-') SITUACAO FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA BETWEEN 80001 AND 80003 ORDER BY 1" [=[
SEQUENCIAL_NOTA_SAIDA | SITUACAO
----------------------+---------
                80001 | I
                80002 | I
                80003 | G
(3 rows)
]=])

host_print(SAME ex_impressao_nota_avulsa_pexaron 80003
  "${CMAKE_CURRENT_LIST_DIR}/visualizar_nota_avulsa.script")
host_flow_expect_seen("The print dialog, then the preview of the page"
  "<< TPrintDialog\n   answers: ok, cancel\n> answer ok\n== Visualização - Notas Avulsas \\(TF_Visualiza_Impressao\\) ==\n  \\[Imprime\\]\n.*  Página 1 de 1\n  Página: \"[^\n]*000003[^\n]*Casa de Carnes Central Ltda")
host_print_expect_jobs("${spool}" 2)
host_print_expect_printed("${spool}" 2 "000003" "300,00")

host_print(SAME ex_impressao_nota_avulsa_gorvane 80005
  "${CMAKE_CURRENT_LIST_DIR}/sair_da_visualizacao.script")
host_flow_expect_seen("The set-up refuses no copies"
  "> click OK\n<< warning: Informe o número de cópias \\(1 ou mais\\).\n")
host_flow_expect_seen("The set-up's preview switch shows the page"
  "> click OK\n-- TF_Configura_Impressora closed\n== Visualização - Notas Avulsas \\(TF_Visualiza_Impressao\\) ==\n.*  Página: \"[^\n]*000005")
# Left without printing: no job more.
host_print_expect_jobs("${spool}" 2)

# The service-note form takes the stand-alone notes' screen and the notes
# listed under key 3.
file(WRITE "${DB}.servico.script" "click OK\n")
host_print(SAME ex_impressao_nota_saida_avulsa_servico_Kantremo 80002 "${DB}.servico.script")
file(REMOVE "${DB}.servico.script")
host_print_expect_jobs("${spool}" 3)
host_print_expect_printed("${spool}" 3 "11 - Casa de Carnes Central Ltda" "CARNE BOVINA TRASEIRO"
  "199,00")
file(REMOVE_RECURSE "${dados}")
