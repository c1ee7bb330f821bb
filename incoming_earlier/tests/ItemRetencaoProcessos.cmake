# The amounts of an earlier incoming-note item not retained by processes
# are the item's process rows: an item left unsaved after a process was
# added through "Detalhes" shows the process's amount and the total net of
# it when opened again, and its next save stores them.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

host_flow_run(EXPORT executa_nota_entrada SCRIPT "${CMAKE_CURRENT_LIST_DIR}/nota_entrada_recusada.script")
host_flow_sql(
  "UPDATE VORTA.CONFIG_VORTA SET ATIVA_NOTA_ENTRADA_UNIFICADA = 0"
  "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, DESCRICAO, OPERACAO, CODIGO_TIPO_TRIBUTACAO) VALUES ('00', 'Entrada com recuperação de crédito', 'E', 1)"
  "INSERT INTO VORTA_FIS.REINF_PROCESSO (ID_REINF_PROCESSO, NUMERO_PROCESSO, CODIGO_TIPO_PROCESSO, CODIGO_EMPRESA) VALUES (1, '12345678901234567890', 1, 1)"
  "INSERT INTO VORTA_FIS.REINF_PROCESSO_SUSPENSAO (ID_REINF_PROCESSO_SUSPENSAO, ID_REINF_PROCESSO, CODIGO_SUSPENSAO, CODIGO_INDICATIVO_SUSPENSAO) VALUES (1, 1, '1', '90')")
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)

# What the process form gave back, before the item is left.
host_flow_after(antes "> post grdProcessosItemEntrada" 1)
string(FIND "${antes}" "> show\n" inicio)
string(SUBSTRING "${antes}" ${inicio} -1 antes)
host_flow_expect_seen("The process's amount on the item"
  "Não Retidos por Processos \\(-\\): \"10\"\n[^\n]*<Detalhes>\n[^\n]*TOTAL   =: \"80\"" "${antes}")

host_flow_after(depois "> answer no" 1)
string(FIND "${depois}" "> show\n" inicio)
string(SUBSTRING "${depois}" ${inicio} -1 depois)
host_flow_expect_seen("The item opened again after the process"
  "Não Retidos por Processos \\(-\\): \"10\"\n[^\n]*<Detalhes>\n[^\n]*TOTAL   =: \"80\"\n[^\n]*Total Retenção: \"80\"" "${depois}")

host_flow_expect_rows("The stored retention"
  "SELECT I.PREV_RETENCAO_PRINCIPAL, I.PREV_RETENCAO_SUBCONTRATADO, I.PREV_VALOR_PROCESSO_PRINCIPAL, I.PREV_TOTAL_PRINCIPAL, P.TIPO, P.VALOR FROM VORTA_MAT.ITEM_ENTRADA I JOIN VORTA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA JOIN VORTA_MAT.ITEM_ENTRADA_PROCESSO P ON P.SEQUENCIAL_ITEM_ENTRADA = I.SEQUENCIAL_ITEM_ENTRADA WHERE N.NOTA_ENTRADA = 3311" [=[
PREV_RETENCAO_PRINCIPAL | PREV_RETENCAO_SUBCONTRATADO | PREV_VALOR_PROCESSO_PRINCIPAL | PREV_TOTAL_PRINCIPAL | TIPO | VALOR
------------------------+-----------------------------+-------------------------------+----------------------+------+------
                    110 |                          20 |                            10 |                   80 | P    |    10
(1 row)
]=])
