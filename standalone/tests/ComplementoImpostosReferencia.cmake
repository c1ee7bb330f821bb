# A complementary note takes the taxes of the referenced NF-e's item: the
# IPI and PIS/COFINS codes as their tables hold them, with their rates,
# shown on the item's pages and stored with the item.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

file(WRITE "${DB}.abre.script" "click Sair\n")
host_flow_run(EXPORT ex_nota_avulsa SCRIPT "${DB}.abre.script")
file(REMOVE "${DB}.abre.script")
host_flow_sql_row(
  [=[INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, DIFERIMENTO, CODIGO_TIPO_REDUCAO, CODIGO_TIPO_TRIBUTACAO, SUBSTITUICAO_TRIBUTARIA) VALUES ('020', 'Com redução de base', 0, 1, 1, 0)]=]
  [=[INSERT INTO VORTA_FIS.SITUACAO_TRIBUTARIA_IPI (CODIGO_SITUACAO_IPI, DESCRICAO, OPERACAO, CODIGO_TIPO_TRIBUTACAO) VALUES ('50', 'Saída tributada', 'S', 1)]=]
  "UPDATE VORTA_VEN.CATEGORIA_PEDIDO SET NOTA_COMPLEMENTO = 1 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 40"
  [=[INSERT INTO VORTA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_PRODUTO, CFOP, CST_ICMS, ALIQUOTA_ICMS, ALIQUOTA_REDUCAO, CST_IPI, ALIQUOTA_IPI, CST_PIS, ALIQUOTA_PIS, CST_COFINS, ALIQUOTA_COFINS) VALUES (1, 2, 101, 5101, '20', 12, 10, '50', 5, '01', 1.65, '01', 7.6)]=])

host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa)
host_flow_after(tela "> select PageControlComplemento IPI" 1)
host_flow_expect_seen("The IPI of the referenced item"
  "<IPI>[^\n]*\n *Situação Tributária IPI: \"50\"\n.*\"Saída tributada\".*Aliq\\.: \"5,00\"" "${tela}")
host_flow_after(tela "> select PageControlComplemento PIS" 1)
host_flow_expect_seen("The PIS of the referenced item"
  "<PIS>[^\n]*\n *Situação Tributária PIS: \"01\"\n.*Aliq\\.: \"1,6500\"" "${tela}")
host_flow_after(tela "> select PageControlComplemento COFINS" 1)
host_flow_expect_seen("The COFINS of the referenced item"
  "<COFINS>[^\n]*\n *Situação Tributária COFINS: \"01\"\n.*Aliq\\.: \"7,6000\"" "${tela}")
string(CONCAT query
  "SELECT I.CODIGO_SITUACAO_TRIBUTARIA ICMS, I.SITUACAO_TRIBUTARIA_IPI CST_IPI, I.IPI, "
  "I.SITUACAO_TRIBUTARIA_PIS CST_PIS, I.ALIQUOTA_PERCENTUAL_PIS PIS, "
  "I.SITUACAO_TRIBUTARIA_COFINS CST_COFINS, I.ALIQUOTA_PERCENTUAL_COFINS COFINS "
  "FROM VORTA_MAT.ITEM_NOTA_SERVICO I, VORTA_MAT.NOTA_SAIDA N "
  "WHERE N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA AND N.CODIGO_EMPRESA = 1")
host_flow_expect_rows("The item's taxes" "${query}" [=[
ICMS | CST_IPI | IPI | CST_PIS | PIS  | CST_COFINS | COFINS
-----+---------+-----+---------+------+------------+-------
020  | 50      |   5 | 01      | 1.65 | 01         |    7.6
(1 row)
]=])
