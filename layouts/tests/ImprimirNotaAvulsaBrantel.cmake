# The Brantel forms (Brantel, BrantelCP, and the Brantel_Quimica form the
# Brantel export hands company 6 to) printed by the host on the full note
# and its variants, read back from the spool line by line: a description
# broken over two pages counts where it lands, the ICMS-group texts rise
# into the free item lines instead of being cut at the totals, and the
# lower blocks follow one another down to the stub without one text over
# another.
include(${CMAKE_CURRENT_LIST_DIR}/NotaAvulsaCheia.cmake)

file(WRITE "${DB}.cancela.script" "answer cancel\n")
nota_avulsa_demo(ex_impressao_nota_avulsa_brantel "${DB}.cancela.script")

set(itens_dez
  "DELETE FROM VORTA_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = 80001 AND SEQUENCIAL_ITEM_NOTA_SERVICO > 90010"
  "DELETE FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER > 81005"
  "UPDATE VORTA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = SUBSTR(OBSERVACOES_CORPO, 1, 266), TOTAL_PRODUTOS = 550, VALOR_TOTAL = 616.25 WHERE SEQUENCIAL_NOTA_SAIDA = 80001")
set(empresa_seis "UPDATE VORTA_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 6 WHERE SEQUENCIAL_NOTA_SAIDA = 80001")
function(icms_ate k)
  set(icms "DELETE FROM VORTA_FIS.TRIBUTACAO_SAIDA WHERE SEQUENCIAL_TRIBUTACAO_SAIDA > 8500${k}"
      PARENT_SCOPE)
endfunction()
set(cliente "Cliente: 11 - Casa de Carnes Central Ltda")
nota_avulsa_fatia(grupo_1 "${nota_grupo}" 0 139)
nota_avulsa_fatia(grupo_2 "${nota_grupo}" 139 159)
nota_avulsa_fatia(grupo_3 "${nota_grupo}" 298 152)
foreach(k RANGE 0 6)
  math(EXPR inicio "${k} * 70")
  nota_avulsa_fatia(adicional_${k} "${nota_adicionais}" ${inicio} 70)
endforeach()

# Single-line items, the twelfth of three lines: its first line closes the
# first page's twelve, its two further lines open the second page, and that
# page holds its own eleven lines (22 to 32), the item 21 on 32 and the
# amount carried forward on 33. With 21 items the item 21 is the note's
# last, and the ICMS-group texts start under it, not over it. Four ICMS
# rows: the observations' four parts under them (55 to 58), the
# classifications on 59 and 60.
string(REPEAT "w" 22 w22)
string(REPEAT "w" 40 w40)
string(REPEAT "w" 28 w28)
set(item_21 "6:103" "12:IT SHORT 90021" "59:31,50" "70:C3" "75:000" "81:KG" "91:021"
  "103:10,0000" "124:210,00" "136:12,0" "142:5,0" "153:10,50")
foreach(itens 30 21)
  set(sql "DELETE FROM VORTA_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = 80001 AND SEQUENCIAL_ITEM_NOTA_SERVICO > 900${itens}"
    "UPDATE VORTA_MAT.ITEM_NOTA_SERVICO SET DESCRICAO = 'IT SHORT ' || SEQUENCIAL_ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = 80001"
    "UPDATE VORTA_MAT.ITEM_NOTA_SERVICO SET DESCRICAO = 'IT12 THREE SLICES ' || RPAD('w', 90, 'w') WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = 90012"
    "DELETE FROM VORTA_FIS.TRIBUTACAO_SAIDA WHERE SEQUENCIAL_TRIBUTACAO_SAIDA > 85004")
  nota_avulsa_imprime(descricao_partida_${itens} ex_impressao_nota_avulsa_brantel "${nota_ambos}"
    ${sql})
  nota_avulsa_expect_at("${spool}" 1 31 12 "IT12 THREE SLICES ${w22}")
  host_print_expect_line("${spool}" 1 1 32 "28:A TRANSPORTAR....    780,00")
  host_print_expect_line("${spool}" 1 2 21 "10:DE TRANSPORTE .....  780,00")
  host_print_expect_line("${spool}" 1 2 22 "12:${w40}")
  host_print_expect_line("${spool}" 1 2 23 "12:${w28}")
  host_print_expect_line("${spool}" 1 2 32 ${item_21})
endforeach()
host_print_expect_pages("${spool}" 1 2)
nota_avulsa_expect_at("${spool}" 2 33 6 "${grupo_1}")
nota_avulsa_icms(linha 4 2 11 24 49 66)
host_print_expect_line("${spool}" 1 2 54 ${linha})
foreach(k RANGE 0 3)
  math(EXPR l "55 + ${k}")
  host_print_expect_line("${spool}" 1 2 ${l} "2:${adicional_${k}}")
endforeach()
nota_avulsa_expect_classificacoes("${spool}" 2 59 1 4 2 18 34 50)
nota_avulsa_expect_classificacoes("${spool}" 2 60 5 8 2 18 34 50)
set(spool "${DB}.descricao_partida_30/vorta/spool")
host_print_expect_pages("${spool}" 1 3)
host_print_expect_line("${spool}" 1 2 33 "28:A TRANSPORTAR....    2.310,00")
host_print_expect_line("${spool}" 1 3 21 "10:DE TRANSPORTE .....  2.310,00")
nota_avulsa_expect_at("${spool}" 3 22 12 "IT SHORT 90022")
nota_avulsa_expect_at("${spool}" 3 30 12 "IT SHORT 90030")
nota_avulsa_expect_at("${spool}" 3 32 6 "${grupo_1}")

# Ten items and four ICMS-group texts (the two of the note and two of 398
# characters): the texts need ten lines; from line 27 under the items, over
# the body text's two lines, they all stand above the totals. Two ICMS rows:
# five parts of the additional observations from 53, the classifications
# under them on 58 and 59, the stub on 61.
set(sql ${itens_dez}
  "DELETE FROM VORTA_FIS.TRIBUTACAO_SAIDA WHERE SEQUENCIAL_TRIBUTACAO_SAIDA > 85002"
  "INSERT INTO VORTA_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_ITEM_GRUPO_ICMS, SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA_ICMS, OBSERVACAO, REGIME_RICMS_DECRETO_49113) VALUES (42, 1, 40, 'SE', '000', 18, 'GRPOBS3 ' || RPAD('h', 390, 'h'), 0)"
  "INSERT INTO VORTA_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_ITEM_GRUPO_ICMS, SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA_ICMS, OBSERVACAO, REGIME_RICMS_DECRETO_49113) VALUES (43, 1, 40, 'SE', '000', 18, 'GRPOBS4 ' || RPAD('k', 390, 'k'), 0)")
nota_avulsa_imprime(textos_grupo ex_impressao_nota_avulsa_brantel "${nota_ambos}" ${sql})
host_print_expect_pages("${spool}" 1 2)
nota_avulsa_expect_at("${spool}" 2 23 12 "IT10 PRODUTO 101")
host_print_expect_line("${spool}" 1 2 26)
nota_avulsa_expect_at("${spool}" 2 27 6 "${grupo_1}")
nota_avulsa_expect_at("${spool}" 2 29 6 "${grupo_3}")
host_print_expect_line("${spool}" 1 2 30 "6:GRPOBS2 SHORT")
string(REPEAT "k" 131 k131)
string(REPEAT "k" 100 k100)
nota_avulsa_expect_at("${spool}" 2 34 6 "GRPOBS4 ${k131}")
nota_avulsa_fatia(corpo "${nota_corpo}" 0 150)
nota_avulsa_expect_at("${spool}" 2 35 2 "${corpo}")
nota_avulsa_expect_at("${spool}" 2 38 6 "${k100}")
host_print_expect_line("${spool}" 1 2 50 "2:Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota")
nota_avulsa_icms(linha 2 2 11 24 49 66)
host_print_expect_line("${spool}" 1 2 52 ${linha})
foreach(k RANGE 0 4)
  math(EXPR l "53 + ${k}")
  host_print_expect_line("${spool}" 1 2 ${l} "2:${adicional_${k}}")
endforeach()
nota_avulsa_expect_classificacoes("${spool}" 2 58 1 4 2 18 34 50)
nota_avulsa_expect_classificacoes("${spool}" 2 59 5 8 2 18 34 50)
host_print_expect_line("${spool}" 1 2 60)
host_print_expect_line("${spool}" 1 2 61 "30:${cliente}" "95:Valor Total: 616,25")

# BrantelCP: four parts of the additional observations right under the
# ICMS table. One row: the parts on 55 to 58, the classifications on their
# own lines 60 and 61; three rows: the parts on 57 to 60, the
# classifications under them on 61 and 62, above the form number on 63.
foreach(caso "1|59|60" "3|61|61")
  string(REPLACE "|" ";" caso "${caso}")
  list(GET caso 0 linhas_icms)
  list(GET caso 1 vazia)
  list(GET caso 2 classificacao)
  icms_ate(${linhas_icms})
  nota_avulsa_imprime(cp_icms_${linhas_icms} ex_impressao_nota_avulsa_brantelcp "${nota_dialogo}"
    ${itens_dez} "${icms}")
  foreach(k RANGE 1 ${linhas_icms})
    math(EXPR l "53 + ${k}")
    nota_avulsa_icms(linha ${k} 2 11 24 49 66)
    host_print_expect_line("${spool}" 1 2 ${l} ${linha})
  endforeach()
  foreach(k RANGE 0 3)
    math(EXPR l "54 + ${linhas_icms} + ${k}")
    host_print_expect_line("${spool}" 1 2 ${l} "2:${adicional_${k}}")
  endforeach()
  if(vazia LESS classificacao)
    host_print_expect_line("${spool}" 1 2 ${vazia})
  endif()
  nota_avulsa_expect_classificacoes("${spool}" 2 ${classificacao} 1 4 2 18 34 50)
  math(EXPR l "${classificacao} + 1")
  nota_avulsa_expect_classificacoes("${spool}" 2 ${l} 5 8 2 18 34 50)
  host_print_expect_line("${spool}" 1 2 64 "30:${cliente}" "95:Valor Total: 616,25")
endforeach()

# The Brantel_Quimica form: with three ICMS rows the observations follow
# the table, the due-date line and the classifications follow them, all
# above the stub; with none, all seven parts from 51; with the five rows
# of the full note and observations of two parts, both between the table
# and the due-date line.
set(vencimentos "5:Data Vencimento:  / 01/02/2027 / 02/02/2027 / 03/02/2027 / 0")
set(adicionais_140 "UPDATE VORTA_MAT.NOTA_SAIDA SET OBSERVACOES_ADICIONAIS = SUBSTR(OBSERVACOES_ADICIONAIS, 1, 140) WHERE SEQUENCIAL_NOTA_SAIDA = 80001")
set(adicionais_70 "UPDATE VORTA_MAT.NOTA_SAIDA SET OBSERVACOES_ADICIONAIS = SUBSTR(OBSERVACOES_ADICIONAIS, 1, 70) WHERE SEQUENCIAL_NOTA_SAIDA = 80001")
foreach(caso "3|2|55|4|59" "0|2|51|7|58" "5|4|57|2|59")
  string(REPLACE "|" ";" caso "${caso}")
  list(GET caso 0 linhas_icms)
  list(GET caso 1 pagina)
  list(GET caso 2 primeira)
  list(GET caso 3 partes)
  list(GET caso 4 vencimento)
  icms_ate(${linhas_icms})
  set(sql "${empresa_seis}" "${icms}")
  if(linhas_icms LESS 5)
    set(sql ${itens_dez} ${sql})
    set(total "616,25")
  else()
    set(sql ${sql} "${adicionais_140}")
    set(total "4.716,25")
  endif()
  nota_avulsa_imprime(quimica_${linhas_icms} ex_impressao_nota_avulsa_brantel "${nota_dialogo}"
    ${sql})
  host_print_expect_pages("${spool}" 1 ${pagina})
  if(linhas_icms GREATER 0)
    host_print_expect_line("${spool}" 1 ${pagina} 51
      "3:Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota")
    foreach(k RANGE 1 ${linhas_icms})
      math(EXPR l "51 + ${k}")
      nota_avulsa_icms(linha ${k} 2 11 24 49 66)
      host_print_expect_line("${spool}" 1 ${pagina} ${l} ${linha})
    endforeach()
  endif()
  math(EXPR ultima "${partes} - 1")
  foreach(k RANGE 0 ${ultima})
    math(EXPR l "${primeira} + ${k}")
    host_print_expect_line("${spool}" 1 ${pagina} ${l} "3:${adicional_${k}}")
  endforeach()
  host_print_expect_line("${spool}" 1 ${pagina} ${vencimento} "${vencimentos}")
  math(EXPR l "${vencimento} + 1")
  nota_avulsa_expect_classificacoes("${spool}" ${pagina} ${l} 1 4 3 18 34 50)
  math(EXPR l "${vencimento} + 2")
  nota_avulsa_expect_classificacoes("${spool}" ${pagina} ${l} 5 8 3 18 34 50)
  host_print_expect_line("${spool}" 1 ${pagina} 62 "31:${cliente}" "96:Valor Total: ${total}"
    "142:000001")
endforeach()

# Five items on the Brantel_Quimica form: the ICMS-group texts, four
# lines, start on 33, over the body text's lines 35 and 36, and none is
# cut at the totals.
set(sql ${itens_dez} "${empresa_seis}"
  "DELETE FROM VORTA_FIS.TRIBUTACAO_SAIDA WHERE SEQUENCIAL_TRIBUTACAO_SAIDA > 85002"
  "DELETE FROM VORTA_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = 80001 AND SEQUENCIAL_ITEM_NOTA_SERVICO > 90005"
  "UPDATE VORTA_MAT.ITEM_NOTA_SERVICO SET DESCRICAO = 'IT03 SHORT' WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = 90003")
nota_avulsa_imprime(quimica_cinco ex_impressao_nota_avulsa_brantel "${nota_dialogo}" ${sql})
host_print_expect_pages("${spool}" 1 1)
nota_avulsa_expect_at("${spool}" 1 24 22 "IT05 PRODUTO 141")
host_print_expect_line("${spool}" 1 1 32)
nota_avulsa_expect_at("${spool}" 1 33 6 "${grupo_1}")
nota_avulsa_expect_at("${spool}" 1 34 6 "${grupo_2}")
nota_avulsa_fatia(corpo_2 "${nota_corpo}" 150 116)
host_print_expect_line("${spool}" 1 1 35 "4:${corpo}")
host_print_expect_line("${spool}" 1 1 36 "4:${corpo_2}")
host_print_expect_line("${spool}" 1 1 37 "6:${grupo_3}")
host_print_expect_line("${spool}" 1 1 38 "6:GRPOBS2 SHORT")

# The blocks that cannot all stand above the totals or the stub refuse the
# note before anything is marked, rather than leave any of them out or cut
# the observations. On the Brantel_Quimica form six ICMS rows leave one
# line to the observations above the due-date line and the
# classifications, for observations of one part; a seventh leaves none.
file(WRITE "${DB}.dialogo_recusa.script" "answer ok\nanswer ok\n")
file(WRITE "${DB}.ambos_recusa.script" "answer ok\nclick OK\nanswer ok\n")
icms_ate(5)
nota_avulsa_icms_ate(icms 6)
nota_avulsa_imprime(quimica_6 ex_impressao_nota_avulsa_brantel "${nota_dialogo}" "${empresa_seis}"
  ${icms} "${adicionais_70}")
host_print_expect_pages("${spool}" 1 4)
nota_avulsa_icms(linha 6 2 11 24 49 66)
host_print_expect_line("${spool}" 1 4 57 ${linha})
host_print_expect_line("${spool}" 1 4 58 "3:${adicional_0}")
host_print_expect_line("${spool}" 1 4 59 "${vencimentos}")
nota_avulsa_expect_classificacoes("${spool}" 4 60 1 4 3 18 34 50)
nota_avulsa_expect_classificacoes("${spool}" 4 61 5 8 3 18 34 50)
host_print_expect_line("${spool}" 1 4 62 "31:${cliente}" "96:Valor Total: 4.716,25" "142:000001")

nota_avulsa_icms_ate(icms 7)
nota_avulsa_imprime(quimica_recusa_7 ex_impressao_nota_avulsa_brantel
  "${DB}.dialogo_recusa.script" "${empresa_seis}" ${icms} "${adicionais_70}")
nota_avulsa_expect_recusada("${spool}")

# One ICMS row more than the cases that print above: the observations'
# parts (four of the full note's text, three of 141 characters, one) no
# longer all fit above the blocks under them, on each form.
set(adicionais_141 "UPDATE VORTA_MAT.NOTA_SAIDA SET OBSERVACOES_ADICIONAIS = SUBSTR(OBSERVACOES_ADICIONAIS, 1, 141) WHERE SEQUENCIAL_NOTA_SAIDA = 80001")
foreach(caso "quimica_4|brantel|dialogo|4|${empresa_seis}"
    "quimica_5|brantel|dialogo|5|${empresa_seis}|${adicionais_141}"
    "brantel_5|brantel|ambos|5"
    "cp_4|brantelcp|dialogo|4")
  string(REPLACE "|" ";" caso "${caso}")
  list(GET caso 0 nome)
  list(GET caso 1 forma)
  list(GET caso 2 dialogos)
  list(GET caso 3 linhas_icms)
  set(extra)
  list(LENGTH caso partes)
  if(partes GREATER 4)
    list(SUBLIST caso 4 -1 extra)
  endif()
  icms_ate(${linhas_icms})
  nota_avulsa_imprime(recusa_${nome} ex_impressao_nota_avulsa_${forma}
    "${DB}.${dialogos}_recusa.script" "${icms}" ${extra})
  nota_avulsa_expect_recusada("${spool}")
endforeach()

# A last page full of items: the ICMS-group texts have the free lines under
# the items, past the body text's two, up to the totals. On the Brantel
# form the note's two texts fill 33, 34, 37 and 38 exactly, a third is
# refused; on the Brantel_Quimica form, whose last page ends on 29, a third
# fills 30 to 34, 37 and 38, a fourth is refused.
set(itens_26
  "DELETE FROM VORTA_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = 80001 AND SEQUENCIAL_ITEM_NOTA_SERVICO > 90026")
icms_ate(4)
set(icms_4 "${icms}")
icms_ate(3)
set(icms_3 "${icms}")
set(grupo_h "INSERT INTO VORTA_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_ITEM_GRUPO_ICMS, SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA_ICMS, OBSERVACAO, REGIME_RICMS_DECRETO_49113) VALUES (42, 1, 40, 'SE', '000', 18, 'GRPOBS3 ' || RPAD('h', 390, 'h'), 0)")
set(grupo_k "INSERT INTO VORTA_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_ITEM_GRUPO_ICMS, SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA_ICMS, OBSERVACAO, REGIME_RICMS_DECRETO_49113) VALUES (43, 1, 40, 'SE', '000', 18, 'GRPOBS4 ' || RPAD('k', 390, 'k'), 0)")
string(REPEAT "h" 131 h131)
string(REPEAT "h" 159 h159)
string(REPEAT "h" 100 h100)
nota_avulsa_fatia(corpo_2 "${nota_corpo}" 150 150)

nota_avulsa_imprime(grupos_cheia ex_impressao_nota_avulsa_brantel "${nota_ambos}" "${itens_26}"
  "${icms_4}")
host_print_expect_line("${spool}" 1 3 33 "6:${grupo_1}")
host_print_expect_line("${spool}" 1 3 34 "6:${grupo_2}")
host_print_expect_line("${spool}" 1 3 35 "2:${corpo}")
host_print_expect_line("${spool}" 1 3 36 "2:${corpo_2}")
host_print_expect_line("${spool}" 1 3 37 "6:${grupo_3}")
host_print_expect_line("${spool}" 1 3 38 "6:GRPOBS2 SHORT")
nota_avulsa_imprime(grupos_recusa ex_impressao_nota_avulsa_brantel "${DB}.ambos_recusa.script"
  "${itens_26}" "${grupo_h}" "${icms_4}")
nota_avulsa_expect_recusada("${spool}")

nota_avulsa_imprime(quimica_grupos ex_impressao_nota_avulsa_brantel "${nota_dialogo}"
  "${empresa_seis}" "${itens_26}" "${grupo_h}" "${icms_3}")
nota_avulsa_expect_at("${spool}" 3 29 22 "IT26 PRODUTO 203")
host_print_expect_line("${spool}" 1 3 30 "6:${grupo_1}")
host_print_expect_line("${spool}" 1 3 32 "6:${grupo_3}")
host_print_expect_line("${spool}" 1 3 33 "6:GRPOBS2 SHORT")
host_print_expect_line("${spool}" 1 3 34 "6:GRPOBS3 ${h131}")
host_print_expect_line("${spool}" 1 3 35 "4:${corpo}")
host_print_expect_line("${spool}" 1 3 36 "4:${corpo_2}")
host_print_expect_line("${spool}" 1 3 37 "6:${h159}")
host_print_expect_line("${spool}" 1 3 38 "6:${h100}")
nota_avulsa_imprime(quimica_grupos_recusa ex_impressao_nota_avulsa_brantel
  "${DB}.dialogo_recusa.script" "${empresa_seis}" "${itens_26}" "${grupo_h}" "${grupo_k}"
  "${icms_3}")
nota_avulsa_expect_recusada("${spool}")
