# The Tavessa and Pirulan stand-alone notes as the host prints them, on the
# fullest note: Tavessa through the printer's set-up, where a preview left
# on marks nothing and a print straight to the printer marks the note and
# numbers its titles; Pirulan through its print dialog first.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../host/tests/HostPrint.cmake)

set(dados "${DB}.dados")
file(REMOVE_RECURSE "${dados}")
set(ENV{XDG_DATA_HOME} "${dados}")
unset(ENV{VORTA_PRINT_COMMAND})
set(spool "${dados}/vorta/spool")
set(notas "SELECT SEQUENCIAL_NOTA_SAIDA, SITUACAO, NOTA_SAIDA FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA IN (90001, 90002) ORDER BY 1")
set(titulos "SELECT NUMERO_TITULO FROM VORTA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA = 90001 AND PARCELA IN (1, 13) ORDER BY PARCELA")
set(sequencia "SELECT SEQUENCIA_NOTA FROM VORTA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 2")
function(expect_marked layout)
  host_flow_expect_rows("${layout} marks the note never printed" "${notas}" [=[
SEQUENCIAL_NOTA_SAIDA | SITUACAO | NOTA_SAIDA
----------------------+----------+-----------
                90001 | I        |       1234
                90002 | I        |        777
(2 rows)
]=])
  host_flow_expect_rows("${layout} numbers its titles" "${titulos}" [=[
NUMERO_TITULO
-------------
1234-1
1234-13
(2 rows)
]=])
  host_flow_expect_rows("${layout} moves the company's sequence" "${sequencia}" [=[
SEQUENCIA_NOTA
--------------
          1234
(1 row)
]=])
endfunction()

host_print_database(${CMAKE_CURRENT_LIST_DIR}/notas_avulsas_cheias.sql)
file(WRITE "${DB}.visualizar.script" "click OK\nclick Sair\n")
host_print(SAME ex_impressao_nota_avulsa_tavessa 90001,90002 "${DB}.visualizar.script")
file(REMOVE "${DB}.visualizar.script")
host_flow_expect_seen("The set-up offers the preview ticked; the preview cannot print"
  "  \\[x\\] Visualizar\n.*> click OK\n-- TF_Configura_Impressora closed\n== Visualiza[^\n]*\\(TF_Visualiza_Impressao\\) ==\n  \\[Imprime\\] \\(disabled\\)\n.*  P[^\n]*gina 1 de 4\n")
host_flow_expect_rows("A look in the preview marks nothing" "${notas}" [=[
SEQUENCIAL_NOTA_SAIDA | SITUACAO | NOTA_SAIDA
----------------------+----------+-----------
                90001 | G        |       1234
                90002 | I        |        777
(2 rows)
]=])
host_print_expect_jobs("${spool}" 0)

host_print(SAME ex_impressao_nota_avulsa_tavessa 90001,90002 "${SCRIPT}")
expect_marked(Tavessa)
host_print_expect_jobs("${spool}" 1)
host_print_expect_at("${spool}" 1 1
  6 52 "XX"  6 70 "001234"
  14 2 "11 - Casa de Carnes Central Ltda"  14 53 "04.252.011/0001-10"  14 73 "30/11/2026"
  16 2 "Rua Artur Machado"  16 49 "Centro"  16 62 "38010-000"  18 2 "Uberaba"  18 49 "MG"
  21 8 "01/12/2026"  21 21 "1.000,50"  21 34 "02/12/2026"  21 47 "2.000,50"
  21 60 "03/12/2026"  21 73 "3.000,50"  24 60 "12/12/2026"  24 72 "12.000,50"
  25 4 "101 P01-56789a"  25 32 "5101"  25 40 "000 KG"  25 48 "001,5"  25 59 "10,12"
  25 69 "100,25 12"  29 8 "89c123456789d123456789e123456789"  33 8 "f123456789g123456789h123456789i1"
  34 28 "A TRANSPORTAR....    1.001,00"
  39 8 "S01-56789a"  40 8 "S02-56789a123456789b1234567"  42 8 "56789f"
  43 8 "Imposto de Renda Retido na Fonte 15,00"  44 8 "S03-56789a"
  45 28 "A TRANSPORTAR....    1.200,00"  42 70 "******"  44 70 "******"
  47 2 "**********"  56 71 "**********"  69 71 "001234")
host_print_expect_at("${spool}" 1 2
  25 8 "DE TRANSPORTE ..... 1.001,00"  26 8 "23456789j123456789k123456789l123"
  30 4 "101 P05-56789a"  35 67 "1.000,25 12"  36 28 "A TRANSPORTAR....    5.502,50"
  39 2 "DE TRANSPORTE ..... 1.200,00"  40 8 "S04-56789a"
  41 8 "Imposto de Renda Retido na Fonte 18,00"  43 28 "A TRANSPORTAR....    1.650,00")
host_print_expect_at("${spool}" 1 3
  25 8 "DE TRANSPORTE ..... 5.502,50"  29 4 "101 P14-56789a"  29 67 "1.400,25 12"
  36 2 "CORPO6789a"  37 2 "6789j"  39 2 "DE TRANSPORTE ..... 1.650,00"  41 8 "S07-56789a"
  42 75 "25,00"  44 72 "2.300,00"
  47 5 "3.300,00"  47 24 "501,00"  47 71 "10.503,50"
  49 7 "150,50"  49 41 "20,25"  49 55 "31,50"  49 71 "23.456,78"
  52 2 "Transportes Rodovia Ltda"  52 50 "2"  52 53 "ABC1D23"  52 65 "07.526.557/0001-00"
  54 2 "Av. das Cargas, 50"  54 44 "Uberaba"  54 62 "MG"
  56 6 "37"  56 19 "CAIXAS"  56 33 "MARCAX"  56 59 "1234,50"  56 73 "1100,25"
  59 2 "GRP40-789a"  62 2 "123456789v"  63 2 "GRP41-789a"
  69 24 "11 - Casa de Carnes Central Ltda"  69 59 "23456,78"  69 71 "001234")
# The note printed before keeps its number and its marks.
host_print_expect_at("${spool}" 1 4  6 70 "000777"  25 4 "101 P01-56789a12"  47 75 "99,99")

host_print_database(${CMAKE_CURRENT_LIST_DIR}/notas_avulsas_cheias.sql)
file(WRITE "${DB}.dialogo.script" "answer ok\nclick Visualizar\nclick OK\n")
host_print(SAME ex_impressao_nota_avulsa_pirulan 90001,90002 "${DB}.dialogo.script")
file(REMOVE "${DB}.dialogo.script")
host_flow_expect_seen("Pirulan asks for the printer, then shows the set-up"
  "<< TPrintDialog\n   answers: ok, cancel\n> answer ok\n== Configura[^\n]*\\(TF_Configura_Impressora\\) ==\n")
expect_marked(Pirulan)
host_print_expect_jobs("${spool}" 2)
host_print_expect_at("${spool}" 2 1
  4 110 "XX"  4 155 "001234"
  11 2 "NAT5101-9a123456789b123456789c123456789d"  11 62 "5.101"
  15 2 "11 - Casa de Carnes Central Ltda"  15 110 "04.252.011/0001-10"  15 151 "30/11/2026"
  17 90 "Centro"  17 130 "38010-000"  20 103 "MG"
  25 54 "1.000,50"  25 90 "01/12/2026"  25 122 "2.000,50"  25 149 "02/12/2026"
  30 53 "11.000,50"  30 121 "12.000,50"
  31 3 "101"  31 11 "P01-56789a"  31 76 "1,250"  31 93 "000"  31 100 "KG"  31 105 "001,5"
  31 126 "10,12"  31 149 "100,25"  31 160 "12"
  40 28 "A TRANSPORTAR....    1.001,00"  45 8 "S01-56789a"
  49 8 "Imposto de Renda Retido na Fonte 15,00"  51 28 "A TRANSPORTAR....    1.200,00"
  60 3 "**********"  72 150 "**********"
  90 80 "Casa de Carnes Central"  90 132 "ABC1D23"  90 151 "001234")
host_print_expect_at("${spool}" 2 3
  31 8 "DE TRANSPORTE ..... 5.502,50"  35 147 "1.400,25"
  38 1 "CORPO6789a"  40 1 "123456789e"  41 1 "GRP40-789a"  44 1 "GRP41-789a"
  45 2 "DE TRANSPORTE ..... 1.650,00"  47 8 "S07-56789a"
  60 5 "3.300,00"  60 44 "501,00"  60 146 "10.503,50"
  63 7 "150,50"  63 65 "20,25"  63 115 "31,50"  63 146 "23.456,78"
  67 2 "Transportes Rodovia Ltda"  67 89 "2"  67 105 "ABC1D23"  67 135 "07.526.557/0001-00"
  72 6 "37"  72 30 "CAIXAS"  72 50 "MARCAX"  72 93 "1234,50"  72 153 "1100,25"
  82 26 "ADIC56789a"  83 26 "123456789g"  90 151 "001234")
file(REMOVE_RECURSE "${dados}")
