# A discount typed and given up leaves the items as the note has them: no
# share of it, their ICMS bases whole, the note's tax line on its 1.000,00.
# Items left carrying a discount the note does not are put right by typing
# the note's own value again.
include(${CMAKE_CURRENT_LIST_DIR}/NotaEntradaReaberta.cmake)

set(nota "(SELECT SEQUENCIAL_NOTA_ENTRADA FROM VORTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 3310)")
string(CONCAT itens
  "SELECT I.DESCONTO_NOTA, I.BASE_CALCULO_ICMS, I.VALOR_ICMS_NFE, I.VALOR_UNITARIO "
  "FROM VORTA_MAT.ITEM_ENTRADA I WHERE I.SEQUENCIAL_NOTA_ENTRADA = ${nota} "
  "ORDER BY I.SEQUENCIAL_ITEM_ENTRADA")
string(CONCAT linha_icms
  "SELECT BASE_CALCULO, IMPOSTO_CREDITADO FROM VORTA_MAT.TRIBUTACAO_ENTRADA "
  "WHERE SEQUENCIAL_NOTA_ENTRADA = ${nota} AND CODIGO_TIPO_IMPOSTO = 1")
set(totais "SELECT TOTAL_PRODUTOS, DESCONTOS, VALOR_TOTAL FROM VORTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 3310")

# Note 3310 typed, closed and reopened as the incoming flows leave it, then
# three items of the same salt, 333,34, 333,33 and 333,33, one unit each,
# on products of 1.000,00 without discount.
nota_entrada_reaberta()
host_flow_sql("UPDATE VORTA_MAT.ITEM_ENTRADA SET VALOR_MERCADORIA = 333.34, VALOR_TOTAL = 333.34, VALOR_UNITARIO_ITEM = 333.34, QUANTIDADE = 1, QUANTIDADE_UND = 1, QUANTIDADE_CONVERSAO = 1, BASE_CALCULO_ICMS = 333.34, VALOR_ICMS_NFE = 40, VALOR_PIS_NFE = 5.5, VALOR_COFINS_NFE = 25.33, DESCONTO_NOTA = 0, ACRESCIMO_NOTA = 0, DESPESAS_ACESSORIAS = 0 WHERE SEQUENCIAL_NOTA_ENTRADA = ${nota}")
host_flow_sql("CREATE TABLE RATEIO_ITEM AS SELECT * FROM VORTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = ${nota}")
host_flow_sql("UPDATE RATEIO_ITEM SET SEQUENCIAL_ITEM_ENTRADA = 9101, VALOR_MERCADORIA = 333.33, VALOR_TOTAL = 333.33, VALOR_UNITARIO_ITEM = 333.33, BASE_CALCULO_ICMS = 333.33")
host_flow_sql("INSERT INTO VORTA_MAT.ITEM_ENTRADA SELECT * FROM RATEIO_ITEM")
host_flow_sql("UPDATE RATEIO_ITEM SET SEQUENCIAL_ITEM_ENTRADA = 9102")
host_flow_sql("INSERT INTO VORTA_MAT.ITEM_ENTRADA SELECT * FROM RATEIO_ITEM")
host_flow_sql("DROP TABLE RATEIO_ITEM")
host_flow_sql("UPDATE VORTA_MAT.NOTA_ENTRADA SET TOTAL_PRODUTOS = 1000, DESCONTOS = 0, DESPESAS_ACESSORIAS = 0, VALOR_TOTAL = 1000 WHERE NOTA_ENTRADA = 3310")
host_flow_sql("UPDATE VORTA_MAT.ITEM_ENTRADA SET VALOR_UNITARIO = 0 WHERE SEQUENCIAL_NOTA_ENTRADA = ${nota}")

# The discount given up: every item whole again, each unit cost its own
# value net of its credits (333,34 - 40,00 - 5,50 - 25,33 and 333,33 -
# 40,00 - 5,50 - 25,33), and the ICMS line on the note's 1.000,00.
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada
              SCRIPT ${CMAKE_CURRENT_LIST_DIR}/rateio_desistido.script)
host_flow_expect_rows("The items after the discount was given up" "${itens}" "\
DESCONTO_NOTA | BASE_CALCULO_ICMS | VALOR_ICMS_NFE | VALOR_UNITARIO
--------------+-------------------+----------------+---------------
            0 |            333.34 |             40 |         262.51
            0 |            333.33 |             40 |          262.5
            0 |            333.33 |             40 |          262.5
(3 rows)
")
host_flow_expect_rows("The ICMS line after the discount was given up" "${linha_icms}" "\
BASE_CALCULO | IMPOSTO_CREDITADO
-------------+------------------
        1000 |               120
(1 row)
")
host_flow_expect_rows("The note as it was" "${totais}" "\
TOTAL_PRODUTOS | DESCONTOS | VALOR_TOTAL
---------------+-----------+------------
          1000 |         0 |        1000
(1 row)
")

# Items that kept a discount of 10,00 the note never got (an earlier
# apportionment given up): typing the note's 0,00 again shares nothing.
host_flow_sql("UPDATE VORTA_MAT.ITEM_ENTRADA SET DESCONTO_NOTA = 3.33, BASE_CALCULO_ICMS = 330, VALOR_ICMS_NFE = 39.6 WHERE SEQUENCIAL_NOTA_ENTRADA = ${nota}")
host_flow_sql("UPDATE VORTA_MAT.ITEM_ENTRADA SET DESCONTO_NOTA = 3.34, BASE_CALCULO_ICMS = 330 WHERE SEQUENCIAL_NOTA_ENTRADA = ${nota} AND VALOR_TOTAL = 333.34")
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada
              SCRIPT ${CMAKE_CURRENT_LIST_DIR}/rateio_desconto_reaplicado.script)
host_flow_expect_rows("The items once the note's value was typed again" "${itens}" "\
DESCONTO_NOTA | BASE_CALCULO_ICMS | VALOR_ICMS_NFE | VALOR_UNITARIO
--------------+-------------------+----------------+---------------
            0 |            333.34 |             40 |         262.51
            0 |            333.33 |             40 |          262.5
            0 |            333.33 |             40 |          262.5
(3 rows)
")
host_flow_expect_rows("The ICMS line once the note's value was typed again" "${linha_icms}" "\
BASE_CALCULO | IMPOSTO_CREDITADO
-------------+------------------
        1000 |               120
(1 row)
")
