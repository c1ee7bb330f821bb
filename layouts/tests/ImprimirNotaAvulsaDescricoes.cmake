# The Nestavo and Ulvenor forms printed by the host on a note of fourteen
# items of five description lines, read back from the spool: every form
# holds its own number of lines however its descriptions break, so the
# amounts carried forward and in stand on the same lines of every form.
include(${CMAKE_CURRENT_LIST_DIR}/NotaAvulsaCheia.cmake)

file(WRITE "${DB}.cancela.script" "answer cancel\n")
file(WRITE "${DB}.nada.script" "")
nota_avulsa_demo(ex_impressao_nota_avulsa_nestavo "${DB}.cancela.script")
set(sql
  "DELETE FROM VORTA_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = 80001 AND SEQUENCIAL_ITEM_NOTA_SERVICO > 90014"
  "UPDATE VORTA_MAT.ITEM_NOTA_SERVICO SET DESCRICAO = 'L' || SEQUENCIAL_ITEM_NOTA_SERVICO || ' ' || RPAD('z', 194, 'z') WHERE SEQUENCIAL_NOTA_SAIDA = 80001"
  "UPDATE VORTA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = NULL WHERE SEQUENCIAL_NOTA_SAIDA = 80001")
string(REPEAT "z" 40 z40)
set(transportes "60,00" "210,00" "360,00" "660,00" "1.050,00")

# Each form: its export, the clerk's script, the column of the
# descriptions, the last item line and the carry-out line of the first
# form, the carry-in and carry-out lines of the others, the carry lines'
# columns.
foreach(caso
    "ex_impressao_nota_avulsa_nestavo|${nota_dialogo}|7|32|33|19|33|28|10"
    "ex_impressao_nota_avulsa_ulvenor|${DB}.nada.script|33|32|34|18|33|32|32")
  string(REPLACE "|" ";" caso "${caso}")
  list(GET caso 0 export)
  list(GET caso 1 script)
  list(GET caso 2 coluna)
  list(GET caso 3 ultima)
  list(GET caso 4 primeira_saida)
  list(GET caso 5 entrada)
  list(GET caso 6 saida)
  list(GET caso 7 coluna_saida)
  list(GET caso 8 coluna_entrada)
  nota_avulsa_imprime(${export} ${export} "${script}" ${sql})
  host_print_expect_pages("${spool}" 1 6)
  host_print_expect_line("${spool}" 1 1 ${ultima} "${coluna}:${z40}")
  foreach(pagina RANGE 1 5)
    math(EXPR i "${pagina} - 1")
    list(GET transportes ${i} valor)
    set(linha ${saida})
    if(pagina EQUAL 1)
      set(linha ${primeira_saida})
    endif()
    host_print_expect_line("${spool}" 1 ${pagina} ${linha}
      "${coluna_saida}:A TRANSPORTAR....    ${valor}")
    math(EXPR seguinte "${pagina} + 1")
    host_print_expect_line("${spool}" 1 ${seguinte} ${entrada}
      "${coluna_entrada}:DE TRANSPORTE .....  ${valor}")
  endforeach()
endforeach()

# Ulvenor, twelve items and the note's two ICMS-group texts: the first
# text's first line is the first form's fourteenth (32, under its empty
# line), its second line opens the next form under the amount carried in.
nota_avulsa_imprime(ulvenor_grupos ex_impressao_nota_avulsa_ulvenor "${DB}.nada.script"
  "DELETE FROM VORTA_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = 80001 AND SEQUENCIAL_ITEM_NOTA_SERVICO > 90012"
  "UPDATE VORTA_MAT.ITEM_NOTA_SERVICO SET DESCRICAO = 'IT SHORT ' || SEQUENCIAL_ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = 80001")
host_print_expect_pages("${spool}" 1 2)
nota_avulsa_expect_at("${spool}" 1 30 33 "IT SHORT 90012")
host_print_expect_line("${spool}" 1 1 31)
nota_avulsa_fatia(grupo_1 "${nota_grupo}" 0 55)
nota_avulsa_fatia(grupo_2 "${nota_grupo}" 55 100)
host_print_expect_line("${spool}" 1 1 32 "24:${grupo_1}")
host_print_expect_line("${spool}" 1 1 34 "32:A TRANSPORTAR....    780,00")
host_print_expect_line("${spool}" 1 2 18 "32:DE TRANSPORTE .....  780,00")
host_print_expect_line("${spool}" 1 2 19 "24:${grupo_2}")
host_print_expect_line("${spool}" 1 2 20)
host_print_expect_line("${spool}" 1 2 21 "24:GRPOBS2 SHORT")
