# The Jolvent stand-alone note as the host prints it, on the fullest note:
# the print dialog, then the preview the layout always shows, the products'
# and the services' areas each carried over to the next page. The note is
# marked and its titles numbered before the preview opens, so another
# workstation saves while the clerk reads it.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../host/tests/HostPrint.cmake)

set(dados "${DB}.dados")
file(REMOVE_RECURSE "${dados}")
set(ENV{XDG_DATA_HOME} "${dados}")
unset(ENV{VORTA_PRINT_COMMAND})
set(spool "${dados}/vorta/spool")
set(notas "SELECT N.SEQUENCIAL_NOTA_SAIDA, N.SITUACAO, N.NOTA_SAIDA, MIN(T.NUMERO_TITULO) TITULO FROM VORTA_MAT.NOTA_SAIDA N, VORTA_FIN.TITULO_RECEBER T WHERE N.SEQUENCIAL_NOTA_SAIDA = 90001 AND T.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA AND T.PARCELA = 1 GROUP BY N.SEQUENCIAL_NOTA_SAIDA, N.SITUACAO, N.NOTA_SAIDA")
set(marcada [=[
SEQUENCIAL_NOTA_SAIDA | SITUACAO | NOTA_SAIDA | TITULO
----------------------+----------+------------+-------
                90001 | I        |       1234 | 1234-1
(1 row)
]=])

host_print_database(${CMAKE_CURRENT_LIST_DIR}/notas_avulsas_cheias.sql)
host_print_waiting(ex_impressao_nota_avulsa_jolvent 90001,90002
  BEFORE "answer ok\n"
  SEEN "== Visualiza[^\n]*\\(TF_Visualiza_Impressao\\) ==\n  \\[Imprime\\]\n"
  WRITE "UPDATE VORTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = SEQUENCIA_NOTA WHERE CODIGO_EMPRESA = 2"
  QUERY "${notas}"
  AFTER "click Imprime\n")
host_flow_expect_seen("The print dialog, then the preview of the three pages"
  "<< TPrintDialog\n   answers: ok, cancel\n> answer ok\n== Visualiza[^\n]*\\(TF_Visualiza_Impressao\\) ==\n  \\[Imprime\\]\n.*  P[^\n]*gina 1 de 3\n")
host_flow_expect_seen("The other workstation saves on the sequence while the preview is open"
  "^1 row\\(s\\) affected\n$" "${other_write}")
if(NOT other_read STREQUAL marcada)
  message(FATAL_ERROR "While the preview is open the other workstation reads:\n${other_read}expected:\n${marcada}")
endif()
host_flow_expect_rows("The note is marked, its number kept" "${notas}" "${marcada}")
host_flow_expect_rows("The company's sequence is left as it was"
  "SELECT SEQUENCIA_NOTA FROM VORTA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 2" [=[
SEQUENCIA_NOTA
--------------
           100
(1 row)
]=])
host_print_expect_jobs("${spool}" 1)
host_print_expect_at("${spool}" 1 1
  3 86 "001234"  4 63 "XX"  11 1 "5101-NAT5101-9a123456789b12345"  11 33 "5101"
  14 2 "Casa de Carnes Central Ltda"  14 63 "04.252.011/0001-10"  14 86 "30/11/2026"
  16 49 "Centro"  16 73 "38010-000"  18 59 "MG"
  21 1 "Condicao.:"  21 28 "01/12/2026"  21 41 "1.000,50"  21 51 "03/12/2026"
  21 74 "05/12/2026"  21 87 "5.000,50"  22 28 "02/12/2026"  22 87 "6.000,50"
  26 4 "101 P01-56789a"  26 57 "000"  26 62 "KG"  26 67 "001,5"  26 77 "10,1234"
  26 88 "100,25 12"  29 8 "6789e123456789f"  34 8 "123456789s123456789t123456789u123456789v12345"
  37 4 "101 P07-56789a"  38 28 "A TRANSPORTAR....    2.801,75"
  42 5 "S01-56789a"  42 52 "001,5"  42 68 "10,1234"  42 79 "50,00"  44 5 "6789e123456789f"
  48 5 "S06-56789a"  49 28 "A TRANSPORTAR....    1.950,00"
  58 8 "******"  67 85 "*******"  84 87 "1234")
host_print_expect_at("${spool}" 1 2
  3 86 "001234"  26 2 "DE TRANSPORTE ..... 2.801,75"  27 4 "101 P08-56789a"
  33 86 "1.400,25 12"  38 7 "CORPO6789a"  41 7 "123456789b"
  42 2 "DE TRANSPORTE ..... 1.950,00"  43 5 "S07-56789a"  43 78 "350,00"
  48 89 "25,00"  53 86 "2.300,00"
  58 8 "3.300,00"  58 24 "501,00"  58 82 "10.503,50"
  60 8 "150,50"  60 50 "20,25"  60 70 "31,50"  60 82 "23.456,78"
  63 4 "Transportes Rodovia Ltda"  63 56 "2"  63 60 "ABC1D23"  63 75 "07.526.557/0001-00"
  67 10 "37"  67 20 "CAIXAS"  67 72 "1234,500"  67 85 "1100,250"
  70 7 "GRP40-789a123456789b123456789c123456789d12345"  73 7 "6789n"
  84 87 "001234")
# The note printed before keeps its number.
host_print_expect_at("${spool}" 1 3  3 86 "000777"  26 4 "101 P01-56789a12"  84 87 "000777")
file(REMOVE_RECURSE "${dados}")
