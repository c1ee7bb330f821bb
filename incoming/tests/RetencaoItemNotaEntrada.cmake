# The social-security retention of an item and the amounts its suspension
# processes leave unretained, typed in the processes grid's new row: the
# row is stored at once, the given-up ones are not, and the item keeps the
# total the processes leave.
include(${CMAKE_CURRENT_LIST_DIR}/ProcessoSuspensao.cmake)

# The plant's judicial process 0001234-56.2026.4.01.0001 suspends the
# retention since a preliminary injunction.
demo_processo_suspensao()
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)

host_flow_expect_seen("The cancelled search left no row"
  "> click Cancela\n-- TF_PesquisaGlobal5 closed\n> show\n[^>]*grdProcessosItemEntrada \\(grid\\)\n[^\n]*\\| Processo \\|[^\n]*\n    editable: \"Valor Retido\"\n")
host_flow_expect_seen("The new row shows its process and the value typed"
  "   > new\\| 00012345620264010001 \\| Judicial \\| 1 \\| Liminar em Mandado de Segurança \\| [0-9/]+ \\| R\\$ 15,50 \\|\n")
host_flow_expect_seen("The row given up is gone, the stored one summed"
  "> cancel grdProcessosItemEntrada\n> show\n[^>]*\\|\n   >   1\\| 00012345620264010001 \\|[^\n]*\\| R\\$ 15,50 \\|\n[^>]*footer: Valor Retido R\\$ 15,50\n")
host_flow_expect_rows("The process row stored"
  "SELECT SEQUENCIAL_ITEM_ENTRADA ITEM, ID_REINF_PROCESSO_SUSPENSAO SUSPENSAO, TIPO, VALOR FROM VORTA_MAT.ITEM_ENTRADA_PROCESSO" [=[
ITEM | SUSPENSAO | TIPO | VALOR
-----+-----------+------+------
9001 |         1 | P    |  15.5
(1 row)
]=])
# 11 % of 850,00 retained, less 15,50 the process leaves.
host_flow_expect_rows("The item's retention"
  "SELECT PREV_POSSUI_CONTRIBUICAO POSSUI, CODIGO_TIPO_IMPOSTO IMPOSTO, CODIGO_TIPO_SERVICO SERVICO, PREV_BASE_CALCULO BASE, PREV_RETENCAO_PRINCIPAL RETENCAO, PREV_VALOR_PROCESSO_PRINCIPAL PROCESSOS, PREV_TOTAL_PRINCIPAL TOTAL, PREV_TOTAL_GERAL GERAL FROM VORTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = 9001" [=[
POSSUI | IMPOSTO | SERVICO   | BASE | RETENCAO | PROCESSOS | TOTAL | GERAL
-------+---------+-----------+------+----------+-----------+-------+------
     1 |     911 | 100000007 |  850 |     93.5 |      15.5 |    78 |    78
(1 row)
]=])
