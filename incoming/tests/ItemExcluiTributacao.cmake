# The note's automatic tax lines are those of the items it has: an item
# deleted takes its ICMS, PIS and COFINS out of them, and a tax line the
# clerk wrote by hand stays.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

set(sai "${DB}.sai.script")
file(WRITE "${sai}" "click Sair\n")
host_flow_run(EXPORT executa_nota_entrada SCRIPT "${sai}")
# The new item takes the CFOP and ICMS situation of item 9001.
host_flow_sql_row(
  "UPDATE VORTA_MAT.ITEM_ENTRADA SET CODIGO_NATUREZA_OPERACAO = 1101, CODIGO_SITUACAO_TRIBUTARIA = '000' WHERE SEQUENCIAL_ITEM_ENTRADA = 9001"
  "INSERT INTO VORTA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO, ORIGEM) VALUES (90, 501, 5, 1, 100, 2, 2, 'M')")
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada)
host_flow_after(exclusao "> click Exclui Item" 1)
host_flow_expect_seen("The deletion asked and done"
  "^<< confirmation: Deseja excluir todos os registros selecionados\\?\n[^\n]*\n> answer yes\n> show\n"
  "${exclusao}")
host_flow_expect_rows("Note 501's items"
  "SELECT SEQUENCIAL_ITEM_ENTRADA FROM VORTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 501" [=[
SEQUENCIAL_ITEM_ENTRADA
-----------------------
                   9001
(1 row)
]=])
host_flow_expect_rows("Note 501's tax lines after the deletion"
  "SELECT CODIGO_TIPO_IMPOSTO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO, ORIGEM FROM VORTA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 501 ORDER BY ORIGEM, CODIGO_TIPO_IMPOSTO" [=[
CODIGO_TIPO_IMPOSTO | BASE_CALCULO | ALIQUOTA | IMPOSTO_CREDITADO | ORIGEM
--------------------+--------------+----------+-------------------+-------
                  1 |            0 |        0 |                 0 | A
                  5 |          100 |        2 |                 2 | M
(2 rows)
]=])
