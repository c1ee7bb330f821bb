# The Dalverin stand-alone note as the host prints it, on the fullest note:
# no dialog at all, the job straight to the printer; each note of the run
# takes the number after the one before, and the notes are marked printed
# under series U with their titles and the company's sequence as they were.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../host/tests/HostPrint.cmake)

set(dados "${DB}.dados")
file(REMOVE_RECURSE "${dados}")
set(ENV{XDG_DATA_HOME} "${dados}")
unset(ENV{VORTA_PRINT_COMMAND})
set(spool "${dados}/vorta/spool")

host_print_database(${CMAKE_CURRENT_LIST_DIR}/notas_avulsas_cheias.sql)
host_print(SAME ex_impressao_nota_avulsa_dalverin 90001,90002 "${SCRIPT}")
host_flow_expect_seen("No dialog waits for the clerk" "^[^=<]*$")
host_flow_expect_rows("Both notes are marked under series U"
  "SELECT SEQUENCIAL_NOTA_SAIDA, SITUACAO, NOTA_SAIDA, SERIE FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA IN (90001, 90002) ORDER BY 1" [=[
SEQUENCIAL_NOTA_SAIDA | SITUACAO | NOTA_SAIDA | SERIE
----------------------+----------+------------+------
                90001 | I        |       1234 | U
                90002 | I        |        777 | U
(2 rows)
]=])
host_flow_expect_rows("The titles and the company's sequence are left as they were"
  "SELECT T.NUMERO_TITULO, S.SEQUENCIA_NOTA FROM VORTA_FIN.TITULO_RECEBER T, VORTA_MAT.NOTA_SAIDA_SEQUENCIA S WHERE T.SEQUENCIAL_NOTA_SAIDA = 90001 AND T.PARCELA = 1 AND S.CODIGO_EMPRESA = 2" [=[
NUMERO_TITULO | SEQUENCIA_NOTA
--------------+---------------
90001-1       |            100
(1 row)
]=])
host_print_expect_jobs("${spool}" 1)
host_print_expect_at("${spool}" 1 1
  2 90 "X"  3 124 "1234"  7 2 "NAT5101-9a123456789b12345"  7 47 "5101"
  10 2 "Casa de Carnes Central Ltda"  10 90 "04.252.011/0001-10"  10 125 "30/11/2026"
  12 2 "Rua Artur Machado"  12 65 "Centro"  12 104 "38010-000"  14 84 "MG"
  17 2 "90001-1"  17 24 "01/12/2026"  17 57 "1.000,50"  17 70 "90001-2"  17 89 "02/12/2026"
  17 121 "2.000,50"  20 70 "90001-8"  20 121 "8.000,50"
  21 6 "101 P01-56789a"  21 67 "000"  21 74 "KG"  21 86 "1,50"  21 100 "10,1234"
  21 123 "100,25"  21 134 "12%"  23 6 "101 P03-56789a123456789b123456789c123456789d123456789e"
  24 10 "123456789f"  28 10 "123456789p123456789q123456789r123456789s123456789t"
  34 121 "1.000,25"  36 28 "A TRANSPORTAR....    5.502,50"
  42 14 "******"  51 127 "*******"  63 124 "1234")
host_print_expect_at("${spool}" 1 2
  7 2 "NAT5101-9a123456789b123456789c"  20 10 "DE TRANSPORTE .....  5.502,50"
  24 6 "101 P14-56789a"  25 10 "S01-56789a"  25 124 "50,00"  27 10 "123456789f"
  32 10 "S07-56789a"  35 28 "A TRANSPORTAR....    12.803,50")
host_print_expect_at("${spool}" 1 3
  20 10 "DE TRANSPORTE .....  12.803,50"
  21 7 "GRP40-789a123456789b123456789c123456789d123456789e12345"  22 7 "6789f"
  24 7 "GRP41-789a"  25 7 "6789f"
  36 7 "CORPO6789a"  39 7 "123456789b"
  42 17 "3.300,00"  42 44 "501,00"  42 126 "12.345,67"
  44 19 "150,50"  44 99 "7,50"  44 126 "23.456,78"
  47 2 "Transportes Rodovia Ltda"  47 81 "2"  47 85 "ABC1D23"  47 107 "07.526.557/0001-00"
  49 64 "Uberaba"  49 101 "MG"  51 4 "37"  51 21 "CAIXAS"  51 103 "1.234,500"  51 126 "1.100,250"
  63 124 "1234")
# The note after takes the next number.
host_print_expect_at("${spool}" 1 4  3 124 "1235"  21 6 "101 P01-56789a12"  63 124 "1235")
file(REMOVE_RECURSE "${dados}")
