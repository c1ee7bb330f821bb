# On a complementary note the PIS base is typed and the company takes the
# item's ICMS out of it: once, however often the item is opened again and
# recomputed.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

file(WRITE "${DB}.abre.script" "click Sair\n")
host_flow_run(EXPORT ex_nota_avulsa SCRIPT "${DB}.abre.script")
file(REMOVE "${DB}.abre.script")
host_flow_sql_row([=[
INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, DIFERIMENTO,
  CODIGO_TIPO_REDUCAO, CODIGO_TIPO_TRIBUTACAO, SUBSTITUICAO_TRIBUTARIA)
VALUES ('020', 'Com redução de base', 0, 1, 1, 0)]=] [=[
INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, DESCRICAO, OPERACAO,
  CODIGO_TIPO_TRIBUTACAO) VALUES ('50', 'Saída tributada', 'S', 1)]=]
  "UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET NOTA_COMPLEMENTO = 1 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 40"
  [=[
INSERT INTO VORTA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_PRODUTO, CFOP, CST_ICMS,
  ALIQUOTA_ICMS, ALIQUOTA_REDUCAO, CST_IPI, ALIQUOTA_IPI, CST_PIS, ALIQUOTA_PIS, CST_COFINS,
  ALIQUOTA_COFINS) VALUES (1, 2, 101, 5101, '20', 12, 10, '50', 5, '01', 1.65, '01', 7.6)]=]
  "UPDATE VORTA_FIS.EMPRESA SET DEDUZ_ICMS_PIS = 1 WHERE CODIGO_EMPRESA = 1"
  "UPDATE VORTA.CONFIG_VORTA SET METODO_PIS_COFINS = 'METODO_B'")

host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa)
host_flow_last_show(pis)
host_flow_expect_seen("The PIS base after the reopen" "\n *Base Cálculo[^\n]*: \"38,66\"\n" "${pis}")
host_flow_expect_rows("The stored PIS of the complement" [=[
SELECT I.VALOR_ICMS_NFE, I.BASE_CALCULO_PIS, I.VALOR_PIS_NFE FROM VORTA_MAT.ITEM_NOTA_SERVICO I,
 VORTA_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA
 AND N.CODIGO_EMPRESA = 1 AND N.SEQUENCIAL_NOTA_SAIDA < 80000]=] [=[
VALOR_ICMS_NFE | BASE_CALCULO_PIS | VALOR_PIS_NFE
---------------+------------------+--------------
         11.34 |            38.66 |          0.64
(1 row)
]=])
