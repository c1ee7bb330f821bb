# The social-security retention rates of an earlier incoming-note item read
# as percentages, the principal rate as the tax type brings it and as the
# clerk types it, the additional rates beside their bases; the typed rate is
# the one stored and computed.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

host_flow_run(EXPORT executa_nota_entrada SCRIPT "${CMAKE_CURRENT_LIST_DIR}/nota_entrada_recusada.script")
host_flow_sql(
  "UPDATE VORTA.CONFIG_VORTA SET ATIVA_NOTA_ENTRADA_UNIFICADA = 0"
  "UPDATE VORTA_FIS.TIPO_IMPOSTO SET PERMITIR_ALIQUOTAS_DIVERSAS = 1 WHERE CODIGO_TIPO_IMPOSTO = 911"
  "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, DESCRICAO, OPERACAO, CODIGO_TIPO_TRIBUTACAO) VALUES ('00', 'Entrada com recuperação de crédito', 'E', 1)")
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)

foreach(caso
    "type \"Tipo Serviço\" 100000007|Alíquota: \"11,00 %\"\n[^\n]*Retenção Apurada \\(\\+\\): \"110\""
    "type Alíquota 5,5|Alíquota: \"5,50 %\"\n[^\n]*Retenção Apurada \\(\\+\\): \"55\""
    "focus Alíquota|Alíquota: \"5,50\"\n"
    "type \"15 anos\" 100|edtAliq15Anos: \"4,00 %\"\n[^\n]*\n[^\n]*edtAliq20Anos: \"3,00 %\"\n[^\n]*\n[^\n]*edtAliq25Anos: \"2,00 %\"\n[^\n]*Retenção Apurada \\(\\+\\): \"4\"")
  string(FIND "${caso}" "|" barra)
  string(SUBSTRING "${caso}" 0 ${barra} comando)
  math(EXPR barra "${barra} + 1")
  string(SUBSTRING "${caso}" ${barra} -1 esperado)
  host_flow_after(depois "> ${comando}" 1)
  string(FIND "${depois}" "> show\n" inicio)
  string(SUBSTRING "${depois}" ${inicio} -1 depois)
  string(FIND "${depois}" "\nfocus: " fim)
  string(SUBSTRING "${depois}" 0 ${fim} tela)
  host_flow_expect_seen("After ${comando} the rates read otherwise" "${esperado}" "${tela}")
endforeach()

host_flow_expect_rows("The stored retention"
  "SELECT I.PREV_ALIQUOTA, I.PREV_RETENCAO_PRINCIPAL, I.PREV_ALIQUOTA_15_ANOS, I.PREV_RETENCAO_ADICIONAL FROM VORTA_MAT.ITEM_ENTRADA I JOIN VORTA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA WHERE N.NOTA_ENTRADA = 3311" [=[
PREV_ALIQUOTA | PREV_RETENCAO_PRINCIPAL | PREV_ALIQUOTA_15_ANOS | PREV_RETENCAO_ADICIONAL
--------------+-------------------------+-----------------------+------------------------
          5.5 |                      55 |                     4 |                       4
(1 row)
]=])
