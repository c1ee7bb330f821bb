# The Morvalia form printed by the host on the full note and its variants,
# read back from the spool: the ICMS table, the additional observations and
# the classifications follow one another down to the receipt stub, none
# over another and none cut, the ICMS-group texts stop short of the
# totals, and a form broken inside a description holds its 17 lines (16 on
# a continued form) all the same.
include(${CMAKE_CURRENT_LIST_DIR}/NotaAvulsaCheia.cmake)

file(WRITE "${DB}.cancela.script" "answer cancel\n")
nota_avulsa_demo(ex_impressao_nota_avulsa_morvalia "${DB}.cancela.script")
set(canhoto "40:11 - Casa de Carnes Central Ltda" "105:Valor Total: 4.716,25" "144:000001")
set(cabecalho "2:Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota")
foreach(k RANGE 0 4)
  math(EXPR inicio "${k} * 79")
  nota_avulsa_fatia(adicional_${k} "${nota_adicionais}" ${inicio} 79)
endforeach()

# Five items: the observations' parts right under the table, the
# classifications under them. One ICMS row: four parts (56 to 59), the
# fifth left out as the fourth is not above 59; no row: the five parts
# from 54, the fifth on 58, the classifications on their own 59 and 60.
foreach(caso "1|56|4|60" "0|54|5|59")
  string(REPLACE "|" ";" caso "${caso}")
  list(GET caso 0 linhas_icms)
  list(GET caso 1 primeira)
  list(GET caso 2 partes)
  list(GET caso 3 classificacao)
  set(sql
    "DELETE FROM VORTA_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = 80001 AND SEQUENCIAL_ITEM_NOTA_SERVICO > 90005"
    "UPDATE VORTA_MAT.ITEM_NOTA_SERVICO SET DESCRICAO = 'IT03 SHORT' WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = 90003"
    "DELETE FROM VORTA_FIS.TRIBUTACAO_SAIDA WHERE SEQUENCIAL_TRIBUTACAO_SAIDA > 8500${linhas_icms}")
  nota_avulsa_imprime(partes_${linhas_icms} ex_impressao_nota_avulsa_morvalia "${nota_ambos}" ${sql})
  host_print_expect_pages("${spool}" 1 1)
  if(linhas_icms GREATER 0)
    host_print_expect_line("${spool}" 1 1 54 "${cabecalho}")
    nota_avulsa_icms(linha 1 2 11 24 49 66)
    host_print_expect_line("${spool}" 1 1 55 ${linha})
  endif()
  math(EXPR ultima "${partes} - 1")
  foreach(k RANGE 0 ${ultima})
    math(EXPR l "${primeira} + ${k}")
    host_print_expect_line("${spool}" 1 1 ${l} "1:${adicional_${k}}")
  endforeach()
  nota_avulsa_expect_classificacoes("${spool}" 1 ${classificacao} 1 4 1 18 34 50)
  math(EXPR l "${classificacao} + 1")
  nota_avulsa_expect_classificacoes("${spool}" 1 ${l} 5 5 1 18 34 50)
  math(EXPR l "${classificacao} + 2")
  if(l LESS 63)
    host_print_expect_line("${spool}" 1 1 ${l})
  endif()
  host_print_expect_line("${spool}" 1 1 63 ${canhoto})
endforeach()

# The full note with two ICMS rows: the table on 55 and 56, the four parts
# of the observations under it on 57 to 60 and the classifications on 61
# and 62, the last lines above the stub.
nota_avulsa_imprime(cheia ex_impressao_nota_avulsa_morvalia "${nota_ambos}"
  "DELETE FROM VORTA_FIS.TRIBUTACAO_SAIDA WHERE SEQUENCIAL_TRIBUTACAO_SAIDA > 85002")
host_print_expect_pages("${spool}" 1 3)
host_print_expect_line("${spool}" 1 3 54 "${cabecalho}")
foreach(k RANGE 1 2)
  math(EXPR l "54 + ${k}")
  nota_avulsa_icms(linha ${k} 2 11 24 49 66)
  host_print_expect_line("${spool}" 1 3 ${l} ${linha})
endforeach()
foreach(k RANGE 0 3)
  math(EXPR l "57 + ${k}")
  host_print_expect_line("${spool}" 1 3 ${l} "1:${adicional_${k}}")
endforeach()
nota_avulsa_expect_classificacoes("${spool}" 3 61 1 4 1 18 34 50)
nota_avulsa_expect_classificacoes("${spool}" 3 62 5 8 1 18 34 50)
host_print_expect_line("${spool}" 1 3 63 ${canhoto})

# Fourteen items of five description lines: the first form holds 17 lines
# (19 to 35), the second 16 (20 to 35), each carrying forward on 36.
set(sql
  "DELETE FROM VORTA_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = 80001 AND SEQUENCIAL_ITEM_NOTA_SERVICO > 90014"
  "UPDATE VORTA_MAT.ITEM_NOTA_SERVICO SET DESCRICAO = 'L' || SEQUENCIAL_ITEM_NOTA_SERVICO || ' ' || RPAD('z', 194, 'z') WHERE SEQUENCIAL_NOTA_SAIDA = 80001"
  "UPDATE VORTA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = NULL WHERE SEQUENCIAL_NOTA_SAIDA = 80001"
  "DELETE FROM VORTA_FIS.TRIBUTACAO_SAIDA WHERE SEQUENCIAL_TRIBUTACAO_SAIDA > 85001")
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

# The observations' four parts and the classifications' two lines need
# the lines from the table's end to the stub: a third ICMS row of the full
# note leaves them three, a sixth one; the note is refused before it is
# marked, not printed without some of them.
file(WRITE "${DB}.recusa.script" "answer ok\nclick OK\nanswer ok\n")
foreach(linhas_icms 3 6)
  set(icms "DELETE FROM VORTA_FIS.TRIBUTACAO_SAIDA WHERE SEQUENCIAL_TRIBUTACAO_SAIDA > 8500${linhas_icms}")
  if(linhas_icms GREATER 5)
    nota_avulsa_icms_ate(icms ${linhas_icms})
  endif()
  nota_avulsa_imprime(recusa_${linhas_icms} ex_impressao_nota_avulsa_morvalia
    "${DB}.recusa.script" ${icms})
  nota_avulsa_expect_recusada("${spool}")
endforeach()

# A form full of items (seventeen, on 19 to 35): the ICMS-group texts rise
# from their line 37 into the free line 36 rather than run into the totals
# on 42; six lines of text fit (36 to 41), a seventh is refused.
set(sql
  "DELETE FROM VORTA_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = 80001 AND SEQUENCIAL_ITEM_NOTA_SERVICO > 90017"
  "UPDATE VORTA_MAT.ITEM_NOTA_SERVICO SET DESCRICAO = 'IT' || SEQUENCIAL_ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = 80001"
  "UPDATE VORTA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = NULL WHERE SEQUENCIAL_NOTA_SAIDA = 80001"
  "DELETE FROM VORTA_FIS.TRIBUTACAO_SAIDA WHERE SEQUENCIAL_TRIBUTACAO_SAIDA > 85001")
function(grupo_h tamanho out)
  set(${out} "INSERT INTO VORTA_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_ITEM_GRUPO_ICMS, SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA_ICMS, OBSERVACAO, REGIME_RICMS_DECRETO_49113) VALUES (42, 1, 40, 'SE', '000', 18, 'GRPOBS3 ' || RPAD('h', ${tamanho}, 'h'), 0)" PARENT_SCOPE)
endfunction()
grupo_h(192 grupo)
nota_avulsa_imprime(grupos_seis ex_impressao_nota_avulsa_morvalia "${nota_ambos}" ${sql} "${grupo}")
host_print_expect_pages("${spool}" 1 1)
nota_avulsa_expect_at("${spool}" 1 35 14 "IT90017")
nota_avulsa_fatia(grupo_1 "${nota_grupo}" 0 152)
nota_avulsa_fatia(grupo_3 "${nota_grupo}" 304 152)
string(REPEAT "h" 144 h144)
string(REPEAT "h" 48 h48)
host_print_expect_line("${spool}" 1 1 36 "1:${grupo_1}")
host_print_expect_line("${spool}" 1 1 38 "1:${grupo_3}")
host_print_expect_line("${spool}" 1 1 39 "1:GRPOBS2 SHORT")
host_print_expect_line("${spool}" 1 1 40 "1:GRPOBS3 ${h144}")
host_print_expect_line("${spool}" 1 1 41 "1:${h48}")
host_print_expect_line("${spool}" 1 1 42 "12:0,00" "44:0,00" "80:0,00" "110:0,00" "138:4.650,00")

grupo_h(390 grupo)
nota_avulsa_imprime(grupos_recusa ex_impressao_nota_avulsa_morvalia "${DB}.recusa.script" ${sql}
  "${grupo}")
nota_avulsa_expect_recusada("${spool}")
