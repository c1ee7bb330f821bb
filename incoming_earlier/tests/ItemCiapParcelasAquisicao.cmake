# An acquisition's CIAP credit of an earlier incoming-note asset item, whose
# instalment value the clerk neither sees nor types, is divided by the
# package itself: 50 in 48 instalments gives 47 of 1,0417 and a last one of
# 1,0401, not 47 cut to the box's 1,042 and a last one short of the others.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

host_flow_run(EXPORT executa_nota_entrada SCRIPT "${CMAKE_CURRENT_LIST_DIR}/nota_entrada_recusada.script")
host_flow_sql(
  "UPDATE VORTA.CONFIG_VORTA SET ATIVA_NOTA_ENTRADA_UNIFICADA = 0"
  "INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, DESCRICAO, OPERACAO, CODIGO_TIPO_TRIBUTACAO) VALUES ('00', 'Entrada com recuperação de crédito', 'E', 1)")
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)

host_flow_after(ciap "> select pcPatrimonio CIAP" 1)
host_flow_expect_seen("The instalment value is not hidden"
  "hidden: [^\n]*edtValorParcela" "${ciap}")
# The instalments run month by month from the month of the day's note.
string(TIMESTAMP ano "%Y")
string(TIMESTAMP mes "%m")
string(REGEX REPLACE "^0" "" numero_mes "${mes}")
math(EXPR meses "${ano} * 12 + ${numero_mes} - 1 + 47")
math(EXPR ultimo_ano "${meses} / 12")
math(EXPR ultimo_mes "${meses} % 12 + 1")
if(ultimo_mes LESS 10)
  set(ultimo_mes "0${ultimo_mes}")
endif()
host_flow_expect_seen("The grid does not show the instalments at three decimals"
  "\n[ >]*1\\| 1 \\| ${ano} \\| ${mes} \\| R\\$ 1,042 \\|\n.*\n[ >]*48\\| 48 \\| ${ultimo_ano} \\| ${ultimo_mes} \\| R\\$ 1,040 \\|\n *footer: Valor R\\$ 50,000\n" "${ciap}")

host_flow_expect_rows("The stored instalments"
  "SELECT C.VALOR, COUNT(*) PARCELAS, MIN(C.NUMERO_PARCELA) PRIMEIRA, MAX(C.NUMERO_PARCELA) ULTIMA FROM VORTA_MAT.ITEM_ENTRADA_BEM_CIAP C JOIN VORTA_MAT.ITEM_ENTRADA I ON I.SEQUENCIAL_ITEM_ENTRADA = C.SEQUENCIAL_ITEM_ENTRADA JOIN VORTA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA WHERE N.NOTA_ENTRADA = 3311 GROUP BY C.VALOR ORDER BY 3" [=[
VALOR  | PARCELAS | PRIMEIRA | ULTIMA
-------+----------+----------+-------
1.0417 |       47 |        1 |     47
1.0401 |        1 |       48 |     48
(2 rows)
]=])
