# The Morvalia form printed by the host on the full note and its variants,
# read back from the spool: the ICMS table, the additional observations and
# the classifications follow one another down to the receipt stub, none
# over another, and a form broken inside a description holds its 17 lines
# (16 on a continued form) all the same.
include(${CMAKE_CURRENT_LIST_DIR}/NotaAvulsaCheia.cmake)

file(WRITE "${DB}.cancela.script" "answer cancel\n")
nota_avulsa_demo(ex_impressao_nota_avulsa_morvalia "${DB}.cancela.script")
set(canhoto "40:11 - Casa de Carnes Central Ltda" "105:Valor Total: 4.716,25" "144:000001")
set(cabecalho "2:Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota")
foreach(k RANGE 0 4)
  math(EXPR inicio "${k} * 79")
  nota_avulsa_fatia(adicional_${k} "${nota_adicionais}" ${inicio} 79)
endforeach()

# Five items and one ICMS row: four parts of the observations under the
# row (56 to 59), the classifications under them on 60 and 61.
set(sql
  "DELETE FROM VORTA_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = 80001 AND SEQUENCIAL_ITEM_NOTA_SERVICO > 90005"
  "UPDATE VORTA_MAT.ITEM_NOTA_SERVICO SET DESCRICAO = 'IT03 SHORT' WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = 90003"
  "DELETE FROM VORTA_FIS.TRIBUTACAO_SAIDA WHERE SEQUENCIAL_TRIBUTACAO_SAIDA > 85001")
nota_avulsa_imprime(uma_linha ex_impressao_nota_avulsa_morvalia "${nota_ambos}" ${sql})
host_print_expect_pages("${spool}" 1 1)
host_print_expect_line("${spool}" 1 1 54 "${cabecalho}")
nota_avulsa_icms(linha 1 2 11 24 49 66)
host_print_expect_line("${spool}" 1 1 55 ${linha})
foreach(k RANGE 0 3)
  math(EXPR l "56 + ${k}")
  host_print_expect_line("${spool}" 1 1 ${l} "1:${adicional_${k}}")
endforeach()
nota_avulsa_expect_classificacoes("${spool}" 1 60 1 4 1 18 34 50)
nota_avulsa_expect_classificacoes("${spool}" 1 61 5 5 1 18 34 50)
host_print_expect_line("${spool}" 1 1 62)
host_print_expect_line("${spool}" 1 1 63 ${canhoto})

# The full note, five ICMS rows: the table reaches 59, one part of the
# observations stands under it and the classifications on 61 and 62.
nota_avulsa_imprime(cheia ex_impressao_nota_avulsa_morvalia "${nota_ambos}")
host_print_expect_pages("${spool}" 1 3)
host_print_expect_line("${spool}" 1 3 54 "${cabecalho}")
foreach(k RANGE 1 5)
  math(EXPR l "54 + ${k}")
  nota_avulsa_icms(linha ${k} 2 11 24 49 66)
  host_print_expect_line("${spool}" 1 3 ${l} ${linha})
endforeach()
host_print_expect_line("${spool}" 1 3 60 "1:${adicional_0}")
nota_avulsa_expect_classificacoes("${spool}" 3 61 1 4 1 18 34 50)
nota_avulsa_expect_classificacoes("${spool}" 3 62 5 8 1 18 34 50)
host_print_expect_line("${spool}" 1 3 63 ${canhoto})

# Fourteen items of five description lines: the first form holds 17 lines
# (19 to 35), the second 16 (20 to 35), each carrying forward on 36.
set(sql
  "DELETE FROM VORTA_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = 80001 AND SEQUENCIAL_ITEM_NOTA_SERVICO > 90014"
  "UPDATE VORTA_MAT.ITEM_NOTA_SERVICO SET DESCRICAO = 'L' || SEQUENCIAL_ITEM_NOTA_SERVICO || ' ' || RPAD('z', 194, 'z') WHERE SEQUENCIAL_NOTA_SAIDA = 80001"
  "UPDATE VORTA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = NULL WHERE SEQUENCIAL_NOTA_SAIDA = 80001")
nota_avulsa_imprime(descricoes ex_impressao_nota_avulsa_morvalia "${nota_ambos}" ${sql})
host_print_expect_pages("${spool}" 1 5)
string(REPEAT "z" 40 z40)
host_print_expect_line("${spool}" 1 1 35 "14:${z40}")
host_print_expect_line("${spool}" 1 1 36 "28:A TRANSPORTAR....    100,00")
host_print_expect_line("${spool}" 1 2 19 "10:DE TRANSPORTE .....  100,00")
host_print_expect_line("${spool}" 1 2 35 "14:${z40}")
host_print_expect_line("${spool}" 1 2 36 "28:A TRANSPORTAR....    280,00")
host_print_expect_line("${spool}" 1 5 19 "10:DE TRANSPORTE .....  910,00")
nota_avulsa_expect_at("${spool}" 5 20 14 "L90014 zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz")
host_print_expect_line("${spool}" 1 5 24 "14:${z40}")

# A sixth ICMS row leaves the observations no line above the
# classifications: the note is refused before it is marked, not printed
# without them.
file(WRITE "${DB}.recusa.script" "answer ok\nclick OK\nanswer ok\n")
nota_avulsa_icms_ate(icms 6)
nota_avulsa_imprime(recusa_6 ex_impressao_nota_avulsa_morvalia "${DB}.recusa.script" ${icms})
nota_avulsa_expect_recusada("${spool}")
