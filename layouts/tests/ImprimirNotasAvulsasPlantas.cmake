# The stand-alone notes of the Gorvane group's plants and of the Zolvita
# form, printed by the host on the notes it lists: each form read back at
# the places of its boxes. A long description keeps its fifty places and
# the quantity beside it whole, its figures against the box's right edge
# with a blank before the classification; a figure wider than its box takes
# the places it needs from the description, which carries them to its next
# line; Belquino's body
# ends above its totals: eighteen lines, the CIF clause among them, and a
# longer note refused before it is numbered or marked.
cmake_policy(SET CMP0007 NEW)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../host/tests/HostPrint.cmake)

set(dados "${DB}.dados")
file(REMOVE_RECURSE "${dados}")
set(ENV{XDG_DATA_HOME} "${dados}")
unset(ENV{VORTA_PRINT_COMMAND})
set(spool "${dados}/vorta/spool")

file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
execute_process(COMMAND "${SQL}" --demo "${DB}" -e "SELECT 1 FROM DUAL" RESULT_VARIABLE status
                OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "vorta-sql ended with ${status}:\n${errors}")
endif()

# The plants' companies; the notes open, with a freight the issuer pays.
host_flow_sql(
  "INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE, SIF) VALUES (4, 'Frigorifico Carvessi Ltda', 'FRIG', '4444')"
  "INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE) VALUES (5, 'Frigorifico Belquino Ltda', 'FRIG')")
host_flow_sql_row(
  "UPDATE VORTA_MAT.NOTA_SAIDA SET FRETE = 50, SITUACAO = NULL, CODIGO_EMPRESA = 5 WHERE SEQUENCIAL_NOTA_SAIDA = 80001"
  "UPDATE VORTA_MAT.NOTA_SAIDA SET FRETE = 50, SITUACAO = NULL, CODIGO_EMPRESA = 5 WHERE SEQUENCIAL_NOTA_SAIDA = 80002"
  "UPDATE VORTA_MAT.NOTA_SAIDA SET FRETE = 50, SITUACAO = NULL WHERE SEQUENCIAL_NOTA_SAIDA = 80003"
  "UPDATE VORTA_MAT.NOTA_SAIDA SET FRETE = 50, SITUACAO = NULL, CODIGO_EMPRESA = 4 WHERE SEQUENCIAL_NOTA_SAIDA = 80004"
  "UPDATE VORTA_MAT.NOTA_SAIDA SET FRETE = 50, SITUACAO = NULL WHERE SEQUENCIAL_NOTA_SAIDA = 80005")
# Belquino's notes: 17 and 18 one-line items below the demo's one.
function(itens nota ultimo)
  foreach(i RANGE 2 ${ultimo})
    math(EXPR chave "${nota} * 100 + ${i}")
    host_flow_sql("INSERT INTO VORTA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, TIPO, CODIGO_PRODUTO, SEQUENCIAL_PRODUTO, DESCRICAO, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, CODIGO_UNIDADE_MEDIDA, PESO) VALUES (${chave}, ${nota}, 'P', 101, 1, 'ITEM ${i}', 1, 10, 10, 'KG', 10)")
  endforeach()
endfunction()
itens(80001 17)
itens(80002 18)
# Gorvane's note: a description longer than its fifty places, the fiftieth
# a letter, a quantity that fills its seven and a weight its six.
host_flow_sql_row("UPDATE VORTA_MAT.ITEM_NOTA_SERVICO SET DESCRICAO = 'CARNE BOVINA TRASEIRO RESFRIADA EM PECAS EMBALADAS X VACUO ATE DEZ KG', QUANTIDADE = 123.456, PESO = 700 WHERE SEQUENCIAL_NOTA_SAIDA = 80003")

set(cif "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 50,00")
function(impressa o_que nota)
  host_flow_expect_rows("${o_que}: the note is marked printed"
    "SELECT SITUACAO FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = ${nota}" [=[
SITUACAO
--------
I
(1 row)
]=])
endfunction()

# Belquino, 17 items and the clause: eighteen body lines, the last line
# above the totals' line 39; the clause follows the items directly, as
# the blank line before it would push it onto the totals.
host_print(SAME ex_impressao_nota_avulsa_gorvane_belquino 80001 "${SCRIPT}")
host_print_expect_jobs("${spool}" 1)
host_print_expect_at("${spool}" 1 1
  2 120 "000001" # Belquino's number
  21 16 "CARNE BOVINA TRASEIRO") # Belquino's first item
host_print_expect_line("${spool}" 1 1 37 "10:101" "16:ITEM 17" "76:001" "87:KG" "92:10,00"
  "105:10,0000" "123:10,00" "133:0,0")
host_print_expect_line("${spool}" 1 1 38 "16:${cif}")
host_print_expect_at("${spool}" 1 1
  39 16 "     0,00") # Belquino's totals, nothing before them
host_print_expect_line("${spool}" 1 1 40)
host_print_expect_at("${spool}" 1 1
  41 21 "0,00") # Belquino's second line of totals
impressa("Belquino, 17 items" 80001)

# Belquino, 18 items and the clause: nineteen body lines would reach the
# totals' line. The clerk is told, nothing prints, the note stays to print.
file(WRITE "${DB}.recusa.script" "click OK\nanswer ok\n")
host_print(SAME ex_impressao_nota_avulsa_gorvane_belquino 80002 "${DB}.recusa.script")
file(REMOVE "${DB}.recusa.script")
string(FIND "${console}" "<< information: A nota possui mais itens que o permitido!" recusa)
if(recusa EQUAL -1)
  message(FATAL_ERROR "Belquino prints a body of nineteen lines:\n${console}")
endif()
host_print_expect_jobs("${spool}" 1)
host_flow_expect_rows("Belquino, 18 items: the note unmarked"
  "SELECT NOTA_SAIDA, NVL(SITUACAO, '-') SITUACAO FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 80002" [=[
NOTA_SAIDA | SITUACAO
-----------+---------
         2 | -
(1 row)
]=])

# Gorvane: the description's fifty places from column 11, the quantity's
# box of seven after them with a blank on either side, before the
# product's classification; the rest of the description on the next line.
host_flow_sql(
  "INSERT INTO VORTA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, CODIGO_CLASSIFICACAO, CODIGO_NCM, DESCRICAO) VALUES (1, '0201', '02013000', 'CARNE BOVINA')"
  "UPDATE VORTA_VEN.PRODUTO SET ID_CLASSIFICACAO_FISCAL = 1 WHERE CODIGO_PRODUTO = 101")
host_print(SAME ex_impressao_nota_avulsa_gorvane 80003 "${SCRIPT}")
host_print_expect_jobs("${spool}" 2)
host_print_expect_line("${spool}" 2 1 33 "5:101" "11:CARNE BOVINA TRASEIRO RESFRIADA EM PECAS EMBALADAS"
  "62:123,456" "70:0201" "84:KG" "97:700,00" "116:30,0000" "139:300,00" "149:0,0" "155:0,0")
host_print_expect_at("${spool}" 2 1
  34 11 " X VACUO ATE DEZ KG") # Gorvane's description continued
impressa("Gorvane" 80003)

# Carvessi: the header's number, the item's boxes, the clause under the
# item, the producer's box, the stub and the lower list.
host_print(SAME ex_impressao_nota_avulsa_gorvane_carvessi 80004 "${SCRIPT}")
host_print_expect_jobs("${spool}" 3)
host_print_expect_at("${spool}" 3 1
  3 120 "000004" # Carvessi's number
  22 6 "    101   CARNE BOVINA TRASEIRO" # Carvessi's item
  22 68 "    001       KG" # Carvessi's quantity and unit
  24 16 "${cif}" # Carvessi's CIF clause
  45 126 "400,00" # Carvessi's total
  55 5 "MERCADORIA PRODUZIDA POR Frigorifico Carvessi Lt" # Carvessi's producer
  66 90 "Valor Total: 400,00" # Carvessi's stub
  70 75 "000004") # Carvessi's lower list
impressa("Carvessi" 80004)

# Zolvita: the number condensed at the top right, the item's boxes and the
# clause at column 11.
host_print(SAME ex_ImpressaoNotaAvulsaZolvita 80005 "${SCRIPT}")
host_print_expect_jobs("${spool}" 4)
host_print_expect_at("${spool}" 4 1
  4 128 "000005" # Zolvita's number
  22 1 "  101   CARNE BOVINA TRASEIRO" # Zolvita's item
  22 93 "KG" # Zolvita's unit
  24 11 "${cif}" # Zolvita's CIF clause
  43 140 "500,00") # Zolvita's total
impressa("Zolvita" 80005)

# Gorvane, the note printed again with quantities of eight and nine places
# beside a full description: the figures end on 68 as the seven of the first
# print did, so the blank on 69 still parts them from the classification;
# the description's slice on the item line ends a blank before the figure
# and the letters it gave up open its next line, none lost, the lines below
# in their order.
host_flow_sql_row("UPDATE VORTA_MAT.ITEM_NOTA_SERVICO SET QUANTIDADE = 1234.567 WHERE SEQUENCIAL_NOTA_SAIDA = 80003")
host_print(SAME ex_impressao_nota_avulsa_gorvane 80003 "${SCRIPT}")
host_print_expect_jobs("${spool}" 5)
host_print_expect_line("${spool}" 5 1 33 "5:101" "11:CARNE BOVINA TRASEIRO RESFRIADA EM PECAS EMBALADA"
  "61:1234,567" "70:0201" "84:KG" "97:700,00" "116:30,0000" "139:300,00" "149:0,0" "155:0,0")
host_print_expect_line("${spool}" 5 1 34 "11:S X VACUO ATE DEZ KG")
host_flow_sql_row("UPDATE VORTA_MAT.ITEM_NOTA_SERVICO SET QUANTIDADE = 12345.678, DESCRICAO = RPAD('CARNE BOVINA TRASEIRO RESFRIADA EM PECAS EMBALADAS X VACUO ATE DEZ KG ', 100, 'W') WHERE SEQUENCIAL_NOTA_SAIDA = 80003")
host_print(SAME ex_impressao_nota_avulsa_gorvane 80003 "${SCRIPT}")
host_print_expect_jobs("${spool}" 6)
host_print_expect_line("${spool}" 6 1 33 "5:101" "11:CARNE BOVINA TRASEIRO RESFRIADA EM PECAS EMBALAD"
  "60:12345,678" "70:0201" "84:KG" "97:700,00" "116:30,0000" "139:300,00" "149:0,0" "155:0,0")
host_print_expect_line("${spool}" 6 1 34 "11:AS X VACUO ATE DEZ KG WWWWWWWWWWWWWWWWWWWWWWWWWWWW")
host_print_expect_line("${spool}" 6 1 35 "11:WW")
file(REMOVE_RECURSE "${dados}")
