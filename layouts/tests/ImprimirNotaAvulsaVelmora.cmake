# The Velmora stand-alone note as the host prints it: the print dialog, then
# the preview the layout always shows. The note that was never printed
# draws its number from the company's sequence; while the clerk reads the
# preview another workstation saves on that same sequence, and sees the
# notes marked already.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../host/tests/HostPrint.cmake)

set(dados "${DB}.dados")
file(REMOVE_RECURSE "${dados}")
set(ENV{XDG_DATA_HOME} "${dados}")
unset(ENV{VORTA_PRINT_COMMAND})
set(spool "${dados}/vorta/spool")

host_print_database(${CMAKE_CURRENT_LIST_DIR}/notas_avulsas_cheias.sql)
host_flow_sql("UPDATE VORTA_VEN.PARAMETROS SET IMPRIME_TIPO_NOTA = 1, IMPRIME_IPI_NOTA = 0 WHERE CODIGO_EMPRESA = 2")
set(notas "SELECT SEQUENCIAL_NOTA_SAIDA, SITUACAO, NOTA_SAIDA FROM VORTA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA IN (90001, 90002) ORDER BY 1")
set(marcadas [=[
SEQUENCIAL_NOTA_SAIDA | SITUACAO | NOTA_SAIDA
----------------------+----------+-----------
                90001 | I        |        101
                90002 | I        |        777
(2 rows)
]=])
host_print_waiting(ex_impressao_nota_avulsa_velmora 90001,90002
  BEFORE "answer ok\n"
  SEEN "== Visualiza[^\n]*\\(TF_Visualiza_Impressao\\) ==\n  \\[Imprime\\]\n"
  WRITE "UPDATE VORTA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = SEQUENCIA_NOTA WHERE CODIGO_EMPRESA = 2"
  QUERY "${notas}"
  AFTER "click Imprime\n")
host_flow_expect_seen("The print dialog, then the preview of the three pages"
  "<< TPrintDialog\n   answers: ok, cancel\n> answer ok\n== Visualiza[^\n]*\\(TF_Visualiza_Impressao\\) ==\n  \\[Imprime\\]\n.*  P[^\n]*gina 1 de 3\n")
host_flow_expect_seen("The other workstation saves on the sequence while the preview is open"
  "^1 row\\(s\\) affected\n$" "${other_write}")
if(NOT other_read STREQUAL marcadas)
  message(FATAL_ERROR "While the preview is open the other workstation reads:\n${other_read}expected:\n${marcadas}")
endif()
host_flow_expect_rows("The notes after the print" "${notas}" "${marcadas}")
host_flow_expect_rows("The company's sequence holds the number drawn"
  "SELECT SEQUENCIA_NOTA FROM VORTA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 2" [=[
SEQUENCIA_NOTA
--------------
           101
(1 row)
]=])
host_print_expect_jobs("${spool}" 1)
host_print_expect_at("${spool}" 1 1
  7 148 "000101"  8 105 "XX"
  14 5 "NAT5101-9a123456789b123456789c123456789d"  14 48 "5101"
  17 5 "11 - Casa de Carnes Central Ltda"  17 115 "04.252.011/0001-10"  17 150 "30/11/2026"
  19 5 "Rua Artur Machado"  19 85 "Centro"  19 128 "38010-000"  21 98 "MG"
  28 10 "101  P01-56789a"  28 84 "1,250"  28 92 "000"  28 97 "KG"  28 107 "001,5"
  28 126 "10,12"  28 151 "100,25"  28 159 "12,00"
  30 15 "P03-56789a123456789b123456789c123456789d123456789e123"  31 15 "456789f"
  35 15 "p123456789q123456789r123456789s123456789t123456789u12"
  41 149 "1.000,25"  42 28 "A TRANSPORTAR....    5.502,50"
  45 26 "******"  68 107 "000101")
host_print_expect_at("${spool}" 1 2
  7 148 "000101"  27 10 "DE TRANSPORTE .....  5.502,50"  31 15 "P14-56789a"
  32 15 "S01-56789a"  32 152 "50,00"  34 15 "456789f"  39 15 "S07-56789a"
  41 9 "CORPO6789a"  42 9 "123456789p"
  45 26 "3.300,00"  45 60 "501,00"  45 148 "12.345,67"
  47 26 "150,50"  47 85 "20,25"  47 120 "31,50"  47 148 "23.456,78"
  50 9 "Transportes Rodovia Ltda"  50 94 "2"  50 103 "ABC1D23"  50 138 "07.526.557/0001-00"
  54 20 "37"  54 34 "CAIXAS"  54 130 "1234,500"  54 152 "1100,250"
  57 10 "Nat. Op. Base Calculo dos PRODUTOS"
  58 13 "5101"  58 23 "1.000,00 OBSTRIB1-01234567890"  58 63 "120,00"  58 74 "12,00"
  61 1 "ADIC56789a"  64 1 "123456789y"
  65 10 "FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO."
  68 107 "000101")
# The note printed before keeps its number.
host_print_expect_at("${spool}" 1 3  7 148 "000777"  28 15 "P01-56789a12"  68 107 "000777")
file(REMOVE_RECURSE "${dados}")
