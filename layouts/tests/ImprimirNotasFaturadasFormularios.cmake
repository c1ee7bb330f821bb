# The invoiced note of romaneio 8 printed from "Notas Faturadas" on the
# Ostravel, Quilbra, Dalverin and Amastel forms, each read back at the
# places of its boxes. The forms that print from the screen's own note
# query leave a note of a company outside the meat and soap branches to the
# forms of their own query, unnumbered and unmarked; a three-letter unit,
# an item's weight and the tax summary's observation print whole beside the
# next box, a blank column between the quantity and a weight of six
# places; an invoiced note's IPI comes from its product items.
cmake_policy(SET CMP0007 NEW)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../host/tests/HostPrint.cmake)

set(dados "${DB}.dados")
file(REMOVE_RECURSE "${dados}")
set(ENV{XDG_DATA_HOME} "${dados}")
unset(ENV{VORTA_PRINT_COMMAND})
set(spool "${dados}/vorta/spool")

host_flow_run()

# Items in boxes of three letters with IPI, a tax row whose observation
# is longer than its box (shown with the freight summary), and a company
# of another branch with a sequence of its own; the note carries the
# shipment item the own-query forms select it by.
host_flow_sql_row(
  "UPDATE VORTA_VEN.ITEM_SAIDA_PRODUTO SET CODIGO_UNIDADE_MEDIDA = 'CXA', VALOR_IPI = 30 WHERE ID_ITEM_SAIDA_PRODUTO = 5"
  "UPDATE VORTA_VEN.ITEM_SAIDA_PRODUTO SET CODIGO_UNIDADE_MEDIDA = 'CXA', VALOR_IPI = 30 WHERE ID_ITEM_SAIDA_PRODUTO = 6"
  "UPDATE VORTA_FIS.TRIBUTACAO_SAIDA SET OBSERVACAO = 'BASE REDUZIDA CONFORME DECRETO 12345 DE 2020' WHERE SEQUENCIAL_NOTA_SAIDA = 3 AND TIPO_IMPOSTO = 1"
  "UPDATE VORTA_VEN.PARAMETROS SET IMPRIME_FRETE_NOTA = 1 WHERE CODIGO_EMPRESA = 1"
  "INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE) VALUES (4, 'Comercial Quatro Ltda', 'COM')"
  "INSERT INTO VORTA_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SERIE, SEQUENCIA_NOTA) VALUES (4, '1', 500)"
  "UPDATE VORTA_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 4 WHERE SEQUENCIAL_NOTA_SAIDA = 3"
  "INSERT INTO VORTA_VEN.ITEM_ROMANEIO (SEQUENCIAL_ROMANEIO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, TIPO_ITEM, SEQUENCIAL_PEDIDO) VALUES (8, 3, 1, 1, 1, 'GE', 10)")

# The clerk opens the romaneio's invoiced notes, selects them all and
# prints them, answering the print dialog or the printer's set-up.
function(imprime exportacao resposta)
  host_flow_sql_row("UPDATE VORTA.CONFIG_VORTA SET IMPRIME_NOTA_SAIDA = '${exportacao}'")
  file(WRITE "${DB}.imprime.script" "tick grdRomaneio 3\nclick Distribuir\nclick Detalhes\n"
    "click Selecionar Todos\nclick Nota Fiscal\n${resposta}show\nclick Sair\nclick Sair\n"
    "answer yes\nclick Sair\n")
  host_flow_run(ON_SAME_DB SCRIPT "${DB}.imprime.script")
  file(REMOVE "${DB}.imprime.script")
  set(console "${console}" PARENT_SCOPE)
endfunction()
function(nota o_que esperado)
  host_flow_expect_rows("${o_que}"
    "SELECT N.NOTA_SAIDA, N.SITUACAO, S.SEQUENCIA_NOTA FROM VORTA_MAT.NOTA_SAIDA N, VORTA_MAT.NOTA_SAIDA_SEQUENCIA S WHERE N.SEQUENCIAL_NOTA_SAIDA = 3 AND S.CODIGO_EMPRESA = N.CODIGO_EMPRESA"
    "${esperado}")
endfunction()
set(intocada [=[
NOTA_SAIDA | SITUACAO | SEQUENCIA_NOTA
-----------+----------+---------------
       202 | G        |            500
(1 row)
]=])

# The other branch's note on the screen-query forms: Ostravel's job goes
# out empty, Quilbra starts none; the note keeps its number and stays to
# print, its company's sequence where it was.
imprime(ex_impressao_nota_saida_ostravel "answer ok\n")
nota("Ostravel leaves the other branch's note alone" "${intocada}")
file(GLOB textos "${spool}/*.txt")
if(textos)
  message(FATAL_ERROR "Ostravel printed the other branch's note: ${textos}")
endif()
imprime(ex_impressao_nota_saida_quilbra "")
nota("Quilbra leaves the other branch's note alone" "${intocada}")

# Dalverin, its own query: the note's IPI is its items' 60,00.
imprime(ex_impressao_nota_saida_dalverin "click OK\n")
host_print_expect_at("${spool}" 2 1
  21 1 "     101 CARNE BOVINA TRASEIRO" # Dalverin's item
  21 67 "000    CXA" # Dalverin's unit
  44 91 "       60,00") # Dalverin's IPI box
nota("Dalverin marks the note under its number" [=[
NOTA_SAIDA | SITUACAO | SEQUENCIA_NOTA
-----------+----------+---------------
       202 | I        |            500
(1 row)
]=])

# Amastel, its own query, numbers from the order's company and prints.
imprime(ex_impressao_nota_saida_amastel "click OK\n")
host_print_expect_at("${spool}" 3 1
  2 63 "XX" # Amastel's series
  21 2 "101" # Amastel's item
  21 48 "000 CXA") # Amastel's tax situation and unit

# Back in the meat-packing branch, open again: the screen-query forms. The
# boxes' lots weigh 700 and 520 kg, filling the weight's six places.
host_flow_sql_row(
  "UPDATE VORTA_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 1, SITUACAO = 'G', NOTA_SAIDA = 202 WHERE SEQUENCIAL_NOTA_SAIDA = 3"
  "INSERT INTO VORTA_VEN.ITEM_SAIDA_PRODUTO_LOTE (ID_ITEM_SAIDA_PRODUTO, ID_ITEM_SAIDA_PRODUTO_LOTE, PESO) VALUES (5, 5, 700)"
  "INSERT INTO VORTA_VEN.ITEM_SAIDA_PRODUTO_LOTE (ID_ITEM_SAIDA_PRODUTO, ID_ITEM_SAIDA_PRODUTO_LOTE, PESO) VALUES (6, 6, 520)")

# Ostravel: the unit's three letters and the quantity's figures against
# the right edge of its box, a blank column before the weight; the tax
# summary's observation cut to its twenty places, the ICMS and the rate in
# their own boxes.
imprime(ex_impressao_nota_saida_ostravel "answer ok\n")
host_print_expect_at("${spool}" 4 1
  2 88 "000003") # Ostravel's number
host_print_expect_line("${spool}" 4 1 23 "3:101" "7:CARNE BOVINA TRASEIRO" "51:000" "55:CXA"
  "61:028" "65:700,00" "75:21,90" "84:15.330,00" "94:12")
host_print_expect_line("${spool}" 4 1 24 "3:102" "7:CARNE BOVINA DIANTEIRO" "51:000" "55:CXA"
  "61:021" "65:520,00" "75:17,80" "85:9.256,00" "94:12")
host_print_expect_at("${spool}" 4 1
  53 2 "   6101     24.586,00 BASE REDUZIDA CONFOR         2.950,32     12,00") # Ostravel's tax summary

# Quilbra: the weight's seven places, then the unit value's box of ten.
host_flow_sql_row(
  "UPDATE VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'G' WHERE SEQUENCIAL_NOTA_SAIDA = 3")
imprime(ex_impressao_nota_saida_quilbra "click OK\n")
host_print_expect_at("${spool}" 5 1
  34 10 "    101   CARNE BOVINA TRASEIRO" # Quilbra's item
  34 109 " 700,00     21,90" # Quilbra's weight and unit value
  35 109 " 520,00     17,80" # Quilbra's second weight and unit value
  34 143 " 15.330,00") # Quilbra's total
file(REMOVE_RECURSE "${dados}")
