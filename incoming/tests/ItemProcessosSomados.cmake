# The amounts of an item not retained by processes are the item's process
# rows, also a row another screen wrote without saving the item after it
# (the earlier screen writes its process rows at once): the item shows their
# sum and the total net of it, and its next save stores them.
include(${CMAKE_CURRENT_LIST_DIR}/ProcessoSuspensao.cmake)

# The retention of note 501's cleaning service, with one process of 15,50,
# as the retention flow stores it.
demo_processo_suspensao()
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada
              SCRIPT "${CMAKE_CURRENT_LIST_DIR}/retencao_item_nota_entrada.script")

# A second process of 4,50 the item's own columns do not count yet.
host_flow_sql(
  "INSERT INTO VORTA_MAT.ITEM_ENTRADA_PROCESSO (ID_ITEM_ENTRADA_PROCESSO, SEQUENCIAL_ITEM_ENTRADA, ID_REINF_PROCESSO_SUSPENSAO, TIPO, VALOR) VALUES (99, 9001, 1, 'P', 4.5)")
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)
if(console MATCHES "<< (error|warning)")
  message(FATAL_ERROR "The item was refused:\n${console}")
endif()

# 93,50 retained, less the 20,00 both processes leave.
host_flow_last_show(tela)
host_flow_expect_seen("The item's retention as its processes leave it"
  "Não Retidos por Processos \\(-\\): \"20\"\n[^\n]*<Detalhes>\n[^\n]*TOTAL   =: \"73,5\"\n[^\n]*Total Retenção: \"73,5\"" "${tela}")
host_flow_expect_rows("The item's retention stored"
  "SELECT PREV_RETENCAO_PRINCIPAL RETENCAO, PREV_VALOR_PROCESSO_PRINCIPAL PROCESSOS, PREV_TOTAL_PRINCIPAL TOTAL, PREV_TOTAL_GERAL GERAL FROM VORTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = 9001" [=[
RETENCAO | PROCESSOS | TOTAL | GERAL
---------+-----------+-------+------
    93.5 |        20 |  73.5 |  73.5
(1 row)
]=])
