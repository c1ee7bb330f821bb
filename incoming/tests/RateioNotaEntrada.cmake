# The note's discount and expenses spread over its items as the clerk types
# them: each item's share is its part of the products, the cents left over
# go to the largest item, each item's unit cost is its own cost net of the
# taxes it credits, and a No to losing hand-made taxes puts the values and
# the total back.
include(${CMAKE_CURRENT_LIST_DIR}/NotaEntradaReaberta.cmake)

set(nota "(SELECT SEQUENCIAL_NOTA_ENTRADA FROM VORTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 3310)")
string(CONCAT itens
  "SELECT I.DESCONTO_NOTA, I.ACRESCIMO_NOTA, I.DESPESAS_ACESSORIAS, I.VALOR_UNITARIO "
  "FROM VORTA_MAT.ITEM_ENTRADA I WHERE I.SEQUENCIAL_NOTA_ENTRADA = ${nota} "
  "ORDER BY I.SEQUENCIAL_ITEM_ENTRADA")
set(totais "SELECT TOTAL_PRODUTOS, DESCONTOS, DESPESAS_ACESSORIAS, VALOR_TOTAL FROM VORTA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 3310")

# Note 3310 typed, closed and reopened as the incoming flows leave it.
nota_entrada_reaberta()

# Its one item, 425,00 of salt, takes the whole discount of 10,00: its cost
# is 425,00 less the discount, the ICMS on 415,00 (49,80) and the PIS and
# COFINS it credits (7,01 and 32,30), over its 500 kg.
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada
              SCRIPT ${CMAKE_CURRENT_LIST_DIR}/rateio_desconto.script)
host_flow_expect_rows("The discounted item" "${itens}" "\
DESCONTO_NOTA | ACRESCIMO_NOTA | DESPESAS_ACESSORIAS | VALOR_UNITARIO
--------------+----------------+---------------------+---------------
           10 |              0 |                   0 |        0.65178
(1 row)
")

# The discount taken back to nothing gives the item its whole cost back:
# 425,00 less the ICMS on 425,00 (51,00) and the PIS and COFINS, over 500 kg.
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada
              SCRIPT ${CMAKE_CURRENT_LIST_DIR}/rateio_desconto_retirado.script)
host_flow_expect_rows("The item once the discount is withdrawn" "${itens}" "\
DESCONTO_NOTA | ACRESCIMO_NOTA | DESPESAS_ACESSORIAS | VALOR_UNITARIO
--------------+----------------+---------------------+---------------
            0 |              0 |                   0 |        0.66938
(1 row)
")

# Three items of the same salt, 333,34, 333,33 and 333,33, one unit each,
# on products of 1.000,00 without discount or expenses yet.
host_flow_sql("UPDATE VORTA_MAT.ITEM_ENTRADA SET VALOR_MERCADORIA = 333.34, VALOR_TOTAL = 333.34, VALOR_UNITARIO_ITEM = 333.34, QUANTIDADE = 1, QUANTIDADE_UND = 1, QUANTIDADE_CONVERSAO = 1, BASE_CALCULO_ICMS = 333.34, VALOR_ICMS_NFE = 40, VALOR_PIS_NFE = 5.5, VALOR_COFINS_NFE = 25.33, DESCONTO_NOTA = 0, ACRESCIMO_NOTA = 0, DESPESAS_ACESSORIAS = 0 WHERE SEQUENCIAL_NOTA_ENTRADA = ${nota}")
host_flow_sql("CREATE TABLE RATEIO_ITEM AS SELECT * FROM VORTA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = ${nota}")
host_flow_sql("UPDATE RATEIO_ITEM SET SEQUENCIAL_ITEM_ENTRADA = 9101, VALOR_MERCADORIA = 333.33, VALOR_TOTAL = 333.33, VALOR_UNITARIO_ITEM = 333.33, BASE_CALCULO_ICMS = 333.33")
host_flow_sql("INSERT INTO VORTA_MAT.ITEM_ENTRADA SELECT * FROM RATEIO_ITEM")
host_flow_sql("UPDATE RATEIO_ITEM SET SEQUENCIAL_ITEM_ENTRADA = 9102")
host_flow_sql("INSERT INTO VORTA_MAT.ITEM_ENTRADA SELECT * FROM RATEIO_ITEM")
host_flow_sql("DROP TABLE RATEIO_ITEM")
host_flow_sql("UPDATE VORTA_MAT.NOTA_ENTRADA SET TOTAL_PRODUTOS = 1000, DESCONTOS = 0, DESPESAS_ACESSORIAS = 0, VALOR_TOTAL = 1000 WHERE NOTA_ENTRADA = 3310")

# 20,00 of expenses and 10,00 of discount: shares of 6,67 and 3,33 each, the
# largest item taking the cent over (6,66) and the cent short (3,34). Each
# item costs its own value net of its credits: 333,34 - 3,33 - 39,60 (ICMS
# on 330,01) - 5,50 - 25,33 + 6,66 and 333,33 - 3,33 - 39,60 - 5,50 - 25,33
# + 6,67, both 266,24.
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada
              SCRIPT ${CMAKE_CURRENT_LIST_DIR}/rateio_despesas.script)
host_flow_expect_rows("The items' shares and unit costs" "${itens}" "\
DESCONTO_NOTA | ACRESCIMO_NOTA | DESPESAS_ACESSORIAS | VALOR_UNITARIO
--------------+----------------+---------------------+---------------
         3.34 |           6.66 |                6.66 |         266.24
         3.33 |           6.67 |                6.67 |         266.24
         3.33 |           6.67 |                6.67 |         266.24
(3 rows)
")
host_flow_expect_rows("The note with its discount and expenses" "${totais}" "\
TOTAL_PRODUTOS | DESCONTOS | DESPESAS_ACESSORIAS | VALOR_TOTAL
---------------+-----------+---------------------+------------
          1000 |        10 |                  20 |        1010
(1 row)
")
# The largest item is taxed on the shares it carries after the cents:
# 333,34 + 6,66 - 3,34, so that the bases add up to the note's 1.010,00,
# and so does the ICMS line.
host_flow_expect_rows("The items' ICMS bases" "SELECT I.BASE_CALCULO_ICMS, I.VALOR_ICMS_NFE \
FROM VORTA_MAT.ITEM_ENTRADA I WHERE I.SEQUENCIAL_NOTA_ENTRADA = ${nota} \
ORDER BY I.SEQUENCIAL_ITEM_ENTRADA" "\
BASE_CALCULO_ICMS | VALOR_ICMS_NFE
------------------+---------------
           336.66 |           40.4
           336.67 |           40.4
           336.67 |           40.4
(3 rows)
")
host_flow_expect_rows("The ICMS line on the note's value" "SELECT BASE_CALCULO, IMPOSTO_CREDITADO \
FROM VORTA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = ${nota} AND CODIGO_TIPO_IMPOSTO = 1" "\
BASE_CALCULO | IMPOSTO_CREDITADO
-------------+------------------
        1010 |             121.2
(1 row)
")

# One item's taxes changed by hand: raising the discount to 20,00 and
# answering No keeps 10,00 and the total of 1.010,00, on the screen and
# stored, and the items as they were.
host_flow_sql("UPDATE VORTA_MAT.ITEM_ENTRADA SET TRIBUTACAO_ALTERADA_MANUAL = 1 WHERE SEQUENCIAL_ITEM_ENTRADA = 9101")
host_flow_run(ON_SAME_DB EXPORT executa_nota_entrada
              SCRIPT ${CMAKE_CURRENT_LIST_DIR}/rateio_tributacao_manual.script)
host_flow_last_show(tela)
host_flow_expect_seen("The discount and the total did not go back together"
  "Descontos: \"10,00\"\n[^\n]*\n[^\n]*\n *Valor Total: \"1.010,00\"" "${tela}")
host_flow_expect_rows("The note after the No" "${totais}" "\
TOTAL_PRODUTOS | DESCONTOS | DESPESAS_ACESSORIAS | VALOR_TOTAL
---------------+-----------+---------------------+------------
          1000 |        10 |                  20 |        1010
(1 row)
")
