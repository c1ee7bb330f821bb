# The Amastel stand-alone note as the host prints it, on the fullest note,
# and its hand-over to the Nirvel form (company 3) and the Galdrin form
# (company 7). The note never printed draws its number from its company's
# sequence, its titles take it and the note is marked; with the set-up's
# preview ticked, another workstation saves on that sequence while the
# clerk reads the preview, and reads the note marked already.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../host/tests/HostPrint.cmake)

set(dados "${DB}.dados")
file(REMOVE_RECURSE "${dados}")
set(ENV{XDG_DATA_HOME} "${dados}")
unset(ENV{VORTA_PRINT_COMMAND})
set(spool "${dados}/vorta/spool")
set(fixture ${CMAKE_CURRENT_LIST_DIR}/notas_avulsas_cheias.sql)
set(notas "SELECT SEQUENCIAL_NOTA_SAIDA, SITUACAO, NOTA_SAIDA, NVL(UF, '-') UF FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA IN (90001, 90002) ORDER BY 1")
# The marks of a run whose note never printed took `numero` of company
# `empresa`: the note, its first title and the company's sequence.
function(expect_numbered what empresa numero)
  string(LENGTH "${numero}" digits)
  set(pad "")
  if(digits LESS 10)
    math(EXPR n "10 - ${digits}")
    string(REPEAT " " ${n} pad)
  endif()
  host_flow_expect_rows("${what} marks the note never printed" "SELECT SEQUENCIAL_NOTA_SAIDA, SITUACAO, NOTA_SAIDA FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA IN (90001, 90002) ORDER BY 1" "\
SEQUENCIAL_NOTA_SAIDA | SITUACAO | NOTA_SAIDA
----------------------+----------+-----------
                90001 | I        | ${pad}${numero}
                90002 | I        |        777
(2 rows)
")
  host_flow_expect_rows("${what} numbers the titles and moves the sequence"
    "SELECT T.NUMERO_TITULO FROM VORTA_FIN.TITULO_RECEBER T, VORTA_MAT.NOTA_SAIDA_SEQUENCIA S WHERE T.SEQUENCIAL_NOTA_SAIDA = 90001 AND T.PARCELA = 1 AND S.CODIGO_EMPRESA = ${empresa} AND S.SEQUENCIA_NOTA = ${numero}" "\
NUMERO_TITULO
-------------
${numero}-1
(1 row)
")
endfunction()

# Amastel with its preview: the run is committed before the preview opens.
host_print_database(${fixture})
host_print_waiting(ex_impressao_nota_avulsa_amastel 90001,90002
  BEFORE "click Visualizar\nclick OK\n"
  SEEN "== Visualiza[^\n]*\\(TF_Visualiza_Impressao\\) ==\n  \\[Imprime\\]\n"
  WRITE "UPDATE VORTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = SEQUENCIA_NOTA WHERE CODIGO_EMPRESA = 2"
  QUERY "${notas}"
  AFTER "click Imprime\n")
host_flow_expect_seen("The other workstation saves on the sequence while the preview is open"
  "^1 row\\(s\\) affected\n$" "${other_write}")
host_flow_expect_seen("While the preview is open the other workstation reads the note numbered"
  "\n +90001 \\| I +\\| +101 \\| MG\n +90002 \\| I +\\| +777 \\| -\n" "${other_read}")
expect_numbered(Amastel 2 101)
host_print_expect_jobs("${spool}" 1)
host_print_expect_at("${spool}" 1 1
  2 63 "XX"  7 1 "NAT5101-9a123456789b12345"  7 33 "5101"
  10 2 "Casa de Carnes Central Ltda"  10 63 "04.252.011/0001-10"  10 86 "30/11/2026"
  12 48 "Centro"  12 73 "38010-000"  14 59 "MG"
  17 2 "101-1"  17 17 "01/12/2026"  17 38 "1.000,50"  17 50 "101-3"  17 85 "3.000,50"
  18 2 "101-2"  18 50 "101-4"  18 85 "4.000,50"
  22 3 "101 P01-56789a"  22 48 "000 KG 001,5"  22 66 "10,1234"  22 83 "100,25"  22 94 "12"
  24 3 "101 P03-56789a123456789b123456789c123456"  25 7 "789d123456789e123456789f"
  30 7 "56789o123456789p123456789q123456789r"  34 3 "101 P08-56789a"
  35 28 "A TRANSPORTAR....    3.602,00"  42 8 "******"  51 85 "*******"  63 5 "101")
host_print_expect_at("${spool}" 1 2
  2 86 "000101"  7 1 "5101-NAT5101-9a123456789b"  22 1 "DE TRANSPORTE ..... 3.602,00"
  23 3 "101 P09-56789a"  28 81 "1.400,25"  29 7 "S01-56789a"  29 84 "50,00"
  34 7 "S05-56789a"  35 28 "A TRANSPORTAR....    12.153,50")
host_print_expect_at("${spool}" 1 3
  2 86 "000101"  22 1 "DE TRANSPORTE ..... 12.153,50"  24 7 "S07-56789a"
  36 7 "CORPO6789a"  39 7 "123456789b"
  42 8 "3.300,00"  42 24 "501,00"  42 82 "12.345,67"
  44 8 "150,50"  44 50 "20,25"  44 70 "31,50"  44 82 "23.456,78"
  47 4 "Transportes Rodovia Ltda"  47 58 "2 ABC1D23"  47 75 "07.526.557/0001-00"
  51 10 "37"  51 20 "CAIXAS"  51 72 "1234,500"  51 85 "1100,250"
  54 1 "ADIC56789a123456789b123456789c123456789d12"  57 1 "789m")
# The note printed before keeps its number and shows none.
host_print_expect_at("${spool}" 1 4  2 63 "XX"  22 3 "101 P01-56789a12")

# Nirvel: company 3's notes, every line one up, services from form line 34.
host_print_database(${fixture})
host_flow_sql("UPDATE VORTA_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 3 WHERE SEQUENCIAL_NOTA_SAIDA IN (90001, 90002)")
host_print(SAME ex_impressao_nota_avulsa_amastel 90001,90002 "${SCRIPT}")
expect_numbered(Nirvel 3 301)
host_print_expect_jobs("${spool}" 2)
host_print_expect_at("${spool}" 2 1
  1 63 "XX"  6 1 "NAT5101-9a123456789b12345"  9 2 "Casa de Carnes Central Ltda"
  16 2 "301-1"  16 38 "1.000,50"  17 2 "301-2"  17 50 "301-3"  18 50 "301-4"  18 85 "4.000,50"
  21 3 "101 P01-56789a"  27 7 "3456789h123456789i123456789j12345678"
  28 28 "A TRANSPORTAR....    1.001,00"  35 82 "*****"  37 82 "*****"  62 5 "301")
host_print_expect_at("${spool}" 2 3
  1 86 "000301"  21 1 "DE TRANSPORTE ..... 5.502,50"  25 3 "101 P14-56789a"
  26 28 "A TRANSPORTAR....    11.703,50"  35 2 "S01-56789a"
  36 2 "S02-56789a123456789b123456789c123456789d123456789e123456789f"  37 2 "S03-56789a")
host_print_expect_at("${spool}" 2 5
  21 1 "DE TRANSPORTE ..... 12.453,50"  29 7 "CORPO6789a"  35 2 "S07-56789a"
  36 82 "115,00"  38 82 "2.300,00"
  41 8 "3.300,00"  41 82 "10.503,50"  43 82 "12.345,67"
  53 2 "RETENCAO CONFORME LEI 10833/2003"  54 2 "INSS retido 11,00%"  54 27 "44,00")

# Galdrin: company 7's notes, nineteen rows a page, no note number.
host_print_database(${fixture})
host_flow_sql("UPDATE VORTA_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 7 WHERE SEQUENCIAL_NOTA_SAIDA IN (90001, 90002)")
host_print(SAME ex_impressao_nota_avulsa_amastel 90001,90002 "${SCRIPT}")
expect_numbered(Galdrin 7 1000001)
host_print_expect_jobs("${spool}" 3)
host_print_expect_at("${spool}" 3 1
  8 2 "NAT5101-9a123456789b12345"  8 30 "5101"  11 2 "Casa de Carnes Central Ltda"
  11 62 "04.252.011/0001-10"  13 53 "Centro"  15 58 "MG"
  18 14 "P01-56789a"  18 59 "001,5"  18 70 "10,1234"  18 85 "100,25"
  26 14 "123456789q123456789r123456789s123456789t"  36 14 "P14-56789a"  36 83 "1.400,25"
  37 28 "A TRANSPORTAR....    10.503,50"  43 2 "**********")
host_print_expect_at("${spool}" 3 2
  18 28 "DE TRANSPORTE ..... 10.503,50"  19 14 "S01-56789a"  26 14 "S07-56789a"
  38 5 "CORPO6789a"  41 5 "123456789b"  43 6 "500,00"  43 21 "25,00"  43 75 "23.456,78"
  46 2 "Transportes Rodovia Ltda"  46 56 "2"  46 59 "ABC1D23"  46 77 "07.526.557/0001-00"
  50 6 "37"  50 15 "CAIXAS"  50 71 "1234,500"  50 86 "1100,250"
  52 2 "ADIC56789a123456789b123456789c123456789d12"  55 2 "789m")
file(REMOVE_RECURSE "${dados}")
