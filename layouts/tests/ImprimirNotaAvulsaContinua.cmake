# The continuous forms (Gorvane's Continuo, Plimvar and Hostrava) and the
# KantremoIlvaro form printed by the host on the full note, read back from
# the spool: on the last form the ICMS table and the classification list
# follow the additional observations without one text over another, and
# the list stops above the receipt stub; KantremoIlvaro's instalments stay
# above its first item line. Gorvane's and Belquino's single forms move
# their classifications below a long ICMS table the same way.
include(${CMAKE_CURRENT_LIST_DIR}/NotaAvulsaCheia.cmake)

file(WRITE "${DB}.cancela.script" "click Cancela\n")
nota_avulsa_demo(ex_impressao_nota_avulsa_gorvane_plimvar "${DB}.cancela.script")
set(cliente "Cliente: 11 - Casa de Carnes Central Ltda")
set(total "Valor Total: 4.716,25")
set(produtora "MERCADORIA PRODUZIDA POR")
nota_avulsa_fatia(adicional_0 "${nota_adicionais}" 0 70)
nota_avulsa_fatia(adicional_1 "${nota_adicionais}" 70 70)

# Plimvar: the table under the second line of the observations (72 to 76),
# nine entries from 77 one a line down to 83, the eighth and ninth in the
# second column, the stub on 84 alone.
nota_avulsa_imprime(plimvar ex_impressao_nota_avulsa_gorvane_plimvar "${nota_configura}")
host_print_expect_pages("${spool}" 1 2)
nota_avulsa_expect_at("${spool}" 2 68 3 "${produtora}")
host_print_expect_line("${spool}" 1 2 70 "3:${adicional_0}")
host_print_expect_line("${spool}" 1 2 71 "3:${adicional_1}")
foreach(k RANGE 1 5)
  math(EXPR l "71 + ${k}")
  nota_avulsa_icms(linha ${k} 3 10 26 44 60)
  host_print_expect_line("${spool}" 1 2 ${l} ${linha})
endforeach()
host_print_expect_line("${spool}" 1 2 77 "3:C1-02010001" "19:C8-02010008")
host_print_expect_line("${spool}" 1 2 78 "3:C2-02010002" "19:C9-02010009")
foreach(k RANGE 3 7)
  math(EXPR l "76 + ${k}")
  if(l EQUAL 81)
    host_print_expect_line("${spool}" 1 2 ${l} "3:C${k}-0201000${k}" "147:000001")
  else()
    host_print_expect_line("${spool}" 1 2 ${l} "3:C${k}-0201000${k}")
  endif()
endforeach()
host_print_expect_line("${spool}" 1 2 84 "2:${cliente}" "68:${total}")
host_print_expect_line("${spool}" 1 2 85)

# Hostrava: the table under the observations (69 to 73, the number at 108
# beside its first row), the nine entries under it (74 to 82), the stub on
# 84.
nota_avulsa_imprime(hostrava ex_impressao_nota_avulsa_gorvane_hostrava "${nota_configura}")
host_print_expect_pages("${spool}" 1 2)
host_print_expect_line("${spool}" 1 2 66 "3:${adicional_0}")
host_print_expect_line("${spool}" 1 2 67 "3:${adicional_1}")
nota_avulsa_icms(linha 1 3 12 26 46 65)
host_print_expect_line("${spool}" 1 2 69 ${linha} "108:000001")
nota_avulsa_icms(linha 5 3 12 26 46 65)
host_print_expect_line("${spool}" 1 2 73 ${linha})
foreach(k RANGE 1 9)
  math(EXPR l "73 + ${k}")
  host_print_expect_line("${spool}" 1 2 ${l} "3:C${k}-0201000${k}")
endforeach()
host_print_expect_line("${spool}" 1 2 83 "147:000001")
host_print_expect_line("${spool}" 1 2 84 "40:${cliente}" "108:${total}")

# Continuo: the table beside the observations (72 to 76), the list four a
# line under its fifth row (77 to 79), the stub on 85.
nota_avulsa_imprime(continuo ex_impressao_nota_avulsa_gorvane_continuo "${nota_configura}")
host_print_expect_pages("${spool}" 1 2)
nota_avulsa_icms(linha 1 87 93 110 125 143)
host_print_expect_line("${spool}" 1 2 72 "3:${adicional_0}" ${linha})
nota_avulsa_icms(linha 5 87 93 110 125 143)
host_print_expect_line("${spool}" 1 2 76 ${linha})
nota_avulsa_expect_classificacoes("${spool}" 2 77 1 4 88 104 120 136)
nota_avulsa_expect_classificacoes("${spool}" 2 78 5 8 88 104 120 136)
nota_avulsa_expect_classificacoes("${spool}" 2 79 9 9 88 104 120 136)
host_print_expect_line("${spool}" 1 2 85 "40:${cliente}" "108:${total}" "149:000001")

# KantremoIlvaro: six of the eight titles on 18 to 23, beside the amount in
# words, the first item on 24 alone on its line.
nota_avulsa_imprime(kantremo ex_ImpressaoNotaAvulsaKantremoIlvaro "${nota_configura}")
foreach(k RANGE 1 6)
  math(EXPR l "17 + ${k}")
  nota_avulsa_expect_at("${spool}" 1 ${l} 107 "1-0${k}")
  nota_avulsa_expect_at("${spool}" 1 ${l} 130 "0${k}/02/2027")
  nota_avulsa_expect_at("${spool}" 1 ${l} 153 "${k}00,00")
endforeach()
host_print_expect_line("${spool}" 1 1 24 "6:101 IT01 PRODUTO 101" "66:C1" "73:000" "79:KG" "89:0001"
  "107:10,0000" "141:10,00" "150:12,0" "157:5,0")
host_print_text("${spool}" 1 texto)
if(texto MATCHES "1-07")
  message(FATAL_ERROR "The seventh title was printed:\n${texto}")
endif()

# More ICMS rows push the classifications down to the stub: the list takes
# the room the form has (Plimvar's one-a-line list up to four columns,
# Continuo's lines above the stub), and a note whose table or list still
# does not fit is refused before anything is marked, not printed without
# them or over the stub.
nota_avulsa_icms_ate(icms 9)
nota_avulsa_imprime(plimvar_9 ex_impressao_nota_avulsa_gorvane_plimvar "${nota_configura}" ${icms})
nota_avulsa_icms(linha 9 3 10 26 44 60)
host_print_expect_line("${spool}" 1 2 80 ${linha})
host_print_expect_line("${spool}" 1 2 81 "3:C1-02010001" "19:C4-02010004" "35:C7-02010007"
  "147:000001")
host_print_expect_line("${spool}" 1 2 82 "3:C2-02010002" "19:C5-02010005" "35:C8-02010008")
host_print_expect_line("${spool}" 1 2 83 "3:C3-02010003" "19:C6-02010006" "35:C9-02010009")
host_print_expect_line("${spool}" 1 2 84 "2:${cliente}" "68:${total}")

nota_avulsa_icms_ate(icms 10)
nota_avulsa_imprime(continuo_10 ex_impressao_nota_avulsa_gorvane_continuo "${nota_configura}"
  ${icms})
nota_avulsa_icms(linha 9 87 93 110 125 143)
host_print_expect_line("${spool}" 1 2 80 ${linha})
nota_avulsa_expect_classificacoes("${spool}" 2 82 1 4 88 104 120 136)
nota_avulsa_expect_classificacoes("${spool}" 2 83 5 8 88 104 120 136)
nota_avulsa_expect_classificacoes("${spool}" 2 84 9 9 88 104 120 136)
host_print_expect_line("${spool}" 1 2 85 "40:${cliente}" "108:${total}" "149:000001")

# Refused: Plimvar's list with two lines left (ten rows) or none (twelve),
# Continuo's with two lines for nine entries, and a table of thirteen rows
# that would reach Plimvar's stub on a note without classifications.
file(WRITE "${DB}.recusa.script" "click OK\nanswer ok\n")
foreach(caso "plimvar|10" "plimvar|12" "continuo|11"
    "plimvar|13|UPDATE VORTA_VEN.PRODUTO SET ID_CLASSIFICACAO_FISCAL = NULL")
  string(REPLACE "|" ";" caso "${caso}")
  list(GET caso 0 forma)
  list(GET caso 1 linhas_icms)
  set(extra)
  list(LENGTH caso partes)
  if(partes GREATER 2)
    list(GET caso 2 extra)
  endif()
  nota_avulsa_icms_ate(icms ${linhas_icms})
  nota_avulsa_imprime(recusa_${forma}_${linhas_icms} ex_impressao_nota_avulsa_gorvane_${forma}
    "${DB}.recusa.script" ${icms} ${extra})
  nota_avulsa_expect_recusada("${spool}")
endforeach()

# Gorvane's and Belquino's single forms, on the note cut to ten items (and,
# for Belquino's shorter body, without its body text): a table that reaches
# the classifications' lines moves them to the line after its last row,
# beside Gorvane's additional observations; the last table that leaves the
# list its two lines above the stub prints, one row more is refused.
set(dez_itens
  "DELETE FROM VORTA_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = 80001 AND SEQUENCIAL_ITEM_NOTA_SERVICO > 90010")
set(sem_corpo "UPDATE VORTA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = NULL WHERE SEQUENCIAL_NOTA_SAIDA = 80001")
nota_avulsa_icms_ate(icms 12)
nota_avulsa_imprime(gorvane_12 ex_impressao_nota_avulsa_gorvane "${nota_configura}" ${dez_itens}
  ${icms})
host_print_expect_pages("${spool}" 1 1)
nota_avulsa_icms(linha 5 81 90 103 128 145)
host_print_expect_line("${spool}" 1 1 76 ${linha})
nota_avulsa_icms(linha 6 81 90 103 128 145)
host_print_expect_line("${spool}" 1 1 77 ${linha})
host_print_expect_line("${spool}" 1 1 83 "84:5112" "93:12.000,00" "103:TRIBOBS12 EXTRA TEXT"
  "132:1.220,00" "145:12,00")
host_print_expect_line("${spool}" 1 1 84 "2:${adicional_0}" "84:C1-02010001" "100:C2-02010002"
  "116:C3-02010003" "132:C4-02010004")
host_print_expect_line("${spool}" 1 1 85 "2:${adicional_1}" "84:C5-02010005" "100:C6-02010006"
  "116:C7-02010007" "132:C8-02010008")
host_print_expect_line("${spool}" 1 1 86 "36:${cliente}" "104:${total}")

nota_avulsa_icms_ate(icms 10)
nota_avulsa_imprime(belquino_10 ex_impressao_nota_avulsa_gorvane_belquino "${nota_configura}"
  ${dez_itens} "${sem_corpo}" ${icms})
host_print_expect_pages("${spool}" 1 1)
nota_avulsa_icms(linha 8 54 63 76 95 111)
host_print_expect_line("${spool}" 1 1 59 ${linha})
nota_avulsa_icms(linha 9 54 63 76 95 111)
host_print_expect_line("${spool}" 1 1 60 ${linha})
host_print_expect_line("${spool}" 1 1 61 "57:5110" "66:10.000,00" "76:TRIBOBS10 EXTRA TEXT"
  "99:1.020,00" "111:12,00")
nota_avulsa_expect_classificacoes("${spool}" 1 62 1 4 54 70 86 102)
nota_avulsa_expect_classificacoes("${spool}" 1 63 5 8 54 70 86 102)
nota_avulsa_expect_at("${spool}" 1 64 36 "${cliente}")

foreach(caso "gorvane|13" "gorvane_belquino|11|${sem_corpo}")
  string(REPLACE "|" ";" caso "${caso}")
  list(GET caso 0 forma)
  list(GET caso 1 linhas_icms)
  set(extra)
  list(LENGTH caso partes)
  if(partes GREATER 2)
    list(GET caso 2 extra)
  endif()
  nota_avulsa_icms_ate(icms ${linhas_icms})
  nota_avulsa_imprime(recusa_${forma}_${linhas_icms} ex_impressao_nota_avulsa_${forma}
    "${DB}.recusa.script" ${dez_itens} ${icms} "${extra}")
  nota_avulsa_expect_recusada("${spool}")
endforeach()
