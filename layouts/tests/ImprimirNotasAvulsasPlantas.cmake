# The stand-alone notes of the Gorvane group's plants and of the Zolvita
# form, printed by the host on the notes it lists: each form read back at
# the places of its boxes. A long description keeps its fifty places and
# the quantity beside it whole; Belquino takes a body of twenty lines, and
# its CIF clause stands on the free line below the tax totals, never
# through them.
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
# Belquino's notes: 17 and 19 one-line items below the demo's one.
function(itens nota ultimo)
  foreach(i RANGE 2 ${ultimo})
    math(EXPR chave "${nota} * 100 + ${i}")
    host_flow_sql("INSERT INTO VORTA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, TIPO, CODIGO_PRODUTO, SEQUENCIAL_PRODUTO, DESCRICAO, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, CODIGO_UNIDADE_MEDIDA, PESO) VALUES (${chave}, ${nota}, 'P', 101, 1, 'ITEM ${i}', 1, 10, 10, 'KG', 10)")
  endforeach()
endfunction()
itens(80001 17)
itens(80002 19)
# Gorvane's note: a description longer than its fifty places, the fiftieth
# a letter, and a quantity that fills its seven.
host_flow_sql_row("UPDATE VORTA_MAT.ITEM_NOTA_SERVICO SET DESCRICAO = 'CARNE BOVINA TRASEIRO RESFRIADA EM PECAS EMBALADAS X VACUO ATE DEZ KG', QUANTIDADE = 123.456 WHERE SEQUENCIAL_NOTA_SAIDA = 80003")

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

# Belquino, 17 items: the blank line below them falls on the totals' line
# 39, the clause on line 40, between the two lines of totals.
host_print(SAME ex_impressao_nota_avulsa_gorvane_belquino 80001 "${SCRIPT}")
host_print_expect_jobs("${spool}" 1)
host_print_expect_at("${spool}" 1 1
  2 120 "000001" # Belquino's number
  37 16 "ITEM 17" # Belquino's seventeenth item
  39 16 "     0,00" # Belquino's totals, nothing before them
  40 16 "${cif}" # Belquino's CIF clause below the totals
  41 21 "0,00") # Belquino's second line of totals
impressa("Belquino, 17 items" 80001)

# Belquino, 19 items and the clause: twenty body lines, printed and marked.
host_print(SAME ex_impressao_nota_avulsa_gorvane_belquino 80002 "${SCRIPT}")
string(FIND "${console}" "A nota possui mais itens" recusa)
if(NOT recusa EQUAL -1)
  message(FATAL_ERROR "Belquino refuses a body of twenty lines:\n${console}")
endif()
host_print_expect_jobs("${spool}" 2)
host_print_expect_at("${spool}" 2 1
  21 16 "CARNE BOVINA TRASEIRO" # Belquino's first item
  38 16 "ITEM 18" # Belquino's eighteenth item
  40 16 "${cif}") # Belquino's CIF clause as the twentieth line
impressa("Belquino, 19 items" 80002)

# Gorvane: the description's fifty places from column 11, the quantity's
# box of seven after them, the rest of the description on the next line.
host_print(SAME ex_impressao_nota_avulsa_gorvane 80003 "${SCRIPT}")
host_print_expect_jobs("${spool}" 3)
host_print_expect_at("${spool}" 3 1
  33 1 "    101   CARNE BOVINA TRASEIRO RESFRIADA EM PECAS EMBALADAS123,456" # Gorvane's item line
  34 11 " X VACUO ATE DEZ KG") # Gorvane's description continued
impressa("Gorvane" 80003)

# Carvessi: the header's number, the item's boxes, the clause under the
# item, the producer's box, the stub and the lower list.
host_print(SAME ex_impressao_nota_avulsa_gorvane_carvessi 80004 "${SCRIPT}")
host_print_expect_jobs("${spool}" 4)
host_print_expect_at("${spool}" 4 1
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
host_print_expect_jobs("${spool}" 5)
host_print_expect_at("${spool}" 5 1
  4 128 "000005" # Zolvita's number
  22 1 "  101   CARNE BOVINA TRASEIRO" # Zolvita's item
  22 93 "KG" # Zolvita's unit
  24 11 "${cif}" # Zolvita's CIF clause
  43 140 "500,00") # Zolvita's total
impressa("Zolvita" 80005)
file(REMOVE_RECURSE "${dados}")
